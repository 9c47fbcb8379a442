/*
 * Paints over and under the curves through two hooks of the chart: the areas outside the markers
 * before the graphic, the rest on top of it. The constructor reserves the margins into which the
 * marker tags and info lines are later drawn. Painting the info lines and finding the one under
 * the pointer share the same row geometry, so both agree on where a line is. Painting labels also
 * writes: it stores each painted box and its corrected offset in the label, where the mouse
 * handling reads them.
 */
#include "crosssection/ui/chart_overlay.h"

#include "platform/widgets/stripy_line.h"

#include <QPainter>

#include <algorithm>

namespace zr::crosssection {
namespace {

constexpr int TextLine = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;

QFont Sized(QFont font, int points)
{
    font.setPointSize(points);
    return font;
}

/// What moves the span from `first` to `last` into 0 to `size` - 1.
int ShiftInto(int first, int last, int size)
{
    // With a size of 100, a span from 90 to 109 gets 99 - 109 = -10 and ends up at 80 to 99; one
    // from -5 to 14 gets 5. A span that already fits gets 0.
    return first < 0 ? -first : std::min(0, size - 1 - last);
}

} // namespace

TChartOverlay::TChartOverlay(TProfileChart& chart, TProfile& profile, const TButtonBar& buttons,
                             const TCSProfileSettings& settings, const TCSGraphSettings& graph)
    : FChart(chart), FProfile(profile), FButtons(buttons), FSettings(settings), FGraph(graph),
      FTagFont(Sized(chart.font(), 7)), FInfoFont(Sized(chart.font(), 8))
{
    QMargins margins = chart.Margins();
    margins.setTop(std::max(8, QFontMetrics(FTagFont).height() - 2));
    // Only the number of enabled lines matters here, so info lines without text will do. Three
    // lines of 15 pixels make a margin of 3 * 15 + 3 = 48.
    margins.setBottom(InfoLineHeight() * static_cast<int>(ShownInfoLines({}).size()) + 3);
    chart.SetMargins(margins);
    // Both hooks capture `this`, so the overlay must stay at its address for as long as the chart
    // may draw.
    chart.OnBeforeDrawGraphic = [this](QPainter& painter) { PaintOutsideMarkers(painter); };
    chart.OnDrawBuffer = [this](QPainter& painter) { PaintOverChart(painter); };
}

TInfoLines TChartOverlay::InfoLines() const
{
    return ComposeInfoLines(FProfile, FChart.ValueReader(), FSettings.IL_AutoScaleInfoValue);
}

// The first entry becomes the lowest row on the chart, because InfoLineRect counts upwards. A
// disabled line leaves no gap; those after it move down.
QStringList TChartOverlay::ShownInfoLines(const TInfoLines& lines) const
{
    QStringList shown;
    if (FSettings.IL_DiffBetween2Lines)
        shown << lines.DiffBetween2Lines;
    if (FSettings.IL_DiffBetweenMarkers)
        shown << lines.DiffBetweenMarkers;
    if (FSettings.IL_AbsoluteValues)
        shown << lines.AbsoluteValues;
    return shown;
}

int TChartOverlay::InfoLineHeight() const
{
    return std::max(15, QFontMetrics(FInfoFont).height());
}

// What is painted later covers what came before, so labels lie over the legend and the info lines.
// The first test also protects PaintCurrentLineTag, which dereferences the current line. Markers
// are left out while the chart is being moved.
void TChartOverlay::PaintOverChart(QPainter& painter)
{
    if (FProfile.Lines().empty())
        return;
    PaintFitLines(painter);
    PaintNodeMarks(painter);
    if (!FChart.IsMoving())
        PaintMarkers(painter);
    PaintInfoLines(painter);
    if (FGraph.ShowLegend)
        PaintLegend(painter);
    PaintLabels(painter);
    FButtons.PaintButtons(painter, FProfile.GetCurrentLine());
    PaintCurrentLineTag(painter);
}

void TChartOverlay::PaintOutsideMarkers(QPainter& painter) const
{
    const QRect plot = FChart.GraphRect();
    const TRange marked = FProfile.MarkedRange();
    // The braces select the overload of std::minmax that returns values; the one with two
    // arguments returns references, which would dangle on these temporaries.
    const auto [left, right] = std::minmax({FChart.ColumnOf(marked.Min), FChart.ColumnOf(marked.Max)});
    const QColor color = FSettings.InsignificantAreaColor.ToQColor();
    // With a plot from 50 to 450 and markers at 120 and 300, columns 50 to 119 and 301 to 450 are
    // shaded. A marker on the plot's edge gives an empty span, which is skipped, and the
    // intersection cuts off what a marker outside the plot would add.
    const auto shade = [&](int from, int to) {
        if (from <= to)
            painter.fillRect(QRect(QPoint(from, plot.top()), QPoint(to, plot.bottom())) & plot, color);
    };
    shade(plot.left(), left - 1);
    shade(right + 1, plot.right());
}

void TChartOverlay::PaintFitLines(QPainter& painter) const
{
    const TRange marked = FProfile.MarkedRange();
    painter.save();
    // The ends of a fit may lie above or below the plot when the axis is zoomed, hence the
    // clipping. It is undone by restore(), or it would also cut what is painted next.
    painter.setClipRect(FChart.GraphRect());
    painter.setRenderHint(QPainter::Antialiasing);
    for (int line = 0; line < FProfile.GetLineCount(); ++line) {
        const TCSLineData& data = FProfile.GetLine(line);
        const TCurve stretch = data.FitLineBetweenMarkers ? Stretch(data.Curve, marked) : TCurve{};
        // Two points are the least that define a line. Lines with the option switched off end here
        // too, since their stretch is empty.
        if (stretch.Size() < 2)
            continue;
        const TLineFit fit = FitLine(stretch.X, stretch.Y);
        painter.setPen(QPen(data.Color.ToQColor(), 1, Qt::DashLine));
        painter.drawLine(FChart.PixelOf(line, {marked.Min, fit.At(marked.Min)}),
                         FChart.PixelOf(line, {marked.Max, fit.At(marked.Max)}));
    }
    painter.restore();
}

void TChartOverlay::PaintNodeMarks(QPainter& painter) const
{
    const QRect plot = FChart.GraphRect();
    for (const double distance : FProfile.InnerNodeDistances()) {
        if (const int x = FChart.ColumnOf(distance); x >= plot.left() && x <= plot.right())
            DrawStripyLine(painter, {x, plot.top()}, {x, plot.bottom()}, {1, 5, clBlue, clYellow});
    }
}

void TChartOverlay::PaintMarkers(QPainter& painter) const
{
    const QRect plot = FChart.GraphRect();
    painter.setFont(FTagFont);
    for (const TMarker marker : {TMarker::A, TMarker::B}) {
        const double distance = FProfile.Marker(marker);
        const int x = FChart.ColumnOf(distance);
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.drawLine(x, plot.top(), x, plot.bottom());

        const QString tag = marker == TMarker::A ? "[a]" : "[b]";
        const QSize size = painter.fontMetrics().size(0, tag);
        painter.setPen(FSettings.AxisColor.ToQColor());
        // The tag stands above the plot, centred on the marker, in the top margin that the
        // constructor set from the same font.
        painter.drawText(QRect({x - size.width() / 2, plot.top() - size.height() - 2}, size), Qt::AlignCenter, tag);

        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::black);
        painter.setBrush(marker == FProfile.ActiveMarker() ? Qt::blue : Qt::black);
        for (int line = 0; line < FProfile.GetLineCount(); ++line) {
            const QPoint point = FChart.CurvePixel(line, distance);
            // A dot appears only where the curve has data at the marker and the point is in view.
            // The half pixel puts the circle on the middle of the pixel, as whole coordinates mean
            // pixel corners when antialiasing.
            if (FProfile.GetLine(line).Covers(distance) && plot.contains(point))
                painter.drawEllipse(QPointF(point) + QPointF(0.5, 0.5), 3, 3);
        }
        painter.restore();
    }
}

