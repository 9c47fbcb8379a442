/*
 * Shows one profile window's lines, axes, path nodes and table columns, and passes the user's
 * edits back to it. `AttachToForm` picks the window and connects its two signals: `LinesChanged`
 * refreshes the line editor and the column lists, `CurvesChanged` the axes and the nodes.
 * Everything hangs on `FWindow`, which is either null or a window that had a current line when it
 * was attached. It is a bare pointer, so null must be attached before that window is destroyed.
 */
#include "crosssection/ui/properties_page.h"

#include "crosssection/ui/cross_section.h"
#include "platform/data/matrix_data.h"
#include "platform/system/ansi_text.h"
#include "platform/widgets/link_label.h"
#include "platform/widgets/nodes_grid.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace zr::crosssection {

TFCSProperties::TFCSProperties(TCSDefaults& defaults) : FDefaults(defaults)
{
    setObjectName("FCSProperties");
    CreateNodesGroup();
    CreateColumnsGroup();
    LBSetAsDefault = FCaptions.Make<TGQLinkLabel>("LBSetAsDefault", 31, "Set as default");
    connect(LBSetAsDefault, &QAbstractButton::clicked, this, &TFCSProperties::LBSetAsDefaultClick);

    auto* layout = CompactLayout<QVBoxLayout>(this);
    for (QWidget* group : {FLineEditor.Group(), FAxesEditor.Group(), GBNodes, GBSelColumns})
        layout->addWidget(group);
    layout->addWidget(LBSetAsDefault, 0, Qt::AlignRight);
    layout->addStretch(1);
    // The nodes belong to matrix profiles and the columns to table profiles. The two groups share
    // this place, and `AttachToForm` swaps them to suit the window.
    GBSelColumns->hide();
    ShowLines();
    ShowCurves();
}

void TFCSProperties::CreateNodesGroup()
{
    GBNodes = FCaptions.Make<QGroupBox>("GBNodes", 29, "NODES");
    auto* showNodes = FCaptions.Make<QPushButton>("SBShowNodes", 30, "Show selection nodes");
    SGNodes = Named<TNodesGrid>("SGNodes");
    const auto apply = [this] {
        // The button and the grid share this handler, which does nothing while no window is
        // attached.
        if (FWindow)
            FWindow->ApplySelectionNodes(SGNodes->Nodes());
    };
    connect(showNodes, &QPushButton::clicked, this, apply);
    connect(SGNodes, &TNodesGrid::NodesEdited, this, apply);

    auto* layout = CompactLayout<QVBoxLayout>(GBNodes);
    layout->addWidget(showNodes);
    layout->addWidget(SGNodes);
}

void TFCSProperties::CreateColumnsGroup()
{
    GBSelColumns = FCaptions.Make<QGroupBox>("GBSelColumns", 46, "Select columns");
    CBHorizAxis = NarrowComboBox("CBHorizAxis");
    CBVertAxis = NarrowComboBox("CBVertAxis");
    // `activated` comes only from a choice by the user. The refilling in `ShowColumns` therefore
    // does not end up in `ChooseColumn` and start a rebuild.
    connect(CBHorizAxis, &QComboBox::activated, this, [this](int index) { ChooseColumn(DistanceColumn, index); });
    connect(CBVertAxis, &QComboBox::activated, this, [this](int index) { ChooseColumn(ValueColumn, index); });

    auto* layout = CompactLayout<QFormLayout>(GBSelColumns);
    layout->addRow(FCaptions.Make<QLabel>("LBHorizAxis", 47, "Horizontal axis"), CBHorizAxis);
    layout->addRow(FCaptions.Make<QLabel>("LBVertAxis", 48, "Vertical axis"), CBVertAxis);
}

void TFCSProperties::Localize()
{
    FCaptions.Localize();
    ShowLines();
}

