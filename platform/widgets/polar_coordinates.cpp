/*
 * Lets the user set a viewing direction by two edits or by dragging a knob on a disc, and a
 * distance by a slider. `FValues` is the shared state: the controls write to it, and `KnobCenter`
 * and `ShowAngles` derive the picture and the texts from it. Edits and slider emit `OnChange` with
 * each change, whereas a drag updates the display as it goes and emits once, at the release.
 */
#include "platform/widgets/polar_coordinates.h"

#include "platform/system/numbers.h"
#include "platform/widgets/buffered_image.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/slider.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include <cmath>
#include <utility>

namespace zr {

namespace {

constexpr int ImageSize = 100;
constexpr int Center = ImageSize / 2;
constexpr int KnobRadius = 5;
// Leaves room for the knob at the rim: 45 from the centre plus its own 5 just reach the image's
// edge.
constexpr int Radius = Center - KnobRadius;
// With the slider's range of 1 to 100 the user can choose distances from 0.1 to 10.
constexpr double SliderStepsPerUnit = 10;

/// Cuts the fraction off, but lets no rounding error turn 45 into 44.
int Whole(double value)
{
    // 44.99999 becomes 45, while 44.5 still becomes 44.
    return TruncToInt(value + 1e-4);
}

template <class TWidget>
TWidget* Named(TWidget* widget, const char* name)
{
    widget->setObjectName(name);
    return widget;
}

} // namespace

TFPolarCoordinates::TFPolarCoordinates(QWidget* parent)
    : QWidget(parent), LBPhi(Named(new QLabel("Tilt:"), "LBPhi")), LBTeta(Named(new QLabel("Orient:"), "LBTeta")),
      SLDistance(Named(new TGQSlider(Qt::Vertical), "SLDistance")), EDPhi(Named(new TGQEdit, "EDPhi")),
      EDTeta(Named(new TGQEdit, "EDTeta")), Image(Named(new TGQBufferedImage, "Image"))
{
    // The controls are created without a parent; the layout built here makes them children of this
    // widget, which then owns them.
    ArrangeControls();

    Image->OnDrawBuffer = [this](QPainter& painter) { ImageDrawBuffer(painter); };
    connect(Image, &TGQImage::MouseDown, this, &TFPolarCoordinates::ImageMouseDown);
    connect(Image, &TGQImage::MouseMove, this, &TFPolarCoordinates::ImageMouseMove);
    connect(Image, &TGQImage::MouseUp, this, &TFPolarCoordinates::ImageMouseUp);

    // The member pointer tells which angle an edit writes, so both edits share one handler. The
    // value is stored before `OnChange`, so that a listener finds it in place.
    const auto bind = [this](TGQEdit* edit, int TPolarValues::*angle) {
        connect(edit, &TGQEdit::EnterValue, this, [this, edit, angle] {
            FValues.*angle = edit->GetValueInt();
            Image->Redraw();
            emit OnChange();
        });
    };
    bind(EDPhi, &TPolarValues::Tilt);
    bind(EDTeta, &TPolarValues::Orientation);
    connect(SLDistance, &TGQSlider::Changed, this, [this] {
        FValues.Distance = static_cast<float>(SLDistance->Position() / SliderStepsPerUnit);
        emit OnChange();
    });
}

void TFPolarCoordinates::ArrangeControls()
{
    Image->setFixedSize(ImageSize, ImageSize);
    Image->SetColor(clBtnFace);
    SLDistance->SetCaption("Distance");
    SLDistance->SetRange(1, 100);
    SLDistance->setFixedHeight(ImageSize);

    auto* angles = new QVBoxLayout;
    angles->setSpacing(2);
    angles->addStretch();
    for (const auto& [label, edit] : {std::pair(LBPhi, EDPhi), std::pair(LBTeta, EDTeta)}) {
        label->setTextFormat(Qt::PlainText);
        edit->SetWidthInDigits(4);
        angles->addWidget(label);
        angles->addWidget(edit);
    }
    angles->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(4);
    layout->addLayout(angles);
    layout->addWidget(Image);
    layout->addWidget(SLDistance);
    layout->addStretch();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TFPolarCoordinates::SetValues(const TPolarValues& values)
{
    FValues = values;
    // `FValues` keeps the exact distance although the slider moves in steps: 0.25 shows as step 2.
    // As a float, 0.7 lies slightly below its value, and `Whole` still makes it step 7.
    SLDistance->SetInternalPosition(Whole(values.Distance * SliderStepsPerUnit));
    ShowAngles();
}

void TFPolarCoordinates::ShowAngles()
{
    // What the user is typing stays, although a camera that turns by itself sets values all the time.
    for (const auto& [edit, angle] : {std::pair(EDPhi, FValues.Tilt), std::pair(EDTeta, FValues.Orientation)}) {
        if (!edit->isModified())
            edit->Init(angle);
    }
    Image->Redraw();
}

// Projects the direction onto the disc: tilt 0 lies on the rim and tilt 90 in the centre, with
// orientation counted anticlockwise from the right. Tilt 60 and orientation 90 give a reach of
// 22.5 and so the pixel (50, 27).
QPoint TFPolarCoordinates::KnobCenter() const
{
    const double reach = std::cos(qDegreesToRadians(FValues.Tilt)) * Radius;
    const double angle = qDegreesToRadians(FValues.Orientation);
    return {Whole(Center + std::cos(angle) * reach), Whole(Center - std::sin(angle) * reach)};
}

bool TFPolarCoordinates::IsOnKnob(QPoint pixel) const
{
    const QPoint offset = pixel - KnobCenter();
    // Tests a square, not the drawn circle: up to 4 pixels from the centre each way.
    return std::abs(offset.x()) < KnobRadius && std::abs(offset.y()) < KnobRadius;
}

void TFPolarCoordinates::ImageDrawBuffer(QPainter& painter) const
{
    const QPointF center(Center, Center);
    const QColor ink = palette().windowText().color();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 2));
    painter.setBrush(palette().base());
    painter.drawEllipse(center, Radius, Radius);
    painter.setPen(ink);
    painter.drawEllipse(center, 2, 2);
    // Drawn last, so that the knob covers the rim and the centre mark.
    painter.setBrush(isEnabled() ? QBrush(Qt::yellow) : palette().window());
    painter.drawEllipse(QPointF(KnobCenter()), KnobRadius - 0.5, KnobRadius - 0.5);
}

