#include "platform/widgets/matrix_image.h"

#include "platform/system/numbers.h"
#include "platform/widgets/title_text.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace zr {

namespace {

void ColorGrey(std::span<const double> values, std::span<QRgb> colors, double low, double high)
{
    const double levelsPerUnit = high > low ? 255 / (high - low) : 0;
    std::ranges::transform(values, colors.begin(), [=](double value) {
        const int level = RoundToIndex((value - low) * levelsPerUnit, 0, 255);
        return qRgb(level, level, level);
    });
}

/// The first pixel at or after the data coordinate `at`, where `count` samples cover `length` pixels.
int FirstPixel(double at, int count, int length)
{
    constexpr double RoundingSlack = 1e-6;
    return count > 0 ? TruncToInt(std::ceil(at * length / count - RoundingSlack)) : 0;
}

} // namespace

void TGQMatrixImage::SetNewData(std::vector<double> values, int nx, int ny)
{
    const bool fits = nx > 0 && ny > 0 && std::ssize(values) == std::ptrdiff_t{nx} * ny;
    if (!fits)
        return Clear();
    SetData(nx, ny);
    FValues = std::move(values);
    FRead = [this](int row, int column, std::span<double> part) {
        std::copy_n(&FValues[std::ptrdiff_t{row} * Nx() + column], part.size(), part.begin());
    };
    FPyramid = TMeanPyramid(nx, ny, FRead);
}

void TGQMatrixImage::SetSource(int nx, int ny, TReadValues read, TRange greyRange)
{
    if (nx <= 0 || ny <= 0 || !read)
        return Clear();
    SetData(nx, ny);
    FRead = std::move(read);
    FPyramid = TMeanPyramid(nx, ny, FRead);
    FGreyKnown = true;
    FGreyLow = greyRange.Min;
    FGreyHigh = greyRange.Max;
}

void TGQMatrixImage::SetRenderer(int nx, int ny, TRenderPart render, TReadValues read)
{
    if (nx <= 0 || ny <= 0 || !render)
        return Clear();
    SetData(nx, ny);
    FRender = std::move(render);
    // The samples also give the plain colours that a picture drawn in parts shows until it is rendered.
    if (read) {
        FRead = std::move(read);
        FPyramid = TMeanPyramid(nx, ny, FRead);
    }
}

void TGQMatrixImage::Clear()
{
    SetData(0, 0);
}

void TGQMatrixImage::SetData(int nx, int ny)
{
    FSize = {nx, ny};
    FValues = std::vector<double>();
    FRead = nullptr;
    FPyramid = {};
    FRender = nullptr;
    FGreyKnown = false;
    FLevels.clear();
    FBlocks.clear();
    Redraw();
}

bool TGQMatrixImage::UpdateDataRect(std::span<const double> values, const TRect& cells)
{
    if (FValues.empty() || cells != cells.ClampedTo(Nx(), Ny()))
        return false;
    const std::ptrdiff_t columns = cells.Columns();
    if (std::ssize(values) != columns * cells.Rows())
        return false;

    for (int row = cells.Top; row <= cells.Bottom; ++row)
        std::copy_n(&values[(row - cells.Top) * columns], columns, &FValues[std::ptrdiff_t{row} * Nx() + cells.Left]);
    FPyramid.SamplesChanged(cells);

    const auto beyondGrey = [this](double value) { return value < FGreyLow || value > FGreyHigh; };
    if (!OnGetValueColor && FGreyKnown && std::ranges::any_of(values, beyondGrey))
        return Recolor(), true;
    // Scaled blocks that show the cells or blend them in: an averaged one makes those rows again when it next
    // shows, a scaled-up one is made again whole.
    const double toPlotX = 1.0 * FScaling.Plot.width() / Nx();
    const double toPlotY = 1.0 * FScaling.Plot.height() / Ny();
    const QRect touched = QRectF((cells.Left - 1) * toPlotX, (cells.Top - 1) * toPlotY, (cells.Columns() + 2) * toPlotX,
                                 (cells.Rows() + 2) * toPlotY)
                              .toAlignedRect();
    std::erase_if(FBlocks, [&](TScaledBlock& block) {
        const QRect part = touched & QRect(block.At, QSize(BlockSide, BlockSide));
        if (part.isEmpty())
            return false;
        block.Stale |= part;
        return !FScaling.Averaged;
    });
    // Each level colours the pixels over the cells in the next paint, so that a burst of lines colours them once.
    for (TLevel& level : FLevels) {
        const int step = level.Step;
        level.Stale |=
            QRect(QPoint(cells.Left / step, cells.Top / step), QPoint(cells.Right / step, cells.Bottom / step));
    }
    Redraw();
    return true;
}

