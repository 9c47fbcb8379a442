/*
 * Keeps four colours and shows the one chosen in the list on three sliders and a colour button. An
 * edit in either place goes through ChangeColor, which stores the colour, refreshes the controls
 * and then emits OnChange; choosing a row or calling SetColors only refreshes. The row number is
 * the index into the array, so the order of the list is the order of the colours.
 */
#include "view3d/ui/select_material.h"

#include "platform/widgets/color_button.h"
#include "platform/widgets/named.h"
#include "platform/widgets/slider.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

#include <algorithm>

namespace zr::view3d {

TFSelectMaterial::TFSelectMaterial(const QString& lastRow, QWidget* parent)
    : QWidget(parent), LB(Named<QListWidget>("LB")), SLRed(Named<TGQSlider>("SLRed")),
      SLGreen(Named<TGQSlider>("SLGreen")), SLBlue(Named<TGQSlider>("SLBlue")),
      GQColorButton(Named<TGQColorButton>("GQColorButton"))
{
    LB->addItems({"Ambient", "Diffuse", "Specular", lastRow});
    LB->setCurrentRow(0);
    LB->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LB->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int frame = 2 * LB->frameWidth() + 4;
    LB->setFixedSize(LB->sizeHintForColumn(0) + frame, LB->sizeHintForRow(0) * LB->count() + frame);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(1);
    layout->addWidget(LB, 0, 0, 4, 1);
    int row = 0;
    for (const auto& [slider, caption] : {std::pair(SLRed, "R"), std::pair(SLGreen, "G"), std::pair(SLBlue, "B")}) {
        slider->SetRange(0, 255);
        layout->addWidget(new QLabel(caption), row, 1);
        layout->addWidget(slider, row++, 2);
        // A move of one slider reads all three, so they must already show the chosen colour;
        // Refresh sees to that whenever the row or the colour changes.
        connect(slider, &TGQSlider::Changed, this, [this] {
            ChangeColor({SLRed->PositionInt(), SLGreen->PositionInt(), SLBlue->PositionInt()});
        });
    }
    layout->addWidget(GQColorButton, row, 2, Qt::AlignRight);
    layout->setColumnStretch(2, 1);

    // Connected after row 0 was set, so the constructor itself does not refresh.
    connect(LB, &QListWidget::currentRowChanged, this, &TFSelectMaterial::Refresh);
    connect(GQColorButton, &TGQColorButton::Change, this, [this] { ChangeColor(GQColorButton->Color()); });
}

void TFSelectMaterial::ShareListWidth(TFSelectMaterial& one, TFSelectMaterial& other)
{
    const int width = std::max(one.LB->width(), other.LB->width());
    one.LB->setFixedWidth(width);
    other.LB->setFixedWidth(width);
}

void TFSelectMaterial::SetColors(const TColors& colors)
{
    FColors = colors;
    Refresh();
}

TColor& TFSelectMaterial::ChosenColor()
{
    // The list reports row -1 when none is current; that counts as the first colour.
    return FColors[std::max(LB->currentRow(), 0)];
}

void TFSelectMaterial::ChangeColor(TColor color)
{
    // Stored before the signal, so that a listener that calls Colors() gets the new value.
    ChosenColor() = color;
    Refresh();
    emit OnChange();
}

void TFSelectMaterial::Refresh()
{
    const TColor color = ChosenColor();
    SLRed->SetInternalPosition(color.Red());
    SLGreen->SetInternalPosition(color.Green());
    SLBlue->SetInternalPosition(color.Blue());
    GQColorButton->SetColor(color);
}

} // namespace zr::view3d
