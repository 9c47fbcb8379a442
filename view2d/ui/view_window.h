#pragma once

#include "framework/view_form.h"
#include "platform/data/row_axis.h"
#include "view2d/ui/view_hub.h"
#include "view2d/ui/view_selection.h"

#include <QTimer>

#include <optional>

namespace zr {
class TGQPaletteBar;
}

namespace zr::view2d {

/// The path of this module's page among the view properties, and among the additional data.
inline constexpr char PagePath[] = "View2D";

/// The window that shows a matrix field as an image with axes, a palette bar and a selection.
class TFView2D : public TViewForm {
public:
    /// `client` has its field by now.
    TFView2D(IZRClass* client, TViewHub& hub);

    const TShownMatrix& Matrix() const { return FMatrix; }
    IZRDataSet* DataSet() const;
    TFieldImage& Image() { return *GQMatrixImage; }
    TViewSelection& Selection() { return FSelection; }

    const TViewOptions& Options() const { return FOptions; }
    void SetOptions(const TViewOptions& options);

    /// Reads the field again.
    void MIRefreshClick();
    /// `final` is false while the palette is being edited.
    void PaletteChanged(bool final);

    /// Screen pixels per hundred samples.
    int GetZoom() const;
    void SetZoom(int percent);

    /// How the Y axis numbers the rows.
    TRowAxis RowAxis() const { return {FMatrix.Ny(), FOptions.LeftTopAxis}; }
    /// Unless `waitForFigures`, the figures of the whole image that are still being worked out show as dashes.
    QStringList MeasurementReport(bool waitForFigures = true) const;
    /// The sample under the mouse pointer, when the pointer is over this window's image and nothing covers it.
    std::optional<TCursorInfo> CursorInfoUnderMouse() const;

    void Dispatch(TMessage& message) override;
    void FormActivate() override;
    QImage DrawPictureAt(double ratio) override;

protected:
    void FormDestroy() override;
    QStringList TextFormats() const override { return {"Text file"}; }
    TStatus SaveText(const QString& path, int index) override;
    void AddToReport(IZRReport& report) override;

    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    void ConnectSelection();
    void ShowOptions();
    void WorkOnFigures();
    /// Has the pages and commands show this window anew, if it is theirs.
    void UpdatePages();
    void LayerGone(IZRDataField* layer);

    /// What the window has beyond its samples.
    QSize ExtraSize() const;
    void FitToMatrix();
    void KeepAspect(TWMSizing& sizing) const;

    void ShowCursorInfo(const QMouseEvent* event);
    /// The sample at `pixel` of the image, if the pixel shows one.
    std::optional<TCursorInfo> CursorInfoAt(QPoint pixel) const;
    TColor GQPaletteBarGetBarColor(double position) const;

    TViewHub& FHub;
    TViewOptions FOptions;
    TShownMatrix FMatrix;
    QTimer FFiguresWork; ///< works on the figures of the whole image between events
    const IPalette* FPalette = nullptr;

    TFieldImage* const GQMatrixImage;
    TGQPaletteBar* const GQPaletteBar;
    QMenu* const PopupMenu;
    TViewSelection FSelection;
};

} // namespace zr::view2d
