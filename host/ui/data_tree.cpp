/*
 * Keeps a tree of groups, data sets and fields in step with the open data. Signals from the core
 * and the view only mark rows or the selection as stale and start one shared timer; `Refresh` then
 * lists the rows, restores the selection and draws previews, in that order. Maps from fields, data
 * sets and groups to their items serve as the index in both directions. While the code itself
 * changes the tree, `FUpdating` keeps `Choose` from reporting the change as the user's choice.
 */
#include "host/ui/data_tree.h"

#include "host/core/core.h"
#include "host/ui/host_icon.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextDocument>

namespace zr::host {

namespace {

constexpr int PreviewSize = 32;
constexpr int SymbolSize = 16;
constexpr int EditDelayMs = 300;
/// How long previews are drawn before other events get their turn.
constexpr int PreviewBudgetMs = 30;
/// Whether the item's preview is missing or out of date.
constexpr int StaleRole = Qt::UserRole;
/// Whether the item has a preview rather than a symbol.
constexpr int PreviewRole = Qt::UserRole + 1;

class TRowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Two extra pixels of height keep neighbouring previews from touching.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 2);
    }

protected:
    // The size is set after the base class has filled in the option, which would otherwise
    // overwrite it. Rows without `PreviewRole`, such as groups and data sets, read as false and
    // get the 16 pixel symbol.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const int side = index.data(PreviewRole).toBool() ? PreviewSize : SymbolSize;
        option->decorationSize = {side, side};
    }
};

// Searches the whole map, as items are not its keys. An item that is not listed gives a default
// key, which for the pointer maps is null.
template <class Key>
Key KeyOf(const std::map<Key, QTreeWidgetItem*>& items, const QTreeWidgetItem* item)
{
    const auto entry = std::ranges::find_if(items, [item](const auto& each) { return each.second == item; });
    return entry == items.end() ? Key() : entry->first;
}

// Looks up without inserting, unlike `operator[]`, so that asking for an unlisted key leaves no
// null entry behind.
template <class Key>
QTreeWidgetItem* ItemOf(const std::map<Key, QTreeWidgetItem*>& items, Key key)
{
    const auto entry = items.find(key);
    return entry == items.end() ? nullptr : entry->second;
}

// Removes the entry but not the item: the caller has to delete the item or hand it on. An unknown
// key gives null.
template <class Key>
QTreeWidgetItem* TakeItem(std::map<Key, QTreeWidgetItem*>& items, Key key)
{
    const auto entry = items.extract(key);
    return entry ? entry.mapped() : nullptr;
}

// A field whose name equals its type name shows that line once. The conversion escapes markup, so
// a name with angle brackets appears as written.
QString PlainToolTip(QStringList lines)
{
    lines.removeDuplicates();
    return Qt::convertFromPlainText(lines.join('\n'));
}

QIcon SymbolOf(TFieldKind kind)
{
    return HostIcon(kind == TFieldKind::ServiceLayer ? "layer" : kind == TFieldKind::Table ? "table" : "matrix");
}

} // namespace

TDataTree::TDataTree(TCore& core) : FCore(core)
{
    setObjectName("DataTree");
    setHeaderHidden(true);
    setIndentation(14);
    setTextElideMode(Qt::ElideMiddle);
    setVerticalScrollMode(ScrollPerPixel);
    setItemDelegate(new TRowDelegate(this));

    FRefreshTimer.setSingleShot(true);
    connect(&FRefreshTimer, &QTimer::timeout, this, &TDataTree::Refresh);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { Schedule(0); });
    connect(this, &QTreeWidget::itemExpanded, this, [this] { Schedule(0); });
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { Choose(selectedItems().value(0)); });
    connect(this, &QTreeWidget::itemDoubleClicked, this, &TDataTree::Open);

    // The selection is not changed here but in `Refresh`, when a newly activated field is sure to
    // have its row if its data set is open.
    connect(&core.Active, &TActiveData::Changed, this, [this] {
        FSelectionStale = true;
        Schedule(0);
    });
    connect(&core.DataSets, &TDataSetManager::ListChanged, this, [this] { Schedule(0); });
    // Copying `PreviewRole` marks only rows that have a preview; a symbol never becomes stale. An
    // unlisted field is skipped and gets its row at the next refresh.
    connect(&core.DataSets, &TDataSetManager::FieldEdited, this, [this](IZRDataField* field) {
        if (QTreeWidgetItem* item = ItemOf(FFieldItems, field))
            item->setData(0, StaleRole, item->data(0, PreviewRole));
        Schedule(EditDelayMs);
    });
    connect(&core.DataSets, &TDataSetManager::FieldGone, this,
            [this](IZRDataField* field) { RemoveItem(TakeItem(FFieldItems, field)); });
    // Only the index entries of the fields are dropped here, because deleting the data set's item
    // deletes its child items too. The fields are asked for their data set, so they must still
    // exist when this signal arrives.
    connect(&core.DataSets, &TDataSetManager::DataSetGone, this, [this](IZRDataSet* dataSet) {
        std::erase_if(FFieldItems, [dataSet](const auto& each) { return each.first->GetDataSet() == dataSet; });
        RemoveItem(TakeItem(FDataSetItems, dataSet));
    });
}

