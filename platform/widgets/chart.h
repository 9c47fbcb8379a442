#pragma once

#include "api/types.h"
#include "platform/widgets/buffered_image.h"
#include "platform/widgets/chart_axis.h"
#include "platform/widgets/chart_navigator.h"
#include "platform/widgets/graph_selector.h"
#include "platform/widgets/line_series.h"

#include <QMargins>

#include <memory>
#include <optional>
#include <vector>

class QToolButton;

namespace zr {

class TChartLegend;

/// A chart of curves over a bottom axis and a left and a right value axis.
///
/// Every change of the chart, an axis, a series or a selector shows by itself, and a burst of changes is painted
/// once. The user zooms by dragging a frame and moves by dragging the curves; a button in the corner, which is
/// in no saved picture, then leads back to the full range. All pixels are the widget's logical ones.
///
/// From `TGQBufferedImage` come `SetColor` (around the plot area), `OnDrawBuffer` (over the finished chart),
/// `SaveToBitmap` and the mouse signals, which leave out what a selector, zooming or moving took.
class TGQChart : public TGQBufferedImage {
    Q_OBJECT

public:
    /// White, without series, grids, legend and right axis.
    explicit TGQChart(QWidget* parent = nullptr);

    TGQChartAxis& LeftAxis() { return FLeftAxis; }
    /// Hidden until `SetVisible`; the series on it are drawn either way.
    TGQChartAxis& RightAxis() { return FRightAxis; }
    TGQChartAxis& BottomAxis() { return FBottomAxis; }
    const TGQChartAxis& LeftAxis() const { return FLeftAxis; }
    const TGQChartAxis& RightAxis() const { return FRightAxis; }
    const TGQChartAxis& BottomAxis() const { return FBottomAxis; }

    /// Appends an empty series, drawn over the earlier ones; by default in the `CurveColor` of its index.
    /// The reference holds until that series is deleted.
    TGQLineSeries& AddSeries(const QString& title = {}, std::optional<TColor> color = {});
    int SeriesCount() const { return static_cast<int>(FSeries.size()); }
    /// Throws `std::out_of_range` for an index without a series.
    TGQLineSeries& Series(int index) const { return *FSeries.at(static_cast<std::size_t>(index)); }
    /// Does nothing for an index without a series.
    void DeleteSeries(int index);
    /// Also ends the user's zoom, which has lost its subject.
    void DeleteAllSeries();

    /// The lines that the user drags: `Selectors().Add(BottomAxis(), clBlue)` makes one, `Selectors()[0]` finds
    /// it, and `Selectors()` sends `SelectorChanging` and `SelectorChanged`.
    TGQGraphSelectors& Selectors() { return FSelectors; }
    const TGQGraphSelectors& Selectors() const { return FSelectors; }

    /// The legend stands above the plot area.
    bool IsLegendVisible() const { return FLegendVisible; }
    void SetLegendVisible(bool visible);

    /// The colour of the plot area.
    void SetWorkAreaColor(TColor color);

    /// The free strips along the widget's edges, outside axes and legend; 4 pixels each at first.
    QMargins Margins() const { return FMargins; }
    void SetMargins(const QMargins& margins);

    /// The plot area, inside the axes.
    QRect GraphRect() const;
    /// The pixel of a point on the bottom axis and the left or right one; it may lie outside the plot area.
    QPoint ValueToPixel(TDPoint value, bool rightAxis = false) const;
    TDPoint PixelToValue(QPoint pixel, bool rightAxis = false) const;

    /// At first Ctrl and the left button zoom, and Alt and the left button move. The middle button always moves.
    void SetGestures(TDragGesture zoom, TDragGesture move) { FNavigator.SetGestures(zoom, move); }
    /// Whether the user is dragging the zoom frame, or the curves, right now.
    bool IsZooming() const { return FNavigator.IsZooming(); }
    bool IsMoving() const { return FNavigator.IsMoving(); }
    /// Undoes the user's zooming and moving.
    void ShowFullRange();

    /// Needed only when a hook has something else to draw.
    void Redraw() override;

    /// Draws on the empty plot area, under grid and curves.
    TDrawHook OnBeforeDrawGraphic;

    QSize sizeHint() const override { return {400, 250}; }
    QSize minimumSizeHint() const override { return {120, 90}; }

signals:
    /// The user has zoomed, moved or gone back to the full range.
    void Moved();

protected:
    void Draw(QPainter& painter) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FitAxes();
    TChartLegend Legend() const;
    const TGQAxis& ValueAxis(bool right) const { return right ? FRightAxis : FLeftAxis; }

    TGQChartAxis FLeftAxis{TAxisSide::Left};
    TGQChartAxis FRightAxis{TAxisSide::Right};
    TGQChartAxis FBottomAxis{TAxisSide::Bottom};
    std::vector<std::unique_ptr<TGQLineSeries>> FSeries;
    TGQGraphSelectors FSelectors{*this};
    TChartNavigator FNavigator{{&FLeftAxis, &FRightAxis, &FBottomAxis}};
    QToolButton* btnFullRange;

    bool FLegendVisible = false;
    TColor FWorkAreaColor = clWhite;
    QMargins FMargins{4, 4, 4, 4};

    mutable QRect FGraphRect;
    mutable std::optional<QSize> FLaidOutFor; ///< The widget size for which `FGraphRect` holds.
};

} // namespace zr
