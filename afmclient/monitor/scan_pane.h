#pragma once

#include "afmclient/processes/recording.h"
#include "platform/widgets/matrix_image.h"

#include <QComboBox>
#include <QMenu>
#include <QScrollArea>

namespace zr::afmclient {

/// A pane of the scan view: one channel in grey, and what is not scanned yet in teal.
class TfrmView2D : public QWidget {
    Q_OBJECT

public:
    explicit TfrmView2D(QWidget* parent = nullptr);

    /// Shows `field`, and offers the other fields of its data set. Null lets go of all.
    void SetField(IZRDataField* field);
    IZRDataField* Field() const { return FField; }
    /// Holds from the next refresh on.
    void SetScanned(ScanPattern pattern, TLineSpan lines);
    void ShowLayer(int layer);
    /// Steps through the channel list, and starts again at its end.
    void ShowNextChannel(int steps);

    /// Neither does anything in a hidden pane.
    void RefreshAll();
    void RefreshLines(const TLineSpans& lines);
    /// Colours every sample by the present grey range, where lines since the last full colouring widened it a
    /// little; a finished run leaves no band in the colours of an earlier range.
    void FinishColors();

    /// The values from black to white.
    TRange GreyRange() const { return FRange.value_or(TRange{}); }
    /// The pane's size at `scale` pixels a sample.
    QSize PaneSize(double scale = 1) const;
    /// The samples of the field, and of the image as it was last drawn.
    QSize MatrixSize() const;
    QSize ImageSamples() const { return {imgMatrix->Nx(), imgMatrix->Ny()}; }
    /// The pixels a sample of the image as drawn, the fewer of the two ways; 0 without an image.
    double ImageScale() const;
    /// One pixel a sample, in place of filling the pane.
    void SetActualSize(bool on);

signals:
    /// Other values, or another field.
    void Refreshed();
    void ViewSizeChosen(QSize paneSize);
    /// The scanned part, one pixel a sample, and where it lies in the whole, which runs from 0 to 1 each way.
    void PictureSent(const QImage& picture, const QRectF& part);

private:
    void CreatePopupMenu();
    void RecolorToRange();
    void FillSourceList();
    void cobSourceClick();
    void miSendToDarClick();
    void imgMatrixGetValueColor(int column, int row, int step, std::span<const double> values,
                                std::span<QRgb> colors) const;
    /// Holds no sample before the first line.
    TRect ScannedCells() const;

    IH<IZRDataField> FField;
    /// One for each item of `cobSource`.
    std::vector<IH<IZRDataField>> FSources;
    bool FMultilayer = false;
    ScanPattern FPattern;
    TLineSpan FScanned;
    /// Lines between two full refreshes; 0 for none.
    int FRefreshPeriod = 0;
    std::optional<TRange> FRange;
    /// The span of `FRange` when the whole image was last coloured.
    double FColoredSpan = 0;

    QComboBox* cobSource;
    QScrollArea* ScrollBox;
    TGQMatrixImage* imgMatrix;
    QMenu* PopupMenu;
};

} // namespace zr::afmclient