void TGQMatrixImage::Recolor()
{
    FLevels.clear();
    FBlocks.clear();
    if (!FValues.empty())
        FGreyKnown = false;
    Redraw();
}

const QImage& TGQMatrixImage::DataBitmap()
{
    static const QImage none;
    if (FSize.isEmpty())
        return none;
    TLevel& level = LevelOf(1);
    Fill(level, level.Bitmap.rect());
    return level.Bitmap;
}

void TGQMatrixImage::SetBilinearInterpolation(bool on)
{
    if (std::exchange(FBilinear, on) != on)
        Redraw();
}

void TGQMatrixImage::SetTitle(const QString& title)
{
    FTitle = title;
    InvalidateLayout();
}

void TGQMatrixImage::SetColor(TColor color)
{
    if (color != Color())
        Recolor();
    TGQAxisImage::SetColor(color);
}

QPoint TGQMatrixImage::DataToPixel(TDPoint point) const
{
    const QRect area = DataRect();
    return area.topLeft() + QPoint(FirstPixel(point.x, Nx(), area.width()), FirstPixel(point.y, Ny(), area.height()));
}

TDPoint TGQMatrixImage::PixelToData(QPoint pixel) const
{
    const QRect area = DataRect();
    const QPointF offset = pixel - area.topLeft();
    return {offset.x() * Nx() / area.width(), offset.y() * Ny() / area.height()};
}

QRect TGQMatrixImage::CellsToPixels(const TRect& cells) const
{
    const QPoint first = DataToPixel({static_cast<double>(cells.Left), static_cast<double>(cells.Top)});
    const QPoint extent = DataToPixel({cells.Right + 1.0, cells.Bottom + 1.0}) - first;
    return {first, QSize(extent.x(), extent.y()).expandedTo({1, 1})};
}

QMargins TGQMatrixImage::Margins() const
{
    return TGQAxisImage::Margins() + QMargins(0, FTitle.isEmpty() ? 0 : fontMetrics().height(), 0, 0);
}

void TGQMatrixImage::Draw(QPainter& painter)
{
    TGQAxisImage::Draw(painter);

    // Centred over the samples, and moved aside as far as it takes to fit the widget.
    QRect box(0, TGQAxisImage::Margins().top(), std::min(fontMetrics().horizontalAdvance(FTitle) + 4, width()),
              fontMetrics().height());
    box.moveLeft(std::clamp(DataRect().center().x() - box.width() / 2, 0, width() - box.width()));
    painter.setPen(InkColor().ToQColor());
    DrawTitleText(painter, box, FTitle);
}

