#pragma once

#include <QWidget>

class QLabel;

namespace zr {

class TGQBufferedImage;
class TGQEdit;
class TGQSlider;

/// A direction and a distance, as of a light or a camera.
struct TPolarValues {
    int Tilt = 0;        ///< degrees above the plane: 0 on the picker's rim, 90 at its centre
    int Orientation = 0; ///< degrees counter-clockwise from the right
    float Distance = 0;

    constexpr bool operator==(const TPolarValues&) const = default;
};

/// Picks a direction by a knob in a circle or by two edits, and a distance by a slider in tenths.
/// Typed angles are not limited. With `SLDistance` hidden the distance is only carried.
class TFPolarCoordinates : public QWidget {
    Q_OBJECT

public:
    explicit TFPolarCoordinates(QWidget* parent = nullptr);

    /// Raises nothing.
    void SetValues(const TPolarValues& values);
    TPolarValues GetValues() const { return FValues; }

    // Public so that the owner can translate or hide them.
    QLabel* const LBPhi;         ///< "Tilt:"
    QLabel* const LBTeta;        ///< "Orient:"
    TGQSlider* const SLDistance; ///< "Distance", 1 to 100

signals:
    /// The user let go of the knob or the slider, or entered an angle.
    void OnChange();

private:
    void ArrangeControls();
    void ShowAngles();
    QPoint KnobCenter() const;
    bool IsOnKnob(QPoint pixel) const;
    void ImageDrawBuffer(QPainter& painter) const;
    void ImageMouseDown(QMouseEvent* event);
    void ImageMouseMove(QMouseEvent* event);
    void ImageMouseUp();

    TGQEdit* const EDPhi;
    TGQEdit* const EDTeta;
    TGQBufferedImage* const Image;
    TPolarValues FValues;
    bool FDragging = false;
};

} // namespace zr