void TChartOverlay::PaintInfoLines(QPainter& painter) const
{
    const int top = FChart.height() - FChart.Margins().bottom();
    painter.setPen(FSettings.AxisColor.ToQColor());
    painter.drawLine(0, top, FChart.width(), top);

    const QStringList shown = ShownInfoLines(InfoLines());
    for (int index = 0; index < shown.size(); ++index) {
        const QRect row = InfoLineRect(index);
        // The figures of a second line still fit in smaller type; beyond that, no number may look whole that is cut.
        const bool fits = QFontMetrics(FInfoFont).horizontalAdvance(shown[index]) <= row.width();
        painter.setFont(fits ? FInfoFont : FTagFont);
        // The metrics are those of the font just set, so the text is shortened for the size in
        // which it is drawn.
        painter.drawText(row, TextLine, painter.fontMetrics().elidedText(shown[index], Qt::ElideRight, row.width()));
    }
}

QRect TChartOverlay::InfoLineRect(int index) const
{
    const int height = InfoLineHeight();
    // In a chart 332 high with rows of 15, row 0 starts at 315, row 1 at 300 and row 2 at 285,
    // just below the separating line that a margin of 48 puts at 284.
    return {5, FChart.height() - 2 - height * (index + 1), FChart.width() - 10, height};
}

QString TChartOverlay::InfoLineAt(QPoint pixel) const
{
    if (FProfile.Lines().empty())
        return {};
    // The lines are composed anew, with the same settings and rectangles as in painting, so the
    // answer matches what is on the chart. The text returned is the one before any shortening.
    const QStringList shown = ShownInfoLines(InfoLines());
    for (int index = 0; index < shown.size(); ++index) {
        if (InfoLineRect(index).contains(pixel))
            return shown[index];
    }
    return {};
}