void TGQMatrixImage::DrawGraph(QPainter& painter, const QRect& plot)
{
    if (FSize.isEmpty() || plot.isEmpty())
        return;
    const QRectF shown = painter.hasClipping() ? painter.clipBoundingRect() & QRectF(plot) : QRectF(plot);
    if (shown.isEmpty())
        return;
    const double ratio = painter.device()->devicePixelRatioF();
    TLevel& level = LevelOf(StepFor(QSizeF(plot.size()) * ratio));

    // Level pixels to the widget's, the same for every part, so that parts fit together exactly.
    const double toPlotX = 1.0 * level.Step * plot.width() / Nx();
    const double toPlotY = 1.0 * level.Step * plot.height() / Ny();
    // Below a pixel a sample, each pixel takes the mean of what it covers; above, the cells are scaled up as set.
    const bool averaged = toPlotX * ratio < 1 || toPlotY * ratio < 1;
    // Where the level is the samples themselves, a jump of the scroll bars can bring a whole screen of them to light:
    // on the screen, a rendered picture then comes in parts, so that the window answers between them. (Zoomed out
    // further, the screen shows all or most of the level, whose means would be taken anew for each part.) Answers
    // whether parts are left for later.
    const auto fill = [&](const QRectF& inPlot) {
        const QRectF under(inPlot.left() / toPlotX, inPlot.top() / toPlotY, inPlot.width() / toPlotX,
                           inPlot.height() / toPlotY);
        FInParts = FRender && DrawsOnScreen() && level.Step == 1;
        FPartsLeft = false;
        // One more all round, which smoothing blends in.
        Fill(level, under.toAlignedRect().adjusted(-1, -1, 1, 1) & level.Bitmap.rect());
        // A strip says nothing of the rest of the picture; the whole of what shows does.
        if (FInParts && (FPartsLeft || !DrawsScrolledStrip()))
            FPartsToCome = FPartsLeft;
        FInParts = false;
        return FPartsLeft;
    };
    if (toPlotX == 1 && toPlotY == 1 && ratio == 1) {
        fill(shown.translated(-plot.topLeft()));
        painter.drawImage(plot.topLeft(), level.Bitmap);
        return;
    }

    // Scaled in blocks fixed to the plot, each made whole: scaling steps along a line of pixels from where it
    // starts, so a block comes out the same whatever part of it shows. The blocks that show are kept.
    const TScaling scaling{level.Step, plot.size(), ratio, FBilinear, averaged};
    if (scaling != FScaling)
        FBlocks.clear();
    FScaling = scaling;
    const QRect inPlot = shown.translated(-plot.topLeft()).toAlignedRect();
    const QRect blocks(QPoint(inPlot.left() / BlockSide, inPlot.top() / BlockSide) * BlockSide,
                       QPoint(inPlot.right() / BlockSide + 1, inPlot.bottom() / BlockSide + 1) * BlockSide
                           - QPoint(1, 1));
    const QRect inBlocks = blocks & QRect(QPoint(), plot.size());
    const auto blockAt = [&](int x, int y) { return QRect(x, y, BlockSide, BlockSide) & QRect(QPoint(), plot.size()); };
    const auto isKept = [this](const QRect& block) {
        return std::ranges::find(FBlocks, block.topLeft(), &TScaledBlock::At) != FBlocks.end();
    };
    // What the new blocks need is made first, in one piece.
    QRect missing;
    for (int y = inBlocks.top(); y <= inBlocks.bottom(); y += BlockSide) {
        for (int x = inBlocks.left(); x <= inBlocks.right(); x += BlockSide) {
            if (!isKept(blockAt(x, y)))
                missing |= blockAt(x, y);
        }
    }
    const bool partsLeft = !missing.isEmpty() && fill(missing);
    if (missing.isEmpty() && !DrawsScrolledStrip())
        FPartsToCome = false;
    // Rows of kept blocks whose samples changed, and the pixels under them.
    QRect stale;
    for (const TScaledBlock& kept : FBlocks) {
        if (inBlocks.contains(kept.At))
            stale |= kept.Stale;
    }
    if (!stale.isEmpty())
        fill(stale);

    std::vector<TScaledBlock> used;
    for (int y = inBlocks.top(); y <= inBlocks.bottom(); y += BlockSide) {
        for (int x = inBlocks.left(); x <= inBlocks.right(); x += BlockSide) {
            const QRect block = blockAt(x, y);
            auto kept = std::ranges::find(FBlocks, block.topLeft(), &TScaledBlock::At);
            if (kept == FBlocks.end()) {
                QImage picture;
                if (averaged) {
                    picture = AverageBlock(level, QRect(block.topLeft() * ratio, block.size() * ratio), toPlotX * ratio,
                                           toPlotY * ratio);
                    picture.setDevicePixelRatio(ratio);
                } else
                    picture = ScaleBlock(level, block, toPlotX, toPlotY, ratio);
                kept = FBlocks.insert(FBlocks.end(), {block.topLeft(), std::move(picture), {}});
            } else if (!kept->Stale.isEmpty())
                RenewStaleRows(level, *kept, toPlotX, toPlotY, ratio);
            painter.drawImage(plot.topLeft() + block.topLeft(), kept->Picture);
            used.push_back(std::move(*kept));
        }
    }
    FBlocks = std::move(used);
    // Blocks made while parts of the picture under them were still to come are made again once they have come.
    if (partsLeft) {
        std::erase_if(FBlocks, [&](const TScaledBlock& kept) {
            const QRect block = blockAt(kept.At.x(), kept.At.y());
            const QRect under =
                QRectF(block.left() / toPlotX, block.top() / toPlotY, block.width() / toPlotX, block.height() / toPlotY)
                    .toAlignedRect()
                    .adjusted(-1, -1, 1, 1)
                & level.Bitmap.rect();
            for (int y = under.top() / TileSide * TileSide; y <= under.bottom(); y += TileSide) {
                for (int x = under.left() / TileSide * TileSide; x <= under.right(); x += TileSide) {
                    if (!level.Made[TileIndex(level, {x, y})])
                        return true;
                }
            }
            return false;
        });
    }
}

