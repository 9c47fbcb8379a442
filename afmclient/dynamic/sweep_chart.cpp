/*
 * Holds the amplitude and phase curves of a frequency sweep, three selectors on the frequency axis
 * and figures painted over the plot. Points come in portions through `AddSweepPoints`, which moves
 * the selectors and rescales both vertical axes. The Q factor is worked out in `ComputeQFactor`
 * and stored, so painting only reads it.
 */
#include "afmclient/dynamic/sweep_chart.h"

#include "afmclient/panel/curve_chart.h"
#include "afmclient/processes/resonance.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace zr::afmclient {

TSweepChart::TSweepChart(const TAfmDoc& doc) : FDoc(doc)
{
    AddCurveSeries(*this, "Amplitude", "Phase,°");
    BottomAxis().SetTitle("Frequency, Hz");
    // The order of adding gives the indices of `TMark`: the blue selector is `Frequency`, the
    // dotted ones are `Start` and `Stop`.
    Selectors().Add(BottomAxis(), clBlue);
    Selectors().Add(BottomAxis(), clGray, Qt::DotLine);
    Selectors().Add(BottomAxis(), clGray, Qt::DotLine);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    OnDrawBuffer = [this](QPainter& painter) { chrtFreqSweepDrawBuffer(painter); };
    connect(this, &TGQImage::MouseDown, this, &TSweepChart::chrtFreqSweepMouseDown);
    connect(&doc, &TAfmDoc::StateChanged, this, [this] {
        if (FInfoVisible && FDoc.IsDynamicMode())
            Redraw();
    });
    // Redraws in either mode, because the amplitude figure has to vanish when dynamic mode is
    // left.
    doc.Observe(TDocCommon::AfmMode, this, [this](double) { Redraw(); });
}

void TSweepChart::AddSweepPoints(std::span<const TCurvePoint> points)
{
    // `std::ranges::max` below needs at least one point.
    if (points.empty())
        return;
    AppendCurvePoints(*this, points);
    const TCurvePoint peak = std::ranges::max(points, {}, &TCurvePoint::Y1);
    Selectors()[Frequency].SetPos(peak.X);
    Selectors()[Start].SetPos(BottomAxis().Minimum());
    Selectors()[Stop].SetPos(BottomAxis().Maximum());
    // Over all points, so that a sweep that comes in parts is not cut off.
    if (Amplitude().Bounds() && Phase().Bounds()) {
        LeftAxis().SetMaximum(Amplitude().Bounds()->MaxY);
        RightAxis().SetMaximum(Phase().Bounds()->MaxY);
    }
}

void TSweepChart::ClearSweep()
{
    ClearCurvePoints(*this);
    // The stored figure belongs to the removed curve, so it is worked out again. This also redraws
    // the chart.
    ComputeQFactor();
}

void TSweepChart::ComputeQFactor()
{
    FQFactor = QFactor(Amplitude().Points(), FDoc.Value(TDocGenerator::Frequency));
    Redraw();
}

void TSweepChart::SetInfoVisible(bool visible)
{
    FInfoVisible = visible;
    Redraw();
}

void TSweepChart::chrtFreqSweepMouseDown(QMouseEvent* event)
{
    // Shift must be the only modifier: Ctrl+Shift with a click does nothing here.
    if (event->button() == Qt::LeftButton && event->modifiers() == Qt::ShiftModifier
        && GraphRect().contains(event->pos()))
        Selectors()[Frequency].SetPos(PixelToValue(event->pos()).x);
}

void TSweepChart::chrtFreqSweepDrawBuffer(QPainter& painter) const
{
    if (!FInfoVisible)
        return;
    QPoint at = GraphRect().topLeft() + QPoint(5, 5);
    const auto write = [&](const QString& text, int pointSize, TColor color) {
        painter.setFont(QFont("Tahoma", pointSize));
        painter.setPen(color.ToQColor());
        // `drawText` takes the baseline, so adding the ascent makes `at` the top left corner of
        // the text.
        painter.drawText(at + QPoint(0, painter.fontMetrics().ascent()), text);
    };
    // Measures with the font that the last `write` set, so it has to follow the text it steps
    // over.
    const auto advance = [&](int gap) { at.ry() += painter.fontMetrics().height() + gap; };
    const auto writeFigure = [&](const QString& caption, double value, int decimals) {
        write(caption, 7, clBlack);
        advance(2);
        write(QString::number(value, 'f', decimals), 10, clMaroon);
    };

    if (FDoc.IsDynamicMode())
        writeFigure("Amplitude:", FDoc.State().Load, 0);
    if (FQFactor != 0) {
        advance(5);
        writeFigure("Q-factor:", FQFactor, 2);
    }
}

} // namespace zr::afmclient
