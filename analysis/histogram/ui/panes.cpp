/*
 * Draws the charts and text columns of a histogram window. The chart panes keep a reference to the
 * window's analysis and read it again at each drawing, so their Refresh methods only bring
 * colours, axis ranges and selectors up to date before asking for a redraw. The text pane has no
 * access to the analysis and keeps the lines it was last given. The height and tilt panes draw
 * through an override of DrawGraph, the other two through the OnDrawBuffer callback.
 */
#include "analysis/histogram/ui/panes.h"

#include "platform/widgets/title_text.h"

#include <QPainter>

namespace zr::histogram {

namespace {

constexpr int InfoMargin = 5;

/// The end of a percentage axis, which is never empty.
double LargestPercent(const std::vector<std::uint32_t>& counts, std::int64_t points)
{
    // Counts that are all zero give 1, which leaves the axis a range of 0 to 1 instead of an empty
    // one.
    return LargestCount(counts) > 0 ? Percent(LargestCount(counts), points) : 1;
}

void SetUpAxis(TGQAxis& axis, const QString& title, double maximum, int labelSpacing)
{
    axis.SetVisible(true);
    axis.SetTitle(title);
    axis.SetRange(0, maximum);
    axis.SetLabelSpacing(labelSpacing);
}

// The grey value runs from 0 to 255 and weighs green most. Pure red comes to 87 and gets white
// ink, pure green to 127 and gets black.
QColor InkOn(TColor background)
{
    return qGray(background.ToRgb()) < 110 ? Qt::white : Qt::black;
}

} // namespace

// The top and right axes keep the ranges set here, while Refresh fits the left and bottom ones to
// the data. The right axis, from 0 to 1, is what DrawGraph uses to place the bars.
THeightPane::THeightPane(const TAnalysis& analysis) : FAnalysis(analysis)
{
    SetUpAxis(LeftAxis(), analysis.Unit().isEmpty() ? "Height" : "Height, " + analysis.Unit(), 1, 30);
    SetUpAxis(BottomAxis(), "Height distribution, %", 100, 40);
    SetUpAxis(TopAxis(), "Bearing ratio, %", 100, 40);
    SetUpAxis(RightAxis(), "Relative height", 1, 30);
    LeftAxis().SetGridVisible(true);
    TopAxis().SetGridVisible(true);
    // The selectors are added in marker order, because Refresh and the window match them to the
    // markers by index. These colours last until the first Refresh.
    Selectors().Add(LeftAxis(), clMaroon);
    Selectors().Add(LeftAxis(), clNavy, Qt::DotLine);
}

void THeightPane::Refresh()
{
    const THeightDistribution& heights = FAnalysis.Heights();
    SetColor(FAnalysis.Settings.BackgroundColor);
    LeftAxis().SetRange(heights.Range.Min, heights.Range.Max);
    BottomAxis().SetRange(0, LargestPercent(heights.Counts, heights.Points));
    for (int marker = 0; marker < Selectors().Count(); ++marker) {
        // The colours of the two markers must be neighbours in ColorSettings, M1 first.
        Selectors()[marker].SetColor(FAnalysis.Settings.*ColorSettings[FirstMarkerColor + marker].Member);
        Selectors()[marker].SetPos(FAnalysis.Markers[marker]);
    }
    Redraw();
}

void THeightPane::DrawGraph(QPainter& painter, const QRect& plot)
{
    const THeightDistribution& heights = FAnalysis.Heights();
    // Turns a bar edge into a pixel row: with 100 bars, bar 25 reaches from 0.25 to 0.26 of the
    // height. The parameter is a double so that the division keeps its fraction and half bars
    // work.
    const auto rowOf = [&](double bar) { return RightAxis().ValueToPixel(bar / heights.Bars(), plot); };

    QPolygonF bearingCurve;
    painter.setPen(FAnalysis.Settings.HDBarBorderColor.ToQColor());
    painter.setBrush(FAnalysis.Settings.HDBarColor.ToQColor());
    for (int bar = 0; bar < heights.Bars(); ++bar) {
        const double end = BottomAxis().ValueToPixel(Percent(heights.Counts[bar], heights.Points), plot);
        // An empty bar would still leave its border as a line on the axis. Neighbours round the
        // same shared edge, so no gap opens between them.
        if (heights.Counts[bar] > 0)
            painter.drawRect(
                QRectF(QPointF(plot.left(), qRound(rowOf(bar + 1))), QPointF(qRound(end), qRound(rowOf(bar)))));
        // The ratio is a fraction and the axis is in percent, so 0.4 is drawn at 40, level with
        // the middle of the bar.
        bearingCurve.append({TopAxis().ValueToPixel(100 * heights.BearingRatio[bar], plot), rowOf(bar + 0.5)});
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(FAnalysis.Settings.HDBearingRatioColor.ToQColor(), 2));
    if (heights.Points > 0)
        painter.drawPolyline(bearingCurve);
}

TTiltPane::TTiltPane(const TAnalysis& analysis) : FAnalysis(analysis)
{
    SetUpAxis(LeftAxis(), "Tilt distribution, %", 100, 25);
    SetUpAxis(BottomAxis(), "Tilt angles, °", 90, 35);
}

void TTiltPane::Refresh()
{
    SetColor(FAnalysis.Settings.BackgroundColor);
    BottomAxis().SetRange(0, FAnalysis.Settings.VisibleDegrees);
    LeftAxis().SetRange(0, LargestPercent(FAnalysis.Angles().TiltCounts, FAnalysis.Angles().Points));
    Redraw();
}

void TTiltPane::DrawGraph(QPainter& painter, const QRect& plot)
{
    const TAngleDistribution& angles = FAnalysis.Angles();
    const auto bars = static_cast<int>(angles.TiltCounts.size());
    const auto columnOf = [&](int edge) {
        return qRound(BottomAxis().ValueToPixel(edge * angles.TiltBarWidth(), plot));
    };
    painter.setPen(FAnalysis.Settings.TiltBarBorderColor.ToQColor());
    painter.setBrush(FAnalysis.Settings.TiltBarColor.ToQColor());
    // The counts cover 90 degrees, and only the visible part is drawn: 180 bars with 30 visible
    // degrees give 5400 / 90 = 60. The index stays within TiltCounts as long as VisibleDegrees is
    // at most 90.
    for (int bar = 0; bar < bars * FAnalysis.Settings.VisibleDegrees / 90; ++bar) {
        const int top = qRound(LeftAxis().ValueToPixel(Percent(angles.TiltCounts[bar], angles.Points), plot));
        if (angles.TiltCounts[bar] > 0)
            painter.drawRect(QRectF(QPointF(columnOf(bar), top), QPointF(columnOf(bar + 1), plot.bottom())));
    }
}

TRosePane::TRosePane(const TAnalysis& analysis) : FAnalysis(analysis)
{
    OnDrawBuffer = std::bind_front(&TRosePane::IMODDrawBuffer, this);
}

void TRosePane::Refresh()
{
    SetColor(FAnalysis.Settings.BackgroundColor);
    Redraw();
}

void TRosePane::IMODDrawBuffer(QPainter& painter) const
{
    const THistogramSettings& settings = FAnalysis.Settings;
    const TAngleDistribution& angles = FAnalysis.Angles();
    const int line = fontMetrics().height();
    // Room is kept for one text line at each side, one above and two below. A pane of 200 by 190
    // with lines of 15 gives min(170, 141) = 141. The lower bound of 2 keeps the square valid in a
    // tiny pane.
    const int side = std::max(std::min(width() - 2 * line, height() - 3 * line - 4), 2);
    const QRect box((width() - side) / 2, line, side, side);

    QPolygonF rose;
    const QRectF square(box);
    // Pixels per point, chosen so that the largest sector touches the circle: a side of 200 and a
    // largest count of 50 give 2. The bound of 1 prevents a division by zero when nothing was
    // counted.
    const double reach = square.width() / 2 / std::max(LargestCount(angles.OrientationCounts), 1U);
    // fromPolar measures counter-clockwise from the right, so with sectors of 10 degrees, sector 9
    // points straight up, where the label 90 stands.
    for (int sector = 0; const std::uint32_t count : angles.OrientationCounts)
        rose.append(square.center() + QLineF::fromPolar(count * reach, sector++ * angles.SectorWidth()).p2());

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(settings.OrientationBorderColor.ToQColor());
    painter.setBrush(settings.OrientationColor.ToQColor());
    painter.drawPolygon(rose);

    // The grid comes after the filled polygon, which would otherwise cover it.
    painter.setPen(QPen(settings.GridColor.ToQColor(), 0.7));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(square);
    painter.drawLines({QLineF(square.topLeft(), square.bottomRight()), QLineF(square.bottomLeft(), square.topRight()),
                       QLineF(square.left(), square.center().y(), square.right(), square.center().y()),
                       QLineF(square.center().x(), square.top(), square.center().x(), square.bottom())});

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(InkOn(settings.BackgroundColor));
    painter.drawRect(box);
    DrawTitleText(painter, {box.right() + 2, box.top(), line, side}, "0", 270);
    DrawTitleText(painter, {box.left(), 0, side, line}, "90");
    DrawTitleText(painter, {box.left() - line, box.top(), line, side}, "180", 90);
    DrawTitleText(painter, {box.left(), box.bottom() + 2, side, line}, "270");
    DrawTitleText(painter, {0, box.bottom() + 2 + line, width(), line}, "Orientation of the normal");
}

// The font has to be set before the first Refresh, which measures the lines with it.
TInfoPane::TInfoPane()
{
    QFont fixed("Courier New");
    fixed.setStyleHint(QFont::Monospace);
    fixed.setPointSizeF(0.95 * font().pointSizeF());
    setFont(fixed);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    OnDrawBuffer = std::bind_front(&TInfoPane::DrawTextLines, this);
}

// The height is computed afresh: groups of 3 and 2 lines, 15 pixels each, need 45 + 10 + 30 + 10 =
// 95. DrawTextLines steps through the same heights and margins, so the two must change together.
void TInfoPane::Refresh(std::vector<QStringList> groups, TColor background)
{
    FGroups = std::move(groups);
    // The width only grows, so that the charts hold still while a marker is dragged.
    QSize needed(minimumWidth(), 0);
    for (const QStringList& group : FGroups) {
        needed.rheight() += static_cast<int>(group.size()) * fontMetrics().height() + 2 * InfoMargin;
        for (const QString& line : group)
            needed.setWidth(std::max(needed.width(), fontMetrics().horizontalAdvance(line) + 2 * InfoMargin + 2));
    }
    setMinimumSize(needed);
    SetColor(background);
    Redraw();
}

void TInfoPane::DrawTextLines(QPainter& painter) const
{
    painter.setPen(clSilver.ToQColor());
    painter.drawLine(0, 0, 0, height());
    int y = 0;
    for (const QStringList& group : FGroups) {
        painter.setPen(QPen(clGray.ToQColor(), 1, Qt::DotLine));
        // No separator goes above the first group, where y is still 0.
        if (y > 0)
            painter.drawLine(0, y, width(), y);
        painter.setPen(InkOn(Color()));
        for (const QString& line : group) {
            painter.drawText(InfoMargin, y + InfoMargin + fontMetrics().ascent(), line);
            y += fontMetrics().height();
        }
        y += 2 * InfoMargin;
    }
}

} // namespace zr::histogram