void TDataTree::showEvent(QShowEvent* event)
{
    QTreeWidget::showEvent(event);
    Schedule(0);
}

void TDataTree::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    Schedule(EditDelayMs);
}

void TDataTree::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Open(currentItem());
    else
        QTreeWidget::keyPressEvent(event);
}

// Keeps the earlier of the pending and the new deadline. With 120 ms left, a call with 300 changes
// nothing and a call with 0 fires at once. A steady stream of edits therefore refreshes about
// every 300 ms instead of putting the refresh off for as long as it lasts.
void TDataTree::Schedule(int delayMs)
{
    if (!FRefreshTimer.isActive() || FRefreshTimer.remainingTime() > delayMs)
        FRefreshTimer.start(delayMs);
}

void TDataTree::Refresh()
{
    const QScopedValueRollback updating(FUpdating, true);
    for (const auto& open : FCore.DataSets.OpenSets()) {
        if (!open.DataSet->IsClosed())
            ListDataSet(*open.DataSet, open.Group);
    }
    // Has to follow the listing, which creates the rows to select and may itself set the flag.
    if (std::exchange(FSelectionStale, false))
        SelectActive();
    // In a hidden tree the rows keep their stale mark, and `showEvent` schedules the drawing.
    if (isVisible())
        DrawPreviews();
}

QTreeWidgetItem* TDataTree::GroupItem(const QString& group)
{
    if (group.isEmpty())
        return invisibleRootItem();
    // The reference points into the map, so assigning the new item below also files it.
    QTreeWidgetItem*& item = FGroupItems[group];
    if (!item) {
        item = new QTreeWidgetItem(this, {group});
        item->setIcon(0, HostIcon("group"));
        // Enabled but not selectable: a group stands for nothing that could be chosen.
        item->setFlags(Qt::ItemIsEnabled);
        item->setExpanded(true);
    }
    return item;
}

void TDataTree::ListDataSet(IZRDataSet& dataSet, const QString& group)
{
    QTreeWidgetItem*& item = FDataSetItems[&dataSet];
    if (!item) {
        item = new QTreeWidgetItem(GroupItem(group));
        item->setIcon(0, HostIcon("data_set"));
        item->setExpanded(true);
        FSelectionStale = true;
    }
    QFont titleFont = font();
    titleFont.setBold(&dataSet == FCore.Active.DataSet());
    item->setFont(0, titleFont);
    item->setText(0, dataSet.GetTitle() + (dataSet.IsModified() ? " *" : ""));
    item->setToolTip(0, PlainToolTip({dataSet.GetName()}));

    // In the data set's order, type by type.
    int row = 0;
    // Before each step the children above `row` are already in order. If the rows are A, B and the
    // data set now lists X, A, B, then X is appended at 2, found missing at 0 and moved there; A
    // and B then match. Taking a row out can lose its selection, hence the stale mark.
    for (IZRDataField* field : dataSet.ListFields()) {
        ListField(*field, *item);
        if (QTreeWidgetItem* child = FFieldItems[field]; item->child(row) != child) {
            item->removeChild(child);
            item->insertChild(row, child);
            FSelectionStale = true;
        }
        ++row;
    }
}

void TDataTree::ListField(IZRDataField& field, QTreeWidgetItem& parent)
{
    QTreeWidgetItem*& item = FFieldItems[&field];
    if (!item) {
        const bool hasPreview = field.GetKind() == TFieldKind::Matrix || field.GetKind() == TFieldKind::Table;
        item = new QTreeWidgetItem(&parent);
        item->setIcon(0, SymbolOf(field.GetKind()));
        item->setData(0, PreviewRole, hasPreview);
        // A new row shows its symbol until its first preview is drawn; a row without a preview
        // starts out as up to date.
        item->setData(0, StaleRole, hasPreview);
    }
    item->setText(0, field.GetDisplayName());
    item->setToolTip(0, PlainToolTip({field.GetName(), field.GetTypeName(), field.GetDescription()}));
}