void TFCSProperties::AttachToForm(TFCrossSection* window)
{
    if (window == FWindow)
        return;
    // The old window has to be disconnected while `FWindow` still points to it; otherwise its
    // later changes would keep refreshing a page that shows another window.
    if (FWindow)
        FWindow->disconnect(this);
    // A window without a current line counts as no window, so that the methods below can
    // dereference the current line after testing `FWindow` alone.
    FWindow = window && window->Profile().GetCurrentLine() ? window : nullptr;
    if (FWindow) {
        connect(FWindow, &TFCrossSection::LinesChanged, this, &TFCSProperties::ShowLines);
        connect(FWindow, &TFCrossSection::CurvesChanged, this, &TFCSProperties::ShowCurves);
        GBNodes->setVisible(FWindow->Profile().IsMatrix());
        GBSelColumns->setVisible(!FWindow->Profile().IsMatrix());
    }
    ShowLines();
    ShowCurves();
}

void TFCSProperties::ShowLines()
{
    FLineEditor.ShowWindow(FWindow);
    ShowColumns();
    LBSetAsDefault->setEnabled(FWindow != nullptr);
}

void TFCSProperties::ShowCurves()
{
    FAxesEditor.ShowWindow(FWindow);
    ShowSelectionNodes();
}

void TFCSProperties::ShowSelectionNodes()
{
    GBNodes->setEnabled(FWindow != nullptr);
    // Tables have no nodes on a path, so the grid is emptied rather than left with those of the
    // previous window.
    if (!FWindow || !FWindow->Profile().IsMatrix()) {
        SGNodes->ShowNodes({}, {});
        return;
    }
    TNodeAxes axes{.Info = TPZRMatrixData(FWindow->SourceField())->GetSPMMatrixMinInfo(),
                   .RowsFromTop = FWindow->RowsFromTop()};
    const QString& shownUnit = FWindow->Profile().Axis(BottomAxisIndex).Display.Unit;
    const auto convert = [&shownUnit](const TSPMAxisInfo& axis, double& factor, QString& unit) {
        // The nodes are shown in the unit of the chart's bottom axis where the matrix axis
        // converts to it. Otherwise the factor is 1 and the axis keeps its own unit. X and Y are
        // decided separately, so the two may differ.
        const std::optional<double> toShown = UnitFactor(FixedText(axis.Unit), shownUnit);
        factor = toShown.value_or(1);
        unit = toShown ? shownUnit : FixedText(axis.Unit);
    };
    convert(axes.Info.X, axes.FactorX, axes.UnitX);
    convert(axes.Info.Y, axes.FactorY, axes.UnitY);
    SGNodes->ShowNodes(FWindow->Profile().Path().Nodes, axes);
}

void TFCSProperties::ShowColumns()
{
    GBSelColumns->setEnabled(FWindow != nullptr);
    CBHorizAxis->clear();
    CBVertAxis->clear();
    if (!FWindow)
        return;
    const TCSLineData& line = *FWindow->Profile().GetCurrentLine();
    const TPTableData source(line.SourceField);
    QStringList names;
    for (int column = 0; column < source.GetNumColumns(); ++column)
        names << FixedText(source.GetColumnInfo(column)->Name);
    CBHorizAxis->addItems(names);
    // The lists must be filled first, since an index into an empty combo box selects nothing.
    CBHorizAxis->setCurrentIndex(line.Columns.X);
    CBVertAxis->addItems(names);
    CBVertAxis->setCurrentIndex(line.Columns.Y);
}

void TFCSProperties::ChooseColumn(TLineColumn column, int sourceColumn)
{
    // No null check is needed, because `ShowColumns` disables the group while there is no window,
    // and a disabled list cannot be activated.
    TCSLineData& line = *FWindow->Profile().GetCurrentLine();
    // Picking the column already in use takes no new data, but the profiles are rebuilt in both
    // cases.
    if (sourceColumn != (column == DistanceColumn ? line.Columns.X : line.Columns.Y))
        line.TakeSourceColumn(column, sourceColumn);
    FWindow->RebuildProfiles();
}

void TFCSProperties::LBSetAsDefaultClick()
{
    // The link can be clicked only while a window is attached, as `ShowLines` disables it
    // otherwise.
    FDefaults.Line = *FWindow->Profile().GetCurrentLine();
    FDefaults.Graph = FWindow->GraphSettings();
    FDefaults.Store(ModuleKey);
}

} // namespace zr::crosssection
