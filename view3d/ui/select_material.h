#pragma once

#include "api/types.h"

#include <QWidget>

#include <array>

class QListWidget;

namespace zr {
class TGQColorButton;
class TGQSlider;
} // namespace zr

namespace zr::view3d {

/// Edits the four colours of a material or a light: the one that is chosen in a list, by sliders or in a dialog.
class TFSelectMaterial : public QWidget {
    Q_OBJECT

public:
    /// Ambient, diffuse, specular and a fourth, which is called `lastRow`.
    using TColors = std::array<TColor, 4>;

    explicit TFSelectMaterial(const QString& lastRow, QWidget* parent = nullptr);

    const TColors& Colors() const { return FColors; }
    /// Raises nothing.
    void SetColors(const TColors& colors);
    /// Gives both lists the wider one's width, so that the sliders of the two frames line up.
    static void ShareListWidth(TFSelectMaterial& one, TFSelectMaterial& other);

signals:
    void OnChange();

private:
    TColor& ChosenColor();
    void ChangeColor(TColor color);
    void Refresh();

    QListWidget* const LB;
    TGQSlider* const SLRed;
    TGQSlider* const SLGreen;
    TGQSlider* const SLBlue;
    TGQColorButton* const GQColorButton;
    TColors FColors;
};

} // namespace zr::view3d
