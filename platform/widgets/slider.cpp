/*
 * Draws a caption, a groove, ticks and thumbs, and turns mouse, key and wheel input into thumb
 * moves. User input goes through `MoveByUser`, which rounds and limits it, to `MoveThumb`, which
 * stores it and calls the virtual `Notify` to emit the signals. Stored positions may lie beyond
 * the range; `ThumbPosition` clamps them at each read. Painting and hit testing both rest on
 * `Band` and `PositionToPixel`, so a change there moves both together.
 */
#include "platform/widgets/slider.h"

#include "platform/system/numbers.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zr {

namespace {

constexpr int ThumbLength = 10;  ///< along the band
constexpr int ThumbBreadth = 16; ///< across it
constexpr int TickRoom = 4;
// Half a thumb and 2 pixels more, so that a thumb at either end of the range is not cut off.
constexpr int EndRoom = ThumbLength / 2 + 2;
constexpr int LeastTickDistance = 3;

} // namespace

TGQSlider::TGQSlider(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), FOrientation(orientation), FThumbs(1)
{
    // Takes the focus by Tab and click but not by the wheel, on which the test in `wheelEvent`
    // relies.
    setFocusPolicy(Qt::StrongFocus);
    const QSizePolicy level(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setSizePolicy(IsUpright() ? level.transposed() : level);
}

void TGQSlider::SetCaption(const QString& caption)
{
    FCaption = caption;
    setAccessibleName(caption);
    updateGeometry();
    update();
}

void TGQSlider::SetRange(double minimum, double maximum)
{
    // Also catches two finite bounds whose difference overflows. The old range then stays.
    if (!std::isfinite(maximum - minimum))
        return;
    // A new range can move a thumb without storing anything: one at 80 shows as 50 in 0 to 50, and
    // as 80 again in 0 to 100. So the clamped positions are compared.
    std::vector<double> before;
    for (int index = 0; index < ThumbCount(); ++index)
        before.push_back(ThumbPosition(index));
    FMinimum = minimum;
    FMaximum = std::max(minimum, maximum);
    update();
    for (int index = 0; index < ThumbCount(); ++index) {
        if (ThumbPosition(index) != before[index])
            Notify(TNotice::Change, index);
    }
}

void TGQSlider::SetTickFrequency(double frequency)
{
    FTickFrequency = frequency;
    update();
}

int TGQSlider::PositionInt() const
{
    return TruncToInt(Position());
}

QPoint TGQSlider::PositionToPixel(double position) const
{
    const QRect band = Band();
    // An empty range puts every position at the minimum's end instead of dividing by zero.
    const double share = FMaximum > FMinimum ? (position - FMinimum) / (FMaximum - FMinimum) : 0;
    // Pixel rows grow downwards, hence `1 - share`: at a height of 114 the band starts at 7 and is
    // 100 long, so 75 in 0 to 100 stands at 7 + 25 = 32.
    if (IsUpright())
        return {band.left() + ThumbBreadth / 2, band.top() + RoundToInt((1 - share) * band.height())};
    return {band.left() + RoundToInt(share * band.width()), band.top() + ThumbBreadth / 2};
}

QSize TGQSlider::sizeHint() const
{
    return minimumSizeHint().expandedTo(IsUpright() ? QSize(0, 100) : QSize(100, 0));
}

QSize TGQSlider::minimumSizeHint() const
{
    const QSize level(std::max(40, fontMetrics().horizontalAdvance(FCaption) + 4),
                      CaptionHeight() + ThumbBreadth + TickRoom + 1);
    return IsUpright() ? level.transposed() : level;
}

// Must not get an empty vector, as thumb 0 and `FCurrent` are read without asking. Nothing is
// notified or repainted here.
void TGQSlider::SetThumbs(std::vector<TThumb> thumbs)
{
    FThumbs = std::move(thumbs);
}

double TGQSlider::ThumbPosition(int index) const
{
    // `at` throws for a bad index, which also covers `MoveThumb`, as it calls this before its own
    // unchecked access.
    return std::clamp(FThumbs.at(index).Position, FMinimum, FMaximum);
}

void TGQSlider::MoveThumb(int index, double position, TCause cause)
{
    const double before = ThumbPosition(index);
    if (std::isfinite(position))
        FThumbs[index].Position = position;
    update();
    // The clamped positions count: an internal move from 120 to 150 in 0 to 100 shows 100 both
    // times and is not notified.
    if (cause != TCause::Internal || ThumbPosition(index) != before)
        Notify(TNotice::Change, index);
    // A user's move is only under way here; `StepByUser` or the mouse release sends the closing
    // `Changed`.
    if (cause != TCause::Internal)
        Notify(cause == TCause::User ? TNotice::Changing : TNotice::Changed, index);
}

void TGQSlider::Notify(TNotice notice, int)
{
    switch (notice) {
    case TNotice::Change:
        emit Change();
        break;
    case TNotice::Changing:
        emit Changing();
        break;
    case TNotice::Changed:
        emit Changed();
        break;
    }
}

int TGQSlider::CaptionHeight() const
{
    return FCaption.isEmpty() ? 0 : fontMetrics().height();
}

QRect TGQSlider::Band() const
{
    // The room left across the slider is halved to centre caption, band and ticks together. Level,
    // 60 high with a caption of 14: 60 - 14 - 16 - 4 = 26 to spare, so the band starts at 14 + 13
    // = 27.
    const int spare = (IsUpright() ? width() : height()) - CaptionHeight() - ThumbBreadth - TickRoom;
    const int offset = CaptionHeight() + std::max(spare, 0) / 2;
    // The length is at least 1, because `mouseMoveEvent` divides by it.
    if (IsUpright())
        return {offset, EndRoom, ThumbBreadth, std::max(height() - 2 * EndRoom, 1)};
    return {EndRoom, offset, std::max(width() - 2 * EndRoom, 1), ThumbBreadth};
}

int TGQSlider::Advance(QPoint from, QPoint to) const
{
    return IsUpright() ? from.y() - to.y() : to.x() - from.x();
}

double TGQSlider::PageSize() const
{
    // At least 1, as moves are rounded to whole numbers: in 0 to 5 a page of 0.5 down from 3 would
    // round back to 3.
    return FPageSize > 0 ? FPageSize : std::max((FMaximum - FMinimum) / 10, 1.0);
}

bool TGQSlider::MoveByUser(double position)
{
    // Adding 0 turns the -0 of a rounded small negative into 0.
    const double target = std::clamp(std::round(position) + 0.0, FMinimum, FMaximum);
    // Nothing is notified at the end of the range, or while a drag stays within the same whole
    // number.
    if (target == ThumbPosition(FCurrent))
        return false;
    MoveThumb(FCurrent, target, TCause::User);
    return true;
}

void TGQSlider::StepByUser(double distance)
{
    if (MoveByUser(ThumbPosition(FCurrent) + distance))
        Notify(TNotice::Changed, FCurrent);
}

void TGQSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return event->ignore();

    // Signed: positive if the pointer is on the maximum's side of the thumb.
    const auto offset = [&](int index) { return Advance(PositionToPixel(ThumbPosition(index)), event->pos()); };
    for (int index = 0; index < ThumbCount(); ++index) {
        // On a tie the current thumb stays chosen, which is also the one painted on top.
        if (std::abs(offset(index)) < std::abs(offset(FCurrent)))
            FCurrent = index;
    }
    update();
    // After a press beside the thumb there is no drag, so the moves and the release that follow do
    // nothing.
    FDrag.reset();
    // A click beside the thumb goes one page only: a jump could drive the instrument to an extreme.
    if (std::abs(offset(FCurrent)) <= ThumbLength / 2 + 1)
        FDrag = TDrag{ThumbPosition(FCurrent), event->pos()};
    else
        StepByUser(std::copysign(PageSize(), offset(FCurrent)));
}

void TGQSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (!FDrag || !event->buttons().testFlag(Qt::LeftButton))
        return;
    const int advance = Advance(FDrag->StartPixel, event->pos());
    // A press without motion must not round a position such as 2.4 that a setter gave. Once the
    // thumb has moved, an advance of 0 counts, so that it can be dragged back.
    if (advance == 0 && !FDrag->Moved)
        return;
    const int length = IsUpright() ? Band().height() : Band().width();
    // Reckoned from the start of the drag, so rounding does not add up: 3 pixels on a band of 200
    // take 40 in 0 to 100 to 41.5, thus 42. `FDrag` is tested again because a signal handler may
    // run events that end the drag.
    if (MoveByUser(FDrag->StartPosition + advance * (FMaximum - FMinimum) / length) && FDrag)
        FDrag->Moved = true;
}

void TGQSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !FDrag)
        return;
    const bool moved = FDrag->Moved;
    // Cleared before the notice, so that handlers find the drag finished.
    FDrag.reset();
    if (moved)
        Notify(TNotice::Changed, FCurrent);
}

void TGQSlider::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
        StepByUser(+1);
        break;
    case Qt::Key_Down:
    case Qt::Key_Left:
        StepByUser(-1);
        break;
    case Qt::Key_PageUp:
        StepByUser(+PageSize());
        break;
    case Qt::Key_PageDown:
        StepByUser(-PageSize());
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TGQSlider::wheelEvent(QWheelEvent* event)
{
    // Scrolling a page must not move the sliders that pass under the pointer.
    if (!hasFocus())
        return event->ignore();
    FWheelAngle += event->angleDelta().y();
    // Fine wheels add up to whole notches of 120: three turns of 50 make one step and leave 30.
    // The division truncates towards zero, so turning back works alike.
    const auto [notches, rest] = std::div(FWheelAngle, QWheelEvent::DefaultDeltasPerStep);
    FWheelAngle = rest;
    if (notches != 0)
        StepByUser(notches);
}

void TGQSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const auto run = [&](const TBandHook& hook) {
        if (!hook)
            return;
        painter.save();
        hook(painter, Band());
        painter.restore();
    };
    PaintCaption(painter);
    PaintGroove(painter);
    run(OnDrawBandBack);
    PaintTicks(painter);
    run(OnBeforeDrawSliders);
    for (int index = 0; index < ThumbCount(); ++index) {
        if (index != FCurrent)
            PaintThumb(painter, index);
    }
    // Comes last to lie on top of any thumb it overlaps.
    PaintThumb(painter, FCurrent);
}

void TGQSlider::PaintCaption(QPainter& painter) const
{
    painter.save();
    if (IsUpright()) {
        // With the origin at the bottom and a quarter turn back, the text runs upwards and its
        // width is the slider's height.
        painter.translate(Band().left() - CaptionHeight(), height());
        painter.rotate(-90);
        painter.drawText(QRect(0, 0, height(), CaptionHeight()), Qt::AlignCenter, FCaption);
    } else {
        painter.drawText(QRect(1, Band().top() - CaptionHeight(), width(), CaptionHeight()), Qt::AlignLeft, FCaption);
    }
    painter.restore();
}

void TGQSlider::PaintGroove(QPainter& painter) const
{
    const QPoint start = PositionToPixel(FMinimum);
    const auto stroke = [&](QPoint end, const QBrush& brush) {
        painter.setPen(QPen(brush, 4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(start, end);
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect band = Band();
    stroke(start + (IsUpright() ? QPoint(0, -band.height()) : QPoint(band.width(), 0)),
           palette().window().color().darker(125));
    // Only a single thumb has one filled part, from the minimum to its position.
    if (ThumbCount() == 1 && isEnabled())
        stroke(PositionToPixel(Position()), palette().highlight());
    painter.restore();
}

void TGQSlider::PaintTicks(QPainter& painter) const
{
    const double count = (FMaximum - FMinimum) / FTickFrequency;
    const int length = IsUpright() ? Band().height() : Band().width();
    // A frequency of 0 makes the count infinite, or NaN for an empty range; the negated test turns
    // away both, and negative counts. Ticks closer than 3 pixels are left out altogether.
    if (!(count > 0 && count * LeastTickDistance <= length))
        return;
    const int across = ThumbBreadth / 2 + 1;
    // The small excess keeps the last tick despite rounding: 0.3 / 0.1 gives slightly less than 3.
    for (int tick = 0; tick <= count + 1e-6; ++tick) {
        const QPoint at = PositionToPixel(FMinimum + tick * FTickFrequency);
        const QRect mark = IsUpright() ? QRect(across, 0, TickRoom - 1, 1) : QRect(0, across, 1, TickRoom - 1);
        painter.fillRect(mark.translated(at), palette().window().color().darker(160));
    }
}

void TGQSlider::PaintThumb(QPainter& painter, int index) const
{
    const QSizeF level(ThumbLength - 1, ThumbBreadth - 1);
    QRectF thumb({}, IsUpright() ? level.transposed() : level);
    thumb.moveCenter(PositionToPixel(ThumbPosition(index)));

    const QColor face = palette().window().color();
    const bool focused = hasFocus() && index == FCurrent;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(focused ? palette().highlight().color() : face.darker(isEnabled() ? 200 : 140));
    painter.setBrush(isEnabled() ? FThumbs[index].Color.ToQColor() : face);
    painter.drawRoundedRect(thumb, 2.5, 2.5);
}

TGQMultiSlider::TGQMultiSlider(Qt::Orientation orientation, const std::vector<TItem>& items, QWidget* parent)
    : TGQSlider(orientation, parent)
{
    std::vector<TThumb> thumbs;
    for (const TItem& item : items)
        thumbs.push_back({item.Position, item.Color});
    // Without items the base's single default thumb remains, so index 0 stays valid.
    if (!thumbs.empty())
        SetThumbs(std::move(thumbs));
}

void TGQMultiSlider::Notify(TNotice notice, int index)
{
    switch (notice) {
    case TNotice::Change:
        emit SliderChange(index);
        break;
    case TNotice::Changing:
        emit SliderChanging(index);
        break;
    case TNotice::Changed:
        emit SliderChanged(index);
        break;
    }
    // Thumb 0 also raises the plain signals, after its indexed one.
    if (index == 0)
        TGQSlider::Notify(notice, index);
}

} // namespace zr
