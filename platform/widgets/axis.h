#pragma once

#include "api/types.h"
#include "platform/widgets/axis_ticks.h"

#include <QFont>
#include <QMargins>
#include <QObject>
#include <QRect>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

class QPainter;
class QPen;

namespace zr {

enum class TAxisSide { Left, Right, Top, Bottom };

/// A scale along one side of a plot area: its line, round ticks, labels and title.
///
/// An axis keeps no geometry. Its owner passes the plot area, in logical pixels, and repaints on `Changed`.
/// The minimum lies on the area's first column (`left()`) or lowest row (`bottom()`) and the maximum on the
/// opposite one, unless the axis is reversed. Line, ticks and texts are drawn outside the area.
class TGQAxis : public QObject {
    Q_OBJECT

public:
    explicit TGQAxis(TAxisSide side);

    TAxisSide Side() const { return FSide; }
    bool IsVertical() const { return FSide == TAxisSide::Left || FSide == TAxisSide::Right; }

    /// The range, 0 to 1 at first. The minimum may lie above the maximum. An empty range shows its one value in
    /// the middle; one that is not finite shows none.
    double Minimum() const { return FMinimum; }
    double Maximum() const { return FMaximum; }
    virtual void SetRange(double minimum, double maximum);
    virtual void SetMinimum(double minimum) { SetRange(minimum, FMaximum); }
    virtual void SetMaximum(double maximum) { SetRange(FMinimum, maximum); }

    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& title) { Assign(FTitle, title); }

    /// A hidden axis takes no room and draws nothing, but still converts.
    bool IsVisible() const { return FVisible; }
    void SetVisible(bool visible) { Assign(FVisible, visible); }

    /// Without its scale (line, ticks and labels) an axis shows only its title.
    void SetScaleVisible(bool visible) { Assign(FScaleVisible, visible); }

    /// A reversed axis grows downwards or to the left.
    bool IsReversed() const { return FReversed; }
    void SetReversed(bool reversed) { Assign(FReversed, reversed); }

    /// With `count` cells, such as the samples of a picture, the plot area is cut into that many equal cells, and
    /// the minimum and maximum lie at the centres of the first and the last; with 0, as at first, at its ends.
    int CellCount() const { return FCellCount; }
    void SetCellCount(int count) { Assign(FCellCount, std::max(count, 0)); }

    /// About how many pixels lie between two labels; more where they would touch.
    void SetLabelSpacing(int pixels) { Assign(FLabelSpacing, pixels); }

    /// Dotted grey lines across the plot area at the labels; off at first.
    bool IsGridVisible() const { return FGridVisible; }
    void SetGridVisible(bool visible) { Assign(FGridVisible, visible); }

    /// The colour of line, ticks and texts; black at first.
    TColor Color() const { return FColor; }
    void SetColor(TColor color) { Assign(FColor, color); }

    const QFont& Font() const { return FFont; }
    void SetFont(const QFont& font) { Assign(FFont, font); }

    /// The column or row of `value`, with its fraction; it lies outside `plot` for a value outside the range.
    double ValueToPixel(double value, const QRect& plot) const;
    double PixelToValue(double pixel, const QRect& plot) const;

    /// The ticks along `plot`, by ascending value. Their labels never overlap.
    std::vector<TAxisTick> Ticks(const QRect& plot) const;

    /// The pixels that the axis needs on its side of `plot`.
    int Thickness(const QRect& plot) const;

    /// The room needed all around `plot`: the thickness, and half a label beyond each end.
    QMargins Margins(const QRect& plot) const;

    /// Draws the axis beside `plot` and leaves the painter's state as it was. Labels that would cross `bounds`,
    /// usually the widget's rectangle, are moved inside.
    void Draw(QPainter& painter, const QRect& plot, const QRect& bounds) const;

    /// Draws the grid inside `plot`, if both it and the axis are visible.
    void DrawGrid(QPainter& painter, const QRect& plot) const;

    /// Draws a line across `plot` at `value`, if that lies in the range.
    void DrawLineAt(QPainter& painter, const QRect& plot, double value, const QPen& pen) const;

signals:
    /// Something that shows has changed.
    void Changed();

protected:
    template <class T>
    void Assign(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        emit Changed();
    }

private:
    int Length(const QRect& plot) const;
    /// The pixel of the minimum and the pixels from it to the maximum, when the axis is not reversed.
    std::pair<double, double> Span(const QRect& plot) const;
    int ScaleThickness(const QRect& plot) const;
    int LabelExtent(const std::vector<TAxisTick>& ticks) const;
    QRect Band(const QRect& plot, int distance, int depth) const;
    void DrawScale(QPainter& painter, const QRect& plot, const QRect& bounds) const;

    TAxisSide FSide;
    double FMinimum = 0;
    double FMaximum = 1;
    QString FTitle;
    bool FVisible = true;
    bool FScaleVisible = true;
    bool FReversed = false;
    bool FGridVisible = false;
    int FLabelSpacing;
    int FCellCount = 0;
    TColor FColor = clBlack;
    QFont FFont;
};

/// The largest plot area in `bounds` that leaves room for `axes`; it is at least one pixel wide and high.
QRect FitPlotArea(const QRect& bounds, std::initializer_list<const TGQAxis*> axes);

/// Draws a frame of one pixel just outside `plot`, where the axes have their lines.
void DrawPlotFrame(QPainter& painter, const QRect& plot, TColor color);

} // namespace zr
