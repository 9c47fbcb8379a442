/*
 * Reduces a long run of points to few painter calls. Points gather into columns one device pixel
 * wide; when a point falls outside the current column, that column is drawn as a line or a
 * vertical bar and a new one begins. Lines are clipped and joined into a pending polyline, which
 * Flush hands to the painter. Finish must follow the last point, or the last column stays undrawn.
 */
#include "platform/widgets/curve_stroker.h"

#include <QPainter>

#include <cmath>
#include <limits>
#include <optional>

namespace zr {
namespace {

/// The cost of filling the outline of a wide line grows faster than its number of points, so it goes in pieces.
constexpr int PointsPerPiece = 32;

/// The part of the line from `from` to `to` within `box` (Liang and Barsky).
std::optional<QLineF> Clipped(QPointF from, QPointF to, const QRectF& box)
{
    // `enter` and `leave` are fractions of the way along the line. From x = -10 to 30 in a box
    // from 0 to 20 they become 0.25 and 0.75; once they cross, nothing of the line is inside.
    const QPointF delta = to - from;
    double enter = 0;
    double leave = 1;
    const auto narrow = [&](double start, double step, double low, double high) {
        if (step == 0)
            return start >= low && start <= high;
        const double atLow = (low - start) / step;
        const double atHigh = (high - start) / step;
        enter = std::max(enter, std::min(atLow, atHigh));
        leave = std::min(leave, std::max(atLow, atHigh));
        return enter <= leave;
    };
    if (!narrow(from.x(), delta.x(), box.left(), box.right()) || !narrow(from.y(), delta.y(), box.top(), box.bottom()))
        return std::nullopt;
    // The end is reckoned back from `to`, so an uncut line ends at `to` itself and the next one
    // can join it.
    return QLineF(from + enter * delta, to - (1 - leave) * delta);
}

} // namespace

TCurveStroker::TCurveStroker(QPainter& painter, const QRectF& clip)
    : FPainter(painter), FPixelRatio(painter.device()->devicePixelRatio())
{
    const double width = painter.pen().widthF();
    // The margin of a pen's width keeps the cut ends of wide lines out of sight.
    FClip = clip.adjusted(-width, -width, width, width);
}

void TCurveStroker::Finish()
{
    if (FColumnLeft != FColumnRight)
        EndColumn();
    Flush();
    FColumnLeft = FColumnRight = 0;
}

void TCurveStroker::BeginColumn(QPointF point)
{
    if (FColumnLeft != FColumnRight)
        EndColumn();
    else
        FPosition = point;
    FFirst = FLast = point;
    FTop = FBottom = point.y();

    // All that lies on one side of the clip rectangle counts as one column.
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    if (point.x() < FClip.left()) {
        FColumnLeft = -Infinity;
        FColumnRight = FClip.left();
    } else if (point.x() >= FClip.right()) {
        FColumnLeft = FClip.right();
        FColumnRight = Infinity;
    } else {
        // With a pixel ratio of 2, x = 10.7 falls in the column from 10.5 to 11.
        FColumnLeft = std::floor(point.x() * FPixelRatio) / FPixelRatio;
        FColumnRight = FColumnLeft + 1 / FPixelRatio;
    }
}

void TCurveStroker::EndColumn()
{
    LineTo(FFirst);
    // A column that visits y = 10, 50 and 20 extends over 40 but ends just 10 from its start, so a
    // line from first to last would lose the peak. Without such a turn the line is enough.
    const bool turnsBack = (FBottom - FTop - std::abs(FLast.y() - FFirst.y())) * FPixelRatio > 0.5;
    if (!turnsBack || std::isinf(FColumnRight - FColumnLeft)) {
        LineTo(FLast);
        return;
    }
    const double half = FPainter.pen().widthF() / 2;
    const double middle = (FColumnLeft + FColumnRight) / 2;
    const double top = std::max(FTop, FClip.top()) - half;
    const double bottom = std::min(FBottom, FClip.bottom()) + half;
    if (top < bottom)
        FPainter.fillRect(QRectF(middle - half, top, 2 * half, bottom - top), FPainter.pen().color());
    // The bar already covers the way to the last point. The polyline ends here, and the next one
    // sets out from FLast.
    Flush();
    FPosition = FLast;
}

void TCurveStroker::LineTo(QPointF point)
{
    const std::optional<QLineF> line = Clipped(FPosition, point, FClip);
    FPosition = point;
    if (!line)
        return;
    if (FPending.isEmpty() || FPending.back() != line->p1() || FPending.size() >= PointsPerPiece) {
        Flush();
        FPending << line->p1();
    }
    if (FPending.back() != line->p2())
        FPending << line->p2();
}

void TCurveStroker::Flush()
{
    // A lone point, or a line of no length, leaves a single entry, which a polyline would not
    // show.
    if (FPending.size() == 1)
        FPainter.drawPoint(FPending.front());
    else
        FPainter.drawPolyline(FPending);
    FPending.clear();
}

} // namespace zr
