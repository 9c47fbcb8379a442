#pragma once

#include "afmclient/monitor/frame_pacer.h"
#include "afmclient/monitor/scan_pane.h"
#include "platform/widgets/form.h"
#include "platform/widgets/palette_bar.h"

#include <array>

namespace zr::afmclient {

/// The window in which the images of a matrix run grow: one pane with a grey scale, or up to four.
class TfrmScanView2D : public TForm {
    Q_OBJECT

public:
    explicit TfrmScanView2D(const TRecording& recording);

    /// Gives each pane a channel of the run whose matrices have just come.
    void BindDataSet();
    void SetShowAllFields(bool on);
    /// Whether the single pane goes on to the next channel with every line.
    void SetAlternateChannels(bool on) { FAlternate = on; }
    void ShowLayer(int layer);

    /// What the first pane shows, or null.
    IZRDataField* FirstField() const { return FPanes[0]->Field(); }

    /// While its run goes on, the window is only minimised.
    void FormClose() override;

signals:
    /// The scanned part of a pane's image, and where it lies in the scanner's range.
    void PictureSent(const QImage& picture, const QRectF& area);

protected:
    void FormDestroy() override;

private:
    IZRDataField* ChooseField(int pane) const;
    void LineDone(int line);
    void ShowNewLines();
    void ShowRebuiltFields();
    void ArrangePanes();
    void SetViewSize(QSize paneSize);
    void UpdateCaption();
    void UpdatePaletteBar();

    const TRecording& FRecording;
    TFramePacer FPacer{[this] { ShowNewLines(); }};
    /// Those that the panes have not seen yet.
    TLineSpans FNewLines;
    QRectF FArea;
    int FLayer = 1;
    int FBoundCount = 0;
    /// Whether the panes show the recording's present run, and not an earlier one.
    bool FFollowing = false;
    bool FShowAll = false;
    bool FAlternate = false;
    bool FActualSize = false;

    std::array<TfrmView2D*, 4> FPanes{};
    TGQPaletteBar* PaletteBar;
};

} // namespace zr::afmclient
