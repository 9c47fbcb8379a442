/*
 * Ties axes, curves, selectors, legend and mouse gestures together into one buffered picture. A
 * change of a series refits the axes to the curves' bounds and then redraws; changes of axes and
 * selectors redraw directly. Redrawing only discards the layout and marks the buffer stale; the
 * plot area is worked out when next asked for, by painting, a mouse event or a coordinate
 * conversion. Mouse events are offered to the selectors and the navigator, and go on to the base
 * class only when neither takes them.
 */
#include "platform/widgets/chart.h"

#include "platform/system/numbers.h"
#include "platform/widgets/chart_legend.h"
#include "platform/widgets/curve_colors.h"
#include "platform/widgets/icons.h"
#include "platform/widgets/series_drawing.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace zr {

TGQChart::TGQChart(QWidget* parent) : TGQBufferedImage(parent), btnFullRange(new QToolButton(this))
{
    // Done before the connections below exist, so it does not run `Redraw`.
    FRightAxis.SetVisible(false);
    for (const TGQAxis* axis : {&FLeftAxis, &FRightAxis, &FBottomAxis})
        connect(axis, &TGQAxis::Changed, this, &TGQChart::Redraw);
    connect(&FSelectors, &TGQGraphSelectors::Changed, this, &TGQChart::Redraw);

    btnFullRange->setObjectName("btnFullRange");
    btnFullRange->setIcon(LoadIcon("gqc", "full_range"));
    btnFullRange->setToolTip("Show the full range");
    btnFullRange->setFocusPolicy(Qt::NoFocus);
    btnFullRange->setCursor(Qt::ArrowCursor);
    btnFullRange->adjustSize();
    btnFullRange->hide();
    connect(btnFullRange, &QToolButton::clicked, this, &TGQChart::ShowFullRange);
}

TGQLineSeries& TGQChart::AddSeries(const QString& title, std::optional<TColor> color)
{
    TGQLineSeries& series = *FSeries.emplace_back(std::make_unique<TGQLineSeries>());
    series.SetTitle(title);
    // The series is already in the list, hence the index is the size less one.
    series.SetColor(color.value_or(CurveColor(FSeries.size() - 1)));
    // Connected after title and colour are set, so that these do not refit the axes; the one
    // `Redraw` below covers them.
    connect(&series, &TGQLineSeries::Changed, this, &TGQChart::FitAxes);
    Redraw();
    return series;
}

void TGQChart::DeleteSeries(int index)
{
    if (index < 0 || index >= SeriesCount())
        return;
    FSeries.erase(FSeries.begin() + index);
    // The remaining curves may span less, so the axes are fitted anew.
    FitAxes();
}

void TGQChart::DeleteAllSeries()
{
    FSeries.clear();
    // `FitAxes` would find no bounds here and leave the axes as they are; only the zoom has to
    // end.
    FNavigator.ShowFullRange();
    Redraw();
}

void TGQChart::SetLegendVisible(bool visible)
{
    FLegendVisible = visible;
    Redraw();
}

void TGQChart::SetWorkAreaColor(TColor color)
{
    FWorkAreaColor = color;
    Redraw();
}

void TGQChart::SetMargins(const QMargins& margins)
{
    FMargins = margins;
    Redraw();
}

// Computed on demand and kept until `Redraw` clears `FLaidOutFor` or the widget's size differs, so
// a resize needs no handler. While the curves are moved the old rectangle is returned, even if the
// layout was cleared.
QRect TGQChart::GraphRect() const
{
    // Labels change their width as the curves are moved; the plot area must not slide under the pointer then.
    if (FLaidOutFor != size() && !IsMoving()) {
        // The legend takes its height off the top first, and the axes then share what is left.
        const QRect bounds = (rect() - FMargins).adjusted(0, Legend().Height(), 0, 0);
        FGraphRect = FitPlotArea(bounds, {&FLeftAxis, &FRightAxis, &FBottomAxis});
        FLaidOutFor = size();
    }
    return FGraphRect;
}

QPoint TGQChart::ValueToPixel(TDPoint value, bool rightAxis) const
{
    const QRect plot = GraphRect();
    return {RoundToInt(FBottomAxis.ValueToPixel(value.x, plot)),
            RoundToInt(ValueAxis(rightAxis).ValueToPixel(value.y, plot))};
}

TDPoint TGQChart::PixelToValue(QPoint pixel, bool rightAxis) const
{
    const QRect plot = GraphRect();
    return {FBottomAxis.PixelToValue(pixel.x(), plot), ValueAxis(rightAxis).PixelToValue(pixel.y(), plot)};
}

void TGQChart::ShowFullRange()
{
    FNavigator.ShowFullRange();
    Redraw();
    emit Moved();
}

// Every change ends up here. The layout goes too, since new ranges, fonts or titles can alter the
// room that labels and legend take.
void TGQChart::Redraw()
{
    FLaidOutFor.reset();
    // Follows the zoom state, which is why an axis has to report a change of that state even when
    // its range stays equal.
    btnFullRange->setVisible(FNavigator.IsZoomed());
    TGQBufferedImage::Redraw();
}

