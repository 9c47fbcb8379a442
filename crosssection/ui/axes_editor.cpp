/*
 * Connects the axis and legend controls of the properties page with the settings of one profile
 * window at a time. ShowWindow copies the settings into the controls; Apply goes the other way,
 * rewrites them as a whole and tells the window to use them. Both go by axis index, which has to
 * mean the same axis in the rows, the settings and the chart. Without a window the group is
 * disabled and Apply does nothing.
 */
#include "crosssection/ui/axes_editor.h"

#include "crosssection/ui/cross_section.h"
#include "platform/widgets/edit.h"

#include <QCheckBox>
#include <QGridLayout>

namespace zr::crosssection {
namespace {

struct TCaption {
    int Text;
    const char* BuiltIn;
};

// The order has to match grid columns 1 to 4, where the constructor puts the controls of a row.
constexpr TCaption ColumnCaptions[] = {{21, "Min"}, {22, "Max"}, {19, "Grid"}, {20, "Auto"}};
// The first letter of BuiltIn also ends the control names, as in "edAxisMaxB" for "Bottom", so a
// new word here can rename controls.
constexpr TCaption RowCaptions[AxisCount] = {{23, "Left"}, {24, "Right"}, {25, "Bottom"}};

} // namespace

TAxesEditor::TAxesEditor(TCaptions& captions)
    : GBAxes(captions.Make<QGroupBox>("GBAxes", 17, "AXES")),
      CBShowLegend(captions.Make<QCheckBox>("CBShowLegend", 18, "Show legend"))
{
    auto* grid = CompactLayout<QGridLayout>(GBAxes);
    grid->addWidget(CBShowLegend, 0, 0, 1, -1);
    connect(CBShowLegend, &QCheckBox::clicked, this, &TAxesEditor::Apply);
    for (int column = 1; const auto& [text, builtIn] : ColumnCaptions)
        grid->addWidget(captions.Make<QLabel>({}, text, builtIn), 1, column++, Qt::AlignCenter);

    for (int axis = 0; axis < AxisCount; ++axis) {
        // Row 0 holds the legend box and row 1 the column captions.
        const int row = axis + 2;
        // The controls' names end in L, R or B.
        const QChar letter = QLatin1Char(*RowCaptions[axis].BuiltIn);
        const auto addEdit = [&](const QString& name, int column) {
            auto* edit = Named<TGQEdit>(name + letter, TGQEdit::TKind::Float);
            edit->SetWidthInDigits(4);
            connect(edit, &TGQEdit::EnterValue, this, &TAxesEditor::Apply);
            grid->addWidget(edit, row, column);
            grid->setColumnStretch(column, 1);
            return edit;
        };
        const auto addBox = [&](const QString& name, int column) {
            auto* box = Named<QCheckBox>(name + letter);
            connect(box, &QCheckBox::clicked, this, &TAxesEditor::Apply);
            grid->addWidget(box, row, column, Qt::AlignCenter);
            return box;
        };
        grid->addWidget(captions.Make<QLabel>({}, RowCaptions[axis].Text, RowCaptions[axis].BuiltIn), row, 0);
        FRows[axis] = {addEdit("edAxisMin", 1), addEdit("edAxisMax", 2), addBox("chbAxisGrid", 3),
                       addBox("chbAxisAutoScale", 4)};
        // Has to come after addBox, which connected Apply to the same signal, because Qt calls
        // slots in the order of connection. The other way round, ShowWindow would reset the box
        // from the old settings before Apply had read it.
        connect(FRows[axis].AutoScale, &QCheckBox::clicked, this, [this] { ShowWindow(FWindow); });
    }
}

void TAxesEditor::ShowWindow(TFCrossSection* window)
{
    FWindow = window;
    GBAxes->setEnabled(window != nullptr);
    if (!window)
        return;

    TCSGraphSettings& settings = window->GraphSettings();
    // Setting a box from code does not emit `clicked`, so filling the controls does not call
    // Apply.
    CBShowLegend->setChecked(settings.ShowLegend);
    for (int index = 0; index < AxisCount; ++index) {
        TCSAxisSettings& axis = settings.Axes[index];
        if (axis.AutoScale) {
            axis.Min = window->Chart().Axis(index).Minimum();
            axis.Max = window->Chart().Axis(index).Maximum();
        }
        FRows[index].Min->Init(axis.Min);
        FRows[index].Max->Init(axis.Max);
        FRows[index].Grid->setChecked(axis.ShowGrid);
        FRows[index].AutoScale->setChecked(axis.AutoScale);
    }
}

void TAxesEditor::Apply()
{
    if (!FWindow)
        return;
    TCSGraphSettings& settings = FWindow->GraphSettings();
    settings.ShowLegend = CBShowLegend->isChecked();
    std::ranges::transform(FRows, settings.Axes.begin(), [](const TAxisRow& row) {
        // The values go by position and must follow the member order of TCSAxisSettings.
        return TCSAxisSettings{row.Grid->isChecked(), row.AutoScale->isChecked(), row.Min->GetValue(),
                               row.Max->GetValue()};
    });
    FWindow->ApplyAxesSettings();
}

} // namespace zr::crosssection