QImage TGQMatrixImage::ScaleBlock(const TLevel& level, const QRect& block, double toPlotX, double toPlotY,
                                  double ratio) const
{
    QImage piece(block.size() * ratio, QImage::Format_RGB32);
    piece.fill(Color().ToQColor());
    QPainter scaler(&piece);
    scaler.setRenderHint(QPainter::SmoothPixmapTransform, FBilinear);
    scaler.setTransform(QTransform::fromScale(toPlotX * ratio, toPlotY * ratio)
                        * QTransform::fromTranslate(-block.left() * ratio, -block.top() * ratio));
    scaler.drawImage(QPointF(0, 0), level.Bitmap);
    scaler.end();
    piece.setDevicePixelRatio(ratio);
    return piece;
}

namespace {

/// The cells under one pixel along a line, and the share of the pixel that each covers.
struct TCover {
    int First = 0;
    std::vector<float> Shares;
};

/// For `count` pixels from `first` on, of which each covers `cellsPerPixel` cells, within `cells` cells (the last of
/// which may be covered in part only).
std::vector<TCover> Covers(int first, int count, double cellsPerPixel, double cells)
{
    std::vector<TCover> covers(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double from = std::min((first + i) * cellsPerPixel, cells);
        const double to = std::min((first + i + 1) * cellsPerPixel, cells);
        TCover& cover = covers[i];
        cover.First = TruncToInt(from);
        const double whole = to - from;
        for (int cell = cover.First; cell < to && whole > 0; ++cell)
            cover.Shares.push_back(
                static_cast<float>((std::min<double>(to, cell + 1) - std::max<double>(from, cell)) / whole));
    }
    return covers;
}

} // namespace

QImage TGQMatrixImage::AverageBlock(const TLevel& level, const QRect& pixels, double toDeviceX, double toDeviceY) const
{
    const QSize size = pixels.size();
    QImage piece(size, QImage::Format_RGB32);
    piece.fill(Color().ToQColor());
    const QPoint first = pixels.topLeft();
    const std::vector<TCover> columns = Covers(first.x(), size.width(), 1 / toDeviceX, 1.0 * Nx() / level.Step);
    const std::vector<TCover> rows = Covers(first.y(), size.height(), 1 / toDeviceY, 1.0 * Ny() / level.Step);
    const int width = size.width();
    // The level's rows under the block, each brought to the block's width first.
    const auto hasCells = [](const TCover& cover) { return !cover.Shares.empty(); };
    const auto firstRow = std::ranges::find_if(rows, hasCells);
    if (firstRow == rows.end())
        return piece;
    const int top = firstRow->First;
    int bottom = top;
    for (const TCover& row : rows) {
        if (hasCells(row))
            bottom = std::max(bottom, row.First + static_cast<int>(row.Shares.size()) - 1);
    }
    std::vector<float> narrowed(static_cast<std::size_t>(bottom - top + 1) * width * 3);
    for (int y = top; y <= bottom; ++y) {
        const auto* const cells = reinterpret_cast<const QRgb*>(level.Bitmap.constScanLine(y));
        float* const out = narrowed.data() + static_cast<std::ptrdiff_t>(y - top) * width * 3;
        for (int x = 0; x < width; ++x) {
            float red = 0;
            float green = 0;
            float blue = 0;
            for (std::size_t i = 0; i < columns[x].Shares.size(); ++i) {
                const QRgb cell = cells[columns[x].First + static_cast<int>(i)];
                const float share = columns[x].Shares[i];
                red += share * static_cast<float>(qRed(cell));
                green += share * static_cast<float>(qGreen(cell));
                blue += share * static_cast<float>(qBlue(cell));
            }
            out[3 * x] = red;
            out[3 * x + 1] = green;
            out[3 * x + 2] = blue;
        }
    }
    std::vector<float> sums(static_cast<std::size_t>(width) * 3);
    for (int y = 0; y < size.height(); ++y) {
        if (!hasCells(rows[y]))
            continue;
        std::ranges::fill(sums, 0.0F);
        for (std::size_t i = 0; i < rows[y].Shares.size(); ++i) {
            const float share = rows[y].Shares[i];
            const float* const row =
                narrowed.data() + static_cast<std::ptrdiff_t>(rows[y].First - top + static_cast<int>(i)) * width * 3;
            for (int j = 0; j < width * 3; ++j)
                sums[j] += share * row[j];
        }
        auto* const out = reinterpret_cast<QRgb*>(piece.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (!hasCells(columns[x]))
                continue;
            const auto channel = [&](int at) { return RoundToIndex(sums[3 * x + at], 0, 255); };
            out[x] = qRgb(channel(0), channel(1), channel(2));
        }
    }
    return piece;
}

