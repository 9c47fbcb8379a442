/*
 * Lays out, paints and finds the small buttons drawn on the chart just above its bottom margin.
 * One table describes them, and its order is the key: Rect and Hint index it by the button's
 * number, while ButtonAt and PaintButtons walk through it and ask Rect for the place. Positions
 * follow from the chart's present size on every call, so nothing needs updating after a resize,
 * but the chart must outlive the bar.
 */
#include "crosssection/ui/button_bar.h"

#include "framework/module.h"
#include "platform/widgets/chart.h"

#include <QPainter>

namespace zr::crosssection {
namespace {

using enum TChartButton;

constexpr QSize ButtonSize{15, 11};
constexpr int Edge = 5;
// One pixel stays free between neighbours.
constexpr int Pitch = ButtonSize.width() + 1;
/// The extra room between a marker's buttons and the others.
constexpr int GroupGap = 11;

struct TButton {
    TChartButton Id;
    /// Of the left edge: from the chart's left side, or if negative from its right side.
    int Offset;
    const char* Image;
    const char* Hint;
    /// Shown while `Switch` of the current line is on.
    const char* OnImage = nullptr;
    // An entry with a Switch needs an OnImage too, since PaintButtons looks that name up when the
    // switch is on.
    bool TCSLineData::*Switch = nullptr;
};

constexpr int FromLeft(int place)
{
    return Edge + place * Pitch;
}

// Place 0 gives -5 - 15 = -20: the button starts 20 pixels from the right side and leaves 5 free.
constexpr int FromRight(int place)
{
    return -FromLeft(place) - ButtonSize.width();
}

/// In the order of `TChartButton`.
constexpr TButton Buttons[] = {
    {MarkerAToStart, FromLeft(0), "to_start", "Marker a to the start"},
    {MarkerALeft, FromLeft(1), "left", "Marker a one sample left (Left)"},
    {LabelAtA, FromLeft(2), "label", "Add a label at marker a"},
    {MarkerARight, FromLeft(3), "right", "Marker a one sample right (Right)"},
    {LineSelector, FromLeft(4) + GroupGap, "line_selector", "Previous or next line (Ctrl+Down, Ctrl+Up)"},
    {MirrorX, FromRight(5) - GroupGap, "mirror_x", "Mirror left to right", "mirror_x_on", &TCSLineData::MirrorX},
    {MirrorY, FromRight(4) - GroupGap, "mirror_y", "Mirror top to bottom", "mirror_y_on", &TCSLineData::MirrorY},
    {MarkerBLeft, FromRight(3), "left", "Marker b one sample left (Down)"},
    {LabelAtB, FromRight(2), "label", "Add a label at marker b"},
    {MarkerBRight, FromRight(1), "right", "Marker b one sample right (Up)"},
    {MarkerBToEnd, FromRight(0), "to_end", "Marker b to the end"},
};

} // namespace

TButtonBar::TButtonBar(const TGQChart& chart) : FChart(chart)
{
    for (const TButton& button : Buttons) {
        for (const char* image : {button.Image, button.OnImage}) {
            // OnImage is null for buttons without a switch. Names used twice, such as "left",
            // share one entry.
            if (image)
                ILBtn[image] = ModuleIcon(image);
        }
    }
}

QRect TButtonBar::Rect(TChartButton button) const
{
    const int offset = Buttons[static_cast<int>(button)].Offset;
    // With a height of 300 and a bottom margin of 60 the top is 300 - 60 - 11 - 2 = 227.
    const int top = FChart.height() - FChart.Margins().bottom() - ButtonSize.height() - 2;
    return {{offset < 0 ? FChart.width() + offset : offset, top}, ButtonSize};
}

std::optional<TChartButton> TButtonBar::ButtonAt(QPoint pixel) const
{
    // A pixel in a gap between buttons belongs to none of them.
    for (const TButton& button : Buttons) {
        if (Rect(button.Id).contains(pixel))
            return button.Id;
    }
    return std::nullopt;
}

QString TButtonBar::Hint(TChartButton button)
{
    return Buttons[static_cast<int>(button)].Hint;
}

void TButtonBar::PaintButtons(QPainter& painter, const TCSLineData* current) const
{
    for (const TButton& button : Buttons) {
        // Without a current line the plain images are drawn.
        const bool on = current && button.Switch && current->*button.Switch;
        // The drawings are squares with the button in their middle.
        const int spare = (ButtonSize.width() - ButtonSize.height()) / 2;
        // Two more pixels above and below turn 15 by 11 into 15 by 15; the lower two fill the gap
        // that Rect leaves above the margin.
        const QRect square = Rect(button.Id).adjusted(0, -spare, 0, spare);
        ILBtn.at(on ? button.OnImage : button.Image).paint(&painter, square);
    }
}

} // namespace zr::crosssection
