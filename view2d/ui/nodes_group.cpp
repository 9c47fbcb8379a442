/*
 * Lists the current view's selection nodes in an editable grid and carries selections over the
 * clipboard. View changes and drags refill the grid through `UpdateNodes`, while edits return to
 * the view's selection through `NodesEdited`. A copied island or isoline is just its seed and its
 * high or low side, so pasting selects the region afresh in whatever field is then shown.
 */
#include "view2d/ui/nodes_group.h"

#include "framework/module.h"
#include "platform/system/numbers.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/link_label.h"
#include "platform/widgets/named.h"
#include "platform/widgets/nodes_grid.h"
#include "view2d/core/selection_block.h"
#include "view2d/ui/view_window.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>

namespace zr::view2d {

namespace {

TSelectionBlock BlockOf(const TViewSelection& selection)
{
    // Serves both region records, which share `Seed` and `High`. Multiplying by 1.0 makes the
    // coordinates doubles, as braces accept no narrowing from integers.
    const auto seeded = [&selection](const auto& record) {
        return TSelectionBlock{selection.Kind(), {{1.0 * record.Seed.X, 1.0 * record.Seed.Y}}, record.High};
    };
    if (IsIsland(selection.Kind()))
        return seeded(selection.Model().Islands());
    if (IsIsoline(selection.Kind()))
        return seeded(selection.Model().Isolines());
    return {selection.Kind(), selection.GetSelection()};
}

} // namespace

TNodesGroup::TNodesGroup(TViewHub& hub)
    : FHub(hub), LBSelection(Named<QLabel>("LBSelection")), SGNodes(Named<TNodesGrid>("SGNodes")),
      LBNodesClear(Named<TGQLinkLabel>("LBNodesClear")), LBCopyTable(Named<TGQLinkLabel>("LBCopyTable")),
      LBPasteTable(Named<TGQLinkLabel>("LBPasteTable"))
{
    LBSelection->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // With its width hint ignored, a long kind name is cut off instead of widening the page.
    LBSelection->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    SGNodes->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    layout->addWidget(LBNodesClear, 0, 0);
    layout->addWidget(LBSelection, 0, 1);
    layout->addWidget(SGNodes, 1, 0, 1, 2);
    layout->addWidget(LBCopyTable, 2, 0, 1, 2, Qt::AlignLeft);
    layout->addWidget(LBPasteTable, 3, 0, 1, 2, Qt::AlignLeft);
    layout->setColumnStretch(1, 1);

    connect(&hub, &TViewHub::ViewChanged, this, &TNodesGroup::UpdateNodes);
    connect(&hub, &TViewHub::SelectionDragged, this, &TNodesGroup::UpdateNodes);
    connect(SGNodes, &TNodesGrid::NodesEdited, this, &TNodesGroup::NodesEdited);
    connect(LBNodesClear, &TGQLinkLabel::clicked, this, &TNodesGroup::LBNodesClearClick);
    connect(LBCopyTable, &TGQLinkLabel::clicked, this, &TNodesGroup::LBCopyTableClick);
    connect(LBPasteTable, &TGQLinkLabel::clicked, this, &TNodesGroup::LBPasteTableClick);
}

void TNodesGroup::Localize()
{
    setTitle(ModuleText(23, "NODES"));
    LBNodesClear->setText(ModuleText(24, "Clear"));
    LBCopyTable->setText(ModuleText(25, "Copy selection to clipboard"));
    LBPasteTable->setText(ModuleText(29, "Paste selection from clipboard"));
    UpdateNodes();
}

void TNodesGroup::UpdateNodes()
{
    TFView2D* view = FHub.View();
    const TSelectionType kind = view ? view->Selection().Kind() : TSelectionType::None;
    LBSelection->setText(SelectionKindName(kind));
    if (!view) {
        SGNodes->ShowNodes({}, {});
    } else if (kind < TSelectionType::LineX) {
        const TShownMatrix& matrix = view->Matrix();
        SGNodes->ShowNodes(view->Selection().GetSelection(),
                           {matrix.Info(), matrix.X().Factor, matrix.Y().Factor, matrix.X().Unit, matrix.Y().Unit,
                            view->Options().LeftTopAxis});
    }
    // Kinds from `LineX` on in the enumeration, which are the whole lines and the regions, are not
    // edited as a node table.
    SGNodes->setEnabled(kind < TSelectionType::LineX && !SGNodes->Nodes().empty());
}

void TNodesGroup::NodesEdited()
{
    if (!FHub.View())
        return;
    TViewSelection& selection = FHub.View()->Selection();
    // The model still holds the nodes from before the edit, and comparing with them tells which
    // end row was changed.
    const TSelPoints stored = selection.Model().LoadSelection();
    TSelPoints nodes = SGNodes->Nodes();
    // The first and the last row of a closed curve are one node.
    if (!stored.empty() && nodes.size() == stored.size() + 1) {
        // With A, B, C stored, the grid holds A, B, C, A. If the last row became D, it differs
        // from the stored A and overwrites the first, which gives D, B, C. If the first row became
        // D, the last is still A and is dropped, with the same result.
        if (nodes.back() != stored.front())
            nodes.front() = nodes.back();
        nodes.pop_back();
    }
    selection.SetSelection(std::move(nodes));
}

// Takes the view unchecked, as does copying: the settings page around this group is disabled while
// there is no view.
void TNodesGroup::LBNodesClearClick()
{
    // A kind with a fixed number of nodes cannot be empty: it would become a selection at the first sample, on
    // which the next command would run. So it gives way to none, and a command runs on the whole field.
    FHub.View()->Selection().Change([](TSelectionModel& model) {
        // Whether the kind can be empty is found by trying: nodes that are read back after storing
        // none mean that it cannot. The second store then runs under the kind that was settled on.
        model.StoreSelection({});
        if (!model.LoadSelection().empty())
            model.SetKind(TSelectionType::None);
        model.StoreSelection({});
        model.ClearRegions();
    });
}

void TNodesGroup::LBCopyTableClick()
{
    const std::optional<QByteArray> bytes = WriteSelectionBlock(BlockOf(FHub.View()->Selection()));
    if (!bytes) {
        ShowWarning(ModuleText(46, "The selection is too large for the clipboard, and was not copied."));
        return;
    }
    // The clipboard takes ownership of `data`, so it is not deleted here. After the early return
    // above, the clipboard keeps its former content.
    auto* data = new QMimeData;
    data->setData(SelectionClipboardFormat, *bytes);
    QGuiApplication::clipboard()->setMimeData(data);
}

void TNodesGroup::LBPasteTableClick()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const auto block = ReadSelectionBlock(data ? data->data(SelectionClipboardFormat) : QByteArray());
    TFView2D* view = FHub.View();
    // Clipboard content that does not read as a selection block is passed over without a message.
    if (!block || !view)
        return;
    if (!IsRegion(block->Kind)) {
        // The kind is set first, so that the nodes are stored under it.
        view->Selection().SetSelectionType(block->Kind);
        view->Selection().SetSelection(block->Nodes);
        return;
    }
    // The block may come from a field of another size. A seed outside the current matrix changes
    // nothing, not even the kind.
    const TPoint seed{TruncToInt(block->Nodes[0].x), TruncToInt(block->Nodes[0].y)};
    if (TRect::OfSize(view->Matrix().Nx(), view->Matrix().Ny()).Contains(seed.X, seed.Y)) {
        view->Selection().SetSelectionType(block->Kind);
        view->Selection().Change(&TSelectionModel::SelectRegions, seed, block->High);
    }
}

} // namespace zr::view2d