// The order sets what covers what: background, hook, grids, frame, axes, curves in the order they
// were added, legend, and selectors on top.
void TGQChart::Draw(QPainter& painter)
{
    const QRect plot = GraphRect();
    const auto axes = {&FLeftAxis, &FRightAxis, &FBottomAxis};

    TGQBufferedImage::Draw(painter);
    painter.fillRect(plot, FWorkAreaColor.ToQColor());
    RunHook(OnBeforeDrawGraphic, painter);
    for (const TGQAxis* axis : axes)
        axis->DrawGrid(painter, plot);
    DrawPlotFrame(painter, plot, FBottomAxis.Color());
    for (const TGQAxis* axis : axes)
        axis->Draw(painter, plot, rect());
    for (const auto& series : FSeries)
        DrawSeries(painter, *series, FBottomAxis, ValueAxis(series->IsOnRightAxis()), plot);
    Legend().Draw(painter, FBottomAxis.Color().ToQColor());
    FSelectors.Draw(painter, plot);
}

bool TGQChart::event(QEvent* event)
{
    // Where the right button moves the curves, its press opens no menu.
    if (event->type() == QEvent::ContextMenu && IsMoving())
        return true;
    return TGQBufferedImage::event(event);
}

// The zoom frame lies over the buffer, so that dragging the frame does not draw the curves again.
void TGQChart::paintEvent(QPaintEvent* event)
{
    TGQBufferedImage::paintEvent(event);
    // Placed while painting, when the layout is settled. With the plot's right edge at 390 and a
    // button 20 wide, its left edge comes to 368.
    if (btnFullRange->isVisible())
        btnFullRange->move(GraphRect().topRight() + QPoint(-2 - btnFullRange->width(), 3));
    QPainter painter(this);
    FNavigator.DrawZoomFrame(painter);
}

void TGQChart::mousePressEvent(QMouseEvent* event)
{
    const QRect plot = GraphRect();
    // Selectors come first, so a press that one of them takes starts no zoom or move.
    if (!FSelectors.MousePress(*event, plot) && !FNavigator.MousePress(*event, plot))
        TGQBufferedImage::mousePressEvent(event);
}

void TGQChart::mouseMoveEvent(QMouseEvent* event)
{
    if (FNavigator.MouseMove(*event)) {
        // Enough for the zoom frame, which `paintEvent` draws over the kept picture.
        update();
        // Moving reports each step, while zooming reports once, on release.
        if (IsMoving())
            emit Moved();
    } else if (!FSelectors.MouseMove(*event, GraphRect())) {
        TGQBufferedImage::mouseMoveEvent(event);
    }
}

void TGQChart::mouseReleaseEvent(QMouseEvent* event)
{
    if (FNavigator.MouseRelease(*event)) {
        // Drops the layout kept during a move, so that the plot area can be fitted to the new
        // labels.
        Redraw();
        emit Moved();
    } else if (!FSelectors.MouseRelease(*event)) {
        TGQBufferedImage::mouseReleaseEvent(event);
    }
}

void TGQChart::FitAxes()
{
    // Joins the bounds of the wanted series, skipping those without any. The result is empty when
    // none is left, and the axis concerned then keeps its range.
    const auto boundsOf = [this](auto isWanted) {
        std::optional<TSeriesBounds> all;
        for (const auto& series : FSeries) {
            if (!series->Bounds() || !isWanted(*series))
                continue;
            if (all)
                all->Include(*series->Bounds());
            else
                all = series->Bounds();
        }
        return all;
    };
    // All curves share the bottom axis, while each value axis fits only its own.
    if (const auto all = boundsOf([](const TGQLineSeries&) { return true; }))
        FBottomAxis.FitTo(all->MinX, all->MaxX);
    if (const auto left = boundsOf([](const TGQLineSeries& series) { return !series.IsOnRightAxis(); }))
        FLeftAxis.FitTo(left->MinY, left->MaxY);
    if (const auto right = boundsOf([](const TGQLineSeries& series) { return series.IsOnRightAxis(); }))
        FRightAxis.FitTo(right->MinY, right->MaxY);
    Redraw();
}

// Built anew for each use, as it holds plain pointers to the series. The local list may go out of
// scope, because the legend keeps those pointers and not the span.
TChartLegend TGQChart::Legend() const
{
    std::vector<const TGQLineSeries*> listed;
    if (FLegendVisible)
        for (const auto& series : FSeries)
            listed.push_back(series.get());
    QRect room = rect() - FMargins;
    // Leaves the curves most of the height: a widget 250 high with margins of 4 gives the legend
    // at most 242 / 3 = 80 pixels.
    room.setHeight(room.height() / 3);
    return {listed, FBottomAxis.Font(), room};
}

} // namespace zr
