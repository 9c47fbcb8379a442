/*
 * Lists the current view's service layers in a table, one row a layer, with check marks for shown
 * and active. Data flows one way: UpdateLayers writes the rows from the data set and the selection
 * model at each ViewChanged, and clicks never touch the marks but go to TCmdSL. A row holds no
 * pointer to its layer; LayerAt finds the layer again by the name in the first column.
 */
#include "view2d/ui/layers_group.h"

#include "platform/widgets/dialogs.h"
#include "platform/widgets/named.h"
#include "view2d/ui/layers_command.h"
#include "view2d/ui/view_window.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QTableWidget>

namespace zr::view2d {

namespace {

QToolButton* IconButton(const char* name, const char* icon)
{
    auto* button = Named<QToolButton>(name);
    button->setIcon(ModuleIcon(icon));
    button->setAutoRaise(true);
    return button;
}

} // namespace

TLayersGroup::TLayersGroup(TViewHub& hub, TCmdSL& command)
    : FHub(hub), FCommand(command), sgrLayers(Named<QTableWidget>("sgrLayers", 0, ColumnCount)),
      sbtLayersAdd(IconButton("sbtLayersAdd", "RC_LAYERADD")), sbtLayersDel(IconButton("sbtLayersDel", "RC_LAYERDEL")),
      sbtLayersDelAll(IconButton("sbtLayersDelAll", "RC_LAYERDELALL"))
{
    ArrangeControls();
    connect(&hub, &TViewHub::ViewChanged, this, &TLayersGroup::UpdateLayers);
    connect(sgrLayers, &QTableWidget::cellClicked, this, &TLayersGroup::CellClick);
    connect(sgrLayers, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int column) { CellClick(row, column == Name ? Active : column); });
    connect(sbtLayersAdd, &QToolButton::clicked, this, [this] { FCommand.NewLayer(); });
    connect(sbtLayersDel, &QToolButton::clicked, this, &TLayersGroup::DeleteClick);
    connect(sbtLayersDelAll, &QToolButton::clicked, this, &TLayersGroup::DeleteAllClick);
}

void TLayersGroup::ArrangeControls()
{
    sgrLayers->setSelectionMode(QAbstractItemView::SingleSelection);
    sgrLayers->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgrLayers->setTabKeyNavigation(false);
    sgrLayers->setWordWrap(false);
    // The height hint is ignored so that a long list scrolls instead of stretching the page; the
    // minimum below keeps about six lines of text in height.
    sgrLayers->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    sgrLayers->setMinimumHeight(6 * fontMetrics().height());
    sgrLayers->verticalHeader()->hide();
    sgrLayers->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    QHeaderView* header = sgrLayers->horizontalHeader();
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for all sections, which would otherwise set this column back to
    // ResizeToContents.
    header->setSectionResizeMode(Name, QHeaderView::Stretch);

    auto* buttons = new QVBoxLayout;
    for (QToolButton* button : {sbtLayersAdd, sbtLayersDel, sbtLayersDelAll})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    layout->addWidget(sgrLayers);
    layout->addLayout(buttons);
}

// The constructor does not call this, so the title, the column headers and the hints are missing
// until the owner does.
void TLayersGroup::Localize()
{
    setTitle(ModuleText(45, "LAYERS"));
    // The order of the labels must match TColumn.
    sgrLayers->setHorizontalHeaderLabels({ModuleText(42, "Layer"), ModuleText(43, "Vis"), ModuleText(44, "Act")});
    SetHint(sbtLayersAdd, ModuleText(37));
    SetHint(sbtLayersDel, ModuleText(38));
    SetHint(sbtLayersDelAll, ModuleText(39));
}

void TLayersGroup::UpdateLayers()
{
    TFView2D* view = FHub.View();
    const auto layers = view ? TPServiceLayer::GetServiceLayerList(view->DataSet()) : std::vector<TServiceLayerEntry>();
    const auto cell = [this](int row, TColumn column) {
        if (!sgrLayers->item(row, column)) {
            sgrLayers->setItem(row, column, new QTableWidgetItem);
            // Without ItemIsUserCheckable Qt does not flip a mark by itself, so in CellClick the
            // mark still tells the state before the click. Leaving out ItemIsEditable protects the
            // name, by which LayerAt finds the layer.
            sgrLayers->item(row, column)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        }
        return sgrLayers->item(row, column);
    };
    sgrLayers->setRowCount(static_cast<int>(layers.size()));
    // Without a view the list is empty and the table has no rows, so the loop body never meets a
    // null view.
    for (int row = 0; row < sgrLayers->rowCount(); ++row) {
        const TSelectionModel& model = view->Selection().Model();
        const bool active = layers[row].Field == model.ActiveLayer();
        cell(row, Name)->setText(layers[row].FullName);
        cell(row, Shown)->setCheckState(model.IsShown(layers[row].Field) ? Qt::Checked : Qt::Unchecked);
        cell(row, Active)->setCheckState(active ? Qt::Checked : Qt::Unchecked);
    }
    // The delete button works on the current row, so one is chosen when there is none, as after
    // the table was empty.
    if (sgrLayers->currentRow() < 0 && !layers.empty())
        sgrLayers->setCurrentCell(0, Name);
    // The add button is left out: with no layers yet, it is the way to get the first.
    for (QWidget* control : std::initializer_list<QWidget*>{sgrLayers, sbtLayersDel, sbtLayersDelAll})
        control->setEnabled(!layers.empty());
}

IZRDataField* TLayersGroup::LayerAt(int row) const
{
    // The item is null for row -1, which currentRow returns when no cell is current.
    const QTableWidgetItem* name = sgrLayers->item(row, Name);
    return name && FHub.View() ? TPServiceLayer(FHub.View()->DataSet(), name->text()).GetField() : nullptr;
}

void TLayersGroup::CellClick(int row, int column)
{
    // An unchecked mark asks to show the layer, a checked one to hide it. A click on the name only
    // selects the row.
    if (column == Shown)
        FCommand.ShowLayer(LayerAt(row), sgrLayers->item(row, Shown)->checkState() == Qt::Unchecked);
    else if (column == Active)
        FCommand.ActivateLayer(LayerAt(row));
}

void TLayersGroup::DeleteClick()
{
    const TPServiceLayer layer(LayerAt(sgrLayers->currentRow()));
    if (!layer)
        return;
    QString question = ModuleText(40);
    // The name goes between the two adjacent quotes: in "Delete ''?" they start at 7, so "Mask" is
    // inserted at 8 and gives "Delete 'Mask'?". A text without such a pair is shown as it is.
    if (const qsizetype quotes = question.indexOf("''"); quotes >= 0)
        question.insert(quotes + 1, layer.ServiceLayerFullName());
    if (Confirm(question, sbtLayersDel->toolTip()))
        FCommand.DeleteLayer(layer.GetField());
}

void TLayersGroup::DeleteAllClick()
{
    // A scan that ends while the question is up makes its own view the current one.
    const TFView2D* view = FHub.View();
    // The current view is read again only after the dialog closes, as && runs left to right. The
    // old pointer is just compared, never followed, so it may point to a view that is gone.
    if (Confirm(ModuleText(41), sbtLayersDelAll->toolTip()) && FHub.View() == view)
        FCommand.DeleteAllLayers();
}

} // namespace zr::view2d