void TFPolarCoordinates::ImageMouseDown(QMouseEvent* event)
{
    // A press beside the knob starts no drag and does not move the knob there.
    FDragging = IsOnKnob(event->pos());
}

void TFPolarCoordinates::ImageMouseMove(QMouseEvent* event)
{
    // Ends a drag whose release never arrived, as soon as the mouse moves without a button;
    // `OnChange` is not emitted then.
    FDragging = FDragging && event->buttons() != Qt::NoButton;
    if (FDragging) {
        const int right = event->pos().x() - Center;
        const int up = Center - event->pos().y();
        // The centre itself has no direction, so it counts as 90. Straight down, `atan2` gives
        // -90, which the next line turns into 270.
        const double degrees = right == 0 && up == 0 ? 90 : qRadiansToDegrees(std::atan2(up, right));
        FValues.Orientation = Whole(degrees < 0 ? degrees + 360 : degrees);
        // Inverts the cosine in `KnobCenter`: 27 pixels from the centre give acos(0.6), or tilt
        // 53. The limit of 1 holds a pointer outside the disc at tilt 0, where `acos` would
        // otherwise give no number.
        FValues.Tilt = Whole(qRadiansToDegrees(std::acos(std::min(std::hypot(right, up) / Radius, 1.0))));
        ShowAngles();
    }
    Image->setCursor(FDragging || IsOnKnob(event->pos()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TFPolarCoordinates::ImageMouseUp()
{
    // Clears the flag while testing it, so a release without a drag emits nothing. Pressing and
    // releasing on the knob without moving it does emit.
    if (std::exchange(FDragging, false))
        emit OnChange();
}

} // namespace zr