void TGQMatrixImage::RenewStaleRows(const TLevel& level, TScaledBlock& block, double toPlotX, double toPlotY,
                                    double ratio) const
{
    const QRect stale = std::exchange(block.Stale, {});
    const QRect inDevice(QPoint(), block.Picture.size());
    const QPoint origin = block.At * ratio;
    const int top = TruncToInt(std::floor(stale.top() * ratio)) - origin.y();
    const int bottom = TruncToInt(std::ceil((stale.bottom() + 1) * ratio)) - origin.y() - 1;
    const QRect rows = QRect(0, top, inDevice.width(), bottom - top + 1) & inDevice;
    if (rows.isEmpty())
        return;
    const QImage renewed = AverageBlock(level, rows.translated(origin), toPlotX * ratio, toPlotY * ratio);
    const auto bytes = static_cast<std::size_t>(renewed.bytesPerLine());
    for (int y = 0; y < renewed.height(); ++y)
        std::memcpy(block.Picture.scanLine(rows.top() + y), renewed.constScanLine(y), bytes);
}

int TGQMatrixImage::StepFor(QSizeF pixels) const
{
    const double samplesPerPixel = std::min(Nx() / pixels.width(), Ny() / pixels.height());
    int step = 1;
    while (step * 2 <= samplesPerPixel && step < Nx() + Ny())
        step *= 2;
    return step;
}

TGQMatrixImage::TLevel& TGQMatrixImage::LevelOf(int step)
{
    const auto found = std::ranges::find(FLevels, step, &TLevel::Step);
    if (found != FLevels.end())
        return *found;
    TLevel& level = FLevels.emplace_back();
    level.Step = step;
    // Rows of pixels that are never written take no memory.
    level.Bitmap = QImage((Nx() + step - 1) / step, (Ny() + step - 1) / step, QImage::Format_RGB32);
    level.TileColumns = (level.Bitmap.width() + TileSide - 1) / TileSide;
    const int tileRows = (level.Bitmap.height() + TileSide - 1) / TileSide;
    level.Made.assign(static_cast<std::size_t>(level.TileColumns) * tileRows, false);
    return level;
}

std::size_t TGQMatrixImage::TileIndex(const TLevel& level, QPoint pixel)
{
    return static_cast<std::size_t>(pixel.y() / TileSide) * level.TileColumns + pixel.x() / TileSide;
}

QRect TGQMatrixImage::TileAt(const TLevel& level, QPoint pixel)
{
    const QPoint corner(pixel.x() / TileSide * TileSide, pixel.y() / TileSide * TileSide);
    return QRect(corner, QSize(TileSide, TileSide)) & level.Bitmap.rect();
}

