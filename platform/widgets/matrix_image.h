#pragma once

#include "platform/data/mean_pyramid.h"
#include "platform/widgets/axis_image.h"

#include <span>
#include <vector>

namespace zr {

/// A matrix as a colour picture inside axes, with row 0 at the top and column 0 at the left.
///
/// Only what shows is coloured: the picture is made in tiles as they come into view, and kept. Zoomed out, each
/// pixel shows the mean of the samples it covers: the picture is made from a level of means of `step` x `step`
/// samples, `step` the largest power of two that leaves at least a cell for each pixel, and each pixel is the
/// mean of the colours of the cells under it, in the share that it covers of each.
/// What each call renews:
///
/// | call                              | colours                           |
/// |-----------------------------------|-----------------------------------|
/// | `Redraw`, for an overlay, a resize | none                              |
/// | `UpdateDataRect`                  | its part, in the next paint       |
/// | `Recolor`, `SetNewData` ...       | all, as they come into view       |
///
/// Each of them also asks for a paint. Draw overlays in `OnDrawGraph` (clipped) or `OnDrawBuffer`.
/// The axes' ranges are the owner's to set; reverse `LeftAxis` to count from the top.
class TGQMatrixImage : public TGQAxisImage {
    Q_OBJECT

public:
    /// Fills `values` with as many samples of `row`, from `column` on.
    using TReadValues = std::function<void(int row, int column, std::span<double> values)>;
    /// The part `pixels` of the picture at one pixel per `step` samples each way, `step` a power of two, in which
    /// pixel (x, y) shows the mean of the samples from (x * step, y * step) to ((x + 1) * step - 1, (y + 1) * step
    /// - 1); it may be larger. Null when it cannot be made.
    using TRenderPart = std::function<QImage(int step, const QRect& pixels)>;

    using TGQAxisImage::TGQAxisImage;

    /// Fills `colors` (opaque, as from `qRgb`) for as many `values`, which lie in `row` from `column` on, each
    /// `step` columns after the one before: zoomed out, a value is the mean of `step` x `step` samples from there.
    /// Without the hook the picture is grey, from the lowest value to the highest. Whatever the hook answers,
    /// samples that are not finite get the background colour.
    std::function<void(int column, int row, int step, std::span<const double> values, std::span<QRgb> colors)>
        OnGetValueColor;

    /// Takes `nx` by `ny` values, row by row; move them in to save the copy. Any other count empties the image.
    void SetNewData(std::vector<double> values, int nx, int ny);
    /// Reads the samples from `read` as they come into view, until the next change of data. The grey picture
    /// runs over `greyRange`.
    void SetSource(int nx, int ny, TReadValues read, TRange greyRange);
    /// Shows the pictures of `render` in place of coloured samples, until the next change of data. `read` gives
    /// the samples, of which `Pyramid` then keeps the means.
    void SetRenderer(int nx, int ny, TRenderPart render, TReadValues read = nullptr);
    /// Whether parts of the rendered picture on the screen show their plain colours still, for a later paint.
    bool HasPartsToCome() const { return FPartsToCome; }
    /// No data.
    void Clear();

    /// Replaces the samples of `cells` by `values`, row by row. False, and nothing changes, when the data are
    /// not those of `SetNewData`, `cells` is not inside them or the count differs.
    bool UpdateDataRect(std::span<const double> values, const TRect& cells);

    /// Call it when the picture would come out otherwise: another palette, range, mask or rendering.
    void Recolor();

    /// The means of the samples, kept for the pictures below a pixel a sample.
    TMeanPyramid& Pyramid() { return FPyramid; }

    int Nx() const { return FSize.width(); }
    int Ny() const { return FSize.height(); }

    /// The whole picture, one pixel a sample; null without data.
    const QImage& DataBitmap();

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
    /// Whether the rendered picture that is drawn now comes in parts: what is not rendered yet shows its plain
    /// colours until a later paint renders it.
    bool DrawsInParts() const { return FInParts; }

private:
    /// The picture at one pixel per `Step` samples each way, made tile by tile.
    struct TLevel {
        int Step = 1;
        QImage Bitmap;
        int TileColumns = 0;
        std::vector<bool> Made;
        /// Pixels whose samples changed since they were coloured; made again in the tiles that are made when
        /// the level is next filled, so that a burst of changes colours each pixel once.
        QRect Stale;
    };

    /// Level pixels each way in a tile.
    static constexpr int TileSide = 64;
    /// Level pixels across and down the largest piece that is rendered at once: as wide as a screen, and low
    /// enough that a renderer holds only a band of the picture's primitives at a time.
    static constexpr int RenderWidth = 16 * TileSide;
    static constexpr int RenderHeight = 4 * TileSide;
    /// Pixels of the plot each way in a block of the scaled picture.
    static constexpr int BlockSide = 256;
    /// How long a paint on the screen renders before it leaves the rest of a picture to the next paint.
    static constexpr int PartBudgetMs = 40;

    /// How the picture was last scaled to the plot.
    struct TScaling {
        int Step = 0;
        QSize Plot;
        double Ratio = 1;
        bool Bilinear = false;
        /// Each pixel is the mean of the level's pixels under it, in place of a cell scaled up.
        bool Averaged = false;
        bool operator==(const TScaling&) const = default;
    };
    struct TScaledBlock {
        QPoint At; ///< in the plot
        QImage Picture;
        /// The part of the plot whose means changed since the block was made; a mean depends only on the pixels
        /// under it, so only these rows are made again.
        QRect Stale;
    };

    void SetData(int nx, int ny);
    TLevel& LevelOf(int step);
    static std::size_t TileIndex(const TLevel& level, QPoint pixel);
    static QRect TileAt(const TLevel& level, QPoint pixel);
    int StepFor(QSizeF pixels) const;
    /// Makes the tiles of `level` that `pixels` touch.
    void Fill(TLevel& level, const QRect& pixels);
    /// Has `FRender` make `pixels`.
    void MakePart(TLevel& level, const QRect& pixels);
    void ColorCells(TLevel& level, const QRect& pixels);
    void FindGreyRange();
    QImage ScaleBlock(const TLevel& level, const QRect& block, double toPlotX, double toPlotY, double ratio) const;
    /// The device pixels `pixels` of the plot, each the mean of the level's pixels under it, where a level pixel
    /// spans `toDeviceX` x `toDeviceY` device pixels. A pixel comes out the same whatever part it is made in.
    QImage AverageBlock(const TLevel& level, const QRect& pixels, double toDeviceX, double toDeviceY) const;
    /// Makes the stale rows of an averaged block again.
    void RenewStaleRows(const TLevel& level, TScaledBlock& block, double toPlotX, double toPlotY, double ratio) const;

    QSize FSize{0, 0};
    std::vector<double> FValues; ///< the data of `SetNewData`
    TReadValues FRead;
    TMeanPyramid FPyramid; ///< over `FRead`
    TRenderPart FRender;
    std::vector<TLevel> FLevels;
    bool FInParts = false;
    bool FPartsLeft = false;   ///< by the fills of this paint
    bool FPartsToCome = false; ///< after the last paint on the screen
    bool FRedrawDue = false;
    bool FGreyKnown = false;
    double FGreyLow = 0;
    double FGreyHigh = 0;
    TScaling FScaling;
    std::vector<TScaledBlock> FBlocks; ///< those that showed last

    bool FBilinear = false;
    QString FTitle;
};

} // namespace zr