void TDataTree::SelectActive()
{
    IZRDataField* field = FCore.Active.Field();
    const IZRDataSet* selectedSet = KeyOf(FDataSetItems, selectedItems().value(0));
    // A data set's own row stays selected while the user walks through the tree with the keys.
    if (hasFocus() && selectedSet && selectedSet == FCore.Active.DataSet())
        return;
    QTreeWidgetItem* item = ItemOf(FFieldItems, field);
    if (!item)
        clearSelection();
    else if (!item->isSelected())
        setCurrentItem(item);
}

// The budget is checked before each preview, so a single slow one can overrun it. The rest waits
// for the next timer event, and as finished rows are no longer stale, each pass continues where
// the last one stopped.
void TDataTree::DrawPreviews()
{
    QElapsedTimer spent;
    spent.start();
    // Only the rows in sight are walked, from the top one down: placing a row takes a walk over the rows above
    // it, which for every row of a data set of many fields would take longer than the budget.
    const QRect sight = viewport()->rect();
    for (QTreeWidgetItem* item = itemAt(sight.topLeft()); item && visualItemRect(item).top() <= sight.bottom();
         item = itemBelow(item)) {
        IZRDataField* const field = item->data(0, StaleRole).toBool() ? KeyOf(FFieldItems, item) : nullptr;
        if (!field)
            continue;
        if (spent.hasExpired(PreviewBudgetMs)) {
            Schedule(0);
            return;
        }
        // Cleared before the drawing, so that an edit reported meanwhile marks the row again and
        // is not lost. A failed preview is also not retried until the next edit.
        item->setData(0, StaleRole, false);
        item->setIcon(0, Preview(*field));
    }
}

// Offers the picture to the objects in turn until one sets `Done`; without a taker the symbol
// stands in. The picture is sized in device pixels, 48 by 48 at a ratio of 1.5, and is filled
// first because a new `QImage` is uninitialised.
QIcon TDataTree::Preview(IZRDataField& field) const
{
    QImage picture(QSize(PreviewSize, PreviewSize) * devicePixelRatio(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    TFieldPreviewRecord record{.Field = &field, .Bitmap = &picture};
    FCore.Objects.ForEach([&record](IZRClass& object) {
        if (!record.Done)
            object.HandleEvent(ZRE_RENDER_PREVIEW, &record, nullptr);
    });
    if (!record.Done)
        return SymbolOf(field.GetKind());

    // The same picture in a selected row, which would otherwise be tinted.
    QIcon preview(QPixmap::fromImage(picture));
    preview.addPixmap(QPixmap::fromImage(picture), QIcon::Selected);
    return preview;
}

// Deletes the item with its children, and its group if that is now empty. For a field the parent
// is a data set, which is not among the groups, so the lookup ends in deleting null, which does
// nothing. The guard is needed because deleting a selected row changes the selection.
void TDataTree::RemoveItem(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const QScopedValueRollback updating(FUpdating, true);
    const QTreeWidgetItem* parent = item->parent();
    delete item;
    if (parent && parent->childCount() == 0)
        delete TakeItem(FGroupItems, KeyOf(FGroupItems, parent));
    FSelectionStale = true;
    Schedule(0);
}

// A null item or a group is found in neither map, so nothing is emitted for it.
void TDataTree::Choose(const QTreeWidgetItem* item)
{
    if (FUpdating)
        return;
    const bool hadFocus = hasFocus();
    if (IZRDataField* field = KeyOf(FFieldItems, item))
        emit FieldChosen(field);
    else if (IZRDataSet* dataSet = KeyOf(FDataSetItems, item))
        emit DataSetChosen(dataSet);
    // Activating a window takes the focus, which the arrow keys need here.
    if (hadFocus)
        setFocus();
}

// Double clicks and the Enter key both end here; rows other than fields are ignored.
void TDataTree::Open(const QTreeWidgetItem* item)
{
    if (IZRDataField* field = KeyOf(FFieldItems, item))
        emit OpenRequested(field);
}

} // namespace zr::host
