#pragma once

#include "platform/widgets/axis_image.h"

#include <span>
#include <vector>

namespace zr {

/// A matrix as a colour picture inside axes, with row 0 at the top and column 0 at the left.
///
/// It keeps the values, their colours (the data bitmap) and those scaled to the screen, and renews only what
/// a change touches:
///
/// | call                       | colours           | scales            |
/// |----------------------------|-------------------|-------------------|
/// | `Redraw`, for an overlay   |                   |                   |
/// | a resize                   |                   | all, at the paint |
/// | `UpdateDataRect`           | its part, at once | it, at the paint  |
/// | `Recolor`, `SetNewData`    | all, at the paint | all, at the paint |
///
/// Each of them also asks for that paint. Draw overlays in `OnDrawGraph` (clipped) or `OnDrawBuffer`.
/// The axes' ranges are the owner's to set; reverse `LeftAxis` to count from the top.
class TGQMatrixImage : public TGQAxisImage {
    Q_OBJECT

public:
    using TGQAxisImage::TGQAxisImage;

    /// Fills `colors` (opaque, as from `qRgb`) for as many `values`, which lie in `row` from `column` on.
    /// Without the hook the picture is grey, from the lowest value to the highest. Whatever the hook answers,
    /// samples that are not finite get the background colour.
    std::function<void(int column, int row, std::span<const double> values, std::span<QRgb> colors)> OnGetValueColor;

    /// Takes `nx` by `ny` values, row by row; move them in to save the copy. Any other count empties the image.
    void SetNewData(std::vector<double> values, int nx, int ny);

    /// Replaces the samples of `cells` by `values`, row by row. False, and nothing changes, when `cells` is not
    /// inside the data or the count differs.
    bool UpdateDataRect(std::span<const double> values, const TRect& cells);

    /// Call it when `OnGetValueColor` would answer differently: another palette, range or mask.
    void Recolor();

    int Nx() const { return FSize.width(); }
    int Ny() const { return FSize.height(); }

    /// The colours, one pixel a sample; null without data.
    const QImage& DataBitmap();
    /// Shows a ready picture, one pixel a sample, in place of values, until the next `SetNewData`.
    void SetDataBitmap(QImage bitmap);

    /// Smooth scaling. Off, as at first, each sample is a sharp cell.
    void SetBilinearInterpolation(bool on);

    /// A line above the picture.
    void SetTitle(const QString& title);
    const QString& Title() const { return FTitle; }

    void SetColor(TColor color) override;

    /// The area that the samples cover.
    QRect DataRect() const { return GraphRect(); }

    /// Data coordinates run from (0, 0) at the top left corner of `DataRect` to (Nx, Ny) at the opposite one. So
    /// sample (i, j) covers i to i + 1 and j to j + 1, and cutting off the fractions gives the sample under a
    /// pixel. Neither conversion is limited to the picture, and a pixel comes back from the round trip unchanged.
    QPoint DataToPixel(TDPoint point) const;
    TDPoint PixelToData(QPoint pixel) const;
    /// The pixels that `cells` cover; at least one each way.
    QRect CellsToPixels(const TRect& cells) const;

protected:
    QMargins Margins() const override;
    void Draw(QPainter& painter) override;
    void DrawGraph(QPainter& painter, const QRect& plot) override;

private:
    void FindGreyRange();
    void ColorCells(const QRect& cells);
    const QImage& ScaledBitmap(QSize size);

    QSize FSize{0, 0};
    std::vector<double> FValues; ///< empty while a ready picture is shown
    QImage FDataBitmap;
    bool FColorsStale = false;
    double FGreyLow = 0;
    double FGreyHigh = 0;

    QImage FScaled;
    QRect FUnscaledCells; ///< where `FScaled` lags behind the data bitmap
    bool FBilinear = false;
    QString FTitle;
};

} // namespace zr