void TGQMatrixImage::Fill(TLevel& level, const QRect& pixels)
{
    if (level.Bitmap.isNull() || pixels.isEmpty())
        return;
    // Changed pixels in the tiles that are made already; the others are coloured whole below.
    if (const QRect stale = std::exchange(level.Stale, {}); !stale.isEmpty()) {
        for (int y = stale.top(); y <= stale.bottom(); ++y) {
            for (int x = stale.left(); x <= stale.right();) {
                const QRect tile = TileAt(level, {x, y});
                const int last = std::min(tile.right(), stale.right());
                if (level.Made[TileIndex(level, tile.topLeft())])
                    ColorCells(level, QRect(x, y, last - x + 1, 1));
                x = last + 1;
            }
        }
    }
    QRect missing;
    for (int y = pixels.top() / TileSide * TileSide; y <= pixels.bottom(); y += TileSide) {
        for (int x = pixels.left() / TileSide * TileSide; x <= pixels.right(); x += TileSide) {
            if (std::vector<bool>::reference made = level.Made[TileIndex(level, {x, y})]; !made) {
                missing |= TileAt(level, {x, y});
                // Coloured samples do not depend on their neighbours, so only the missing tiles are coloured.
                if (!FRender) {
                    made = true;
                    ColorCells(level, TileAt(level, {x, y}));
                }
            }
        }
    }
    // A rendering costs less in few pieces; tiles that were there already come out the same again. The pieces
    // are no larger than a screen, so that a whole picture for an export leaves no large buffers behind.
    if (FRender && !missing.isEmpty()) {
        QElapsedTimer spent;
        spent.start();
        bool unfinished = false;
        // In parts, lower pieces where there are several, so that each paint takes little longer than its budget.
        const int height = FInParts && missing.height() > RenderHeight ? 2 * TileSide : RenderHeight;
        for (int top = missing.top(); top <= missing.bottom(); top += height) {
            for (int left = missing.left(); left <= missing.right(); left += RenderWidth) {
                const QRect piece = QRect(left, top, RenderWidth, height) & missing;
                // Drawn in parts, the tiles left to a later paint show their plain colours until then.
                const bool later = FInParts && spent.hasExpired(PartBudgetMs);
                if (!later)
                    MakePart(level, piece);
                for (int y = piece.top(); y <= piece.bottom(); y += TileSide) {
                    for (int x = piece.left(); x <= piece.right(); x += TileSide) {
                        std::vector<bool>::reference made = level.Made[TileIndex(level, {x, y})];
                        if (later && !made)
                            ColorCells(level, TileAt(level, {x, y}));
                        made = made || !later;
                    }
                }
                unfinished = unfinished || later;
            }
        }
        FPartsLeft = FPartsLeft || unfinished;
        if (unfinished && !std::exchange(FRedrawDue, true)) {
            QTimer::singleShot(0, this, [this] {
                FRedrawDue = false;
                Redraw();
            });
        }
    }
}

void TGQMatrixImage::MakePart(TLevel& level, const QRect& pixels)
{
    const QImage part = FRender(level.Step, pixels);
    QPainter painter(&level.Bitmap);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (part.isNull())
        painter.fillRect(pixels, Color().ToQColor());
    else
        painter.drawImage(pixels.topLeft(), part, QRect(QPoint(), pixels.size()));
}

void TGQMatrixImage::ColorCells(TLevel& level, const QRect& pixels)
{
    if (!FRead)
        return;
    if (!OnGetValueColor && !FGreyKnown)
        FindGreyRange();
    const int step = level.Step;
    const int pyramidLevel = std::countr_zero(static_cast<unsigned>(step));
    const QRgb background = Color().ToRgb();
    const auto count = static_cast<std::size_t>(pixels.width());
    std::vector<double> values(count);
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        const int row = y * step;
        const int column = pixels.left() * step;
        FPyramid.ReadRow(pyramidLevel, y, pixels.left(), values);
        const std::span<QRgb> colors(reinterpret_cast<QRgb*>(level.Bitmap.scanLine(y)) + pixels.left(), count);
        if (OnGetValueColor)
            OnGetValueColor(column, row, step, values, colors);
        else
            ColorGrey(values, colors, FGreyLow, FGreyHigh);
        for (std::size_t i = 0; i < count; ++i) {
            if (!std::isfinite(values[i]))
                colors[i] = background;
        }
    }
}

void TGQMatrixImage::FindGreyRange()
{
    FGreyKnown = true;
    FGreyLow = std::numeric_limits<double>::infinity();
    FGreyHigh = -FGreyLow;
    for (const double value : FValues) {
        if (std::isfinite(value)) {
            FGreyLow = std::min(FGreyLow, value);
            FGreyHigh = std::max(FGreyHigh, value);
        }
    }
}

} // namespace zr