void TChartOverlay::PaintLegend(QPainter& painter) const
{
    constexpr int Gap = 5;
    painter.setFont(FChart.font());
    const int side = painter.fontMetrics().height();
    int widest = 0;
    for (const TCSLineData& line : FProfile.Lines())
        widest = std::max(widest, painter.fontMetrics().horizontalAdvance(line.ColumnName(ValueColumn)));

    // Gap, colour square, gap, the widest name, gap. The height works alike: two lines with a
    // square of 12 need 2 * (12 + 5) + 5 = 39.
    const int width = side + widest + 3 * Gap;
    // Inside the plot's corner, where it hides neither the marker tags nor the figures of the right axis, and below
    // the chart's button that undoes a zoom.
    const QRect plot = FChart.GraphRect();
    // Looked up by object name; where the chart has no such child, or it is hidden, the legend
    // moves up to the plot's top.
    const auto* fullRange = FChart.findChild<const QWidget*>("btnFullRange");
    const int top = plot.top() + 2 + (fullRange && fullRange->isVisible() ? fullRange->height() + 3 : 0);
    const QRect box(plot.right() - 2 - width, top, width, FProfile.GetLineCount() * (side + Gap) + Gap);
    painter.setPen(FSettings.AxisColor.ToQColor());
    painter.setBrush(FChart.Color().ToQColor());
    painter.drawRect(box);

    QRect square(box.left() + Gap, box.top() + Gap, side, side);
    for (const TCSLineData& line : FProfile.Lines()) {
        painter.setBrush(line.Color.ToQColor());
        painter.drawRect(square);
        painter.drawText(QRect(square.topRight() + QPoint(Gap + 1, 0), QPoint(box.right(), square.bottom())), TextLine,
                         line.ColumnName(ValueColumn));
        square.translate(0, side + Gap);
    }
}

void TChartOverlay::PaintLabels(QPainter& painter)
{
    // Font, pen and brush are set once for all labels, and PaintLabel relies on them for measuring
    // as well as for drawing.
    painter.setFont(FInfoFont);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::yellow);
    const TRange visible = FChart.VisibleDistances();
    for (int line = FProfile.GetLineCount() - 1; line >= 0; --line) {
        for (TCSLabel& label : FProfile.GetLine(line).Labels) {
            if (label.X >= visible.Min && label.X <= visible.Max)
                PaintLabel(painter, line, label);
        }
    }
}

/// A box that had to be pushed into the chart keeps its new offset.
void TChartOverlay::PaintLabel(QPainter& painter, int line, TCSLabel& label) const
{
    const TCSLineData& data = FProfile.GetLine(line);
    const QString text = QString::asprintf("x: %.1f%s\nz: %.1f%s", label.X, qUtf8Printable(data.XDisplay.Unit),
                                           FChart.ValueAt(line, label.X), qUtf8Printable(data.YDisplay.Unit));
    const QMargins padding(3, 2, 3, 2);
    const QPoint anchor = FChart.CurvePixel(line, label.X);

    // The box belongs to the label and is what TChartInput tests the pointer against. DX and DY
    // place its bottom left corner relative to the label's point on the curve.
    QRect& box = label.Box;
    box.setSize(painter.fontMetrics().size(0, text).grownBy(padding));
    box.moveBottomLeft(anchor + QPoint(label.DX, label.DY));
    box.translate(ShiftInto(box.left(), box.right(), FChart.width()),
                  ShiftInto(box.top(), box.bottom(), FChart.height()));
    // In a chart 600 wide, a box whose right edge would be at 609 moves left by 10, and DX shrinks
    // by 10 with it. The next drag thus starts from where the box is seen, instead of first
    // working off a hidden excess.
    label.DX = box.left() - anchor.x();
    label.DY = box.bottom() - anchor.y();

    // A one-pixel outline drawn by drawRect extends one pixel beyond the rectangle's size, so it
    // is made smaller to stay within the box.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.drawText(box - padding, Qt::AlignLeft, text);
    // The leader line starts at the corner nearest to the curve point, so it need not cross the
    // text whichever side the box was dragged to.
    const QPoint corner = std::ranges::min({box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}, {},
                                           [anchor](QPoint each) { return (each - anchor).manhattanLength(); });
    painter.drawLine(corner, anchor);
}

void TChartOverlay::PaintCurrentLineTag(QPainter& painter) const
{
    const TCSLineData& line = *FProfile.GetCurrentLine();
    const QRect selector = FButtons.Rect(TChartButton::LineSelector);
    const int left = selector.right() + 3;
    painter.fillRect(left, selector.center().y(), 10, 2, line.Color.ToQColor());

    // The name shares its row with the title of the distance axis.
    const TGQAxis& axis = FChart.BottomAxis();
    // The left edge of the axis title, taking it as centred below the plot. The table name gets
    // the space between the colour bar and this edge, and is left out when a narrow window leaves
    // none.
    const int titleLeft =
        FChart.GraphRect().center().x() - QFontMetrics(axis.Font()).horizontalAdvance(axis.Title()) / 2;
    const QRect room(QPoint(left + 15, selector.top() - 2), QPoint(titleLeft - 5, selector.bottom() + 2));
    painter.setFont(FInfoFont);
    painter.setPen(FSettings.AxisColor.ToQColor());
    if (room.isValid())
        painter.drawText(room, TextLine,
                         painter.fontMetrics().elidedText(line.Table.GetTableName(), Qt::ElideMiddle, room.width()));
}

} // namespace zr::crosssection
