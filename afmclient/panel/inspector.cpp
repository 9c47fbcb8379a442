/*
 * Lists the parameters as a tree of categories and lets the user edit a value in its row. A row
 * carries the parameter's id in its value column, through which both the delegate and
 * `OnItemChanged` find its description. Reported values come in by `Observe` and are written into
 * the item, while an edit, by the delegate or a check mark, changes the item and goes out through
 * `OnItemChanged`. `FShowingValue` tells the two apart, since both raise the same `itemChanged`
 * signal.
 */
#include "afmclient/panel/inspector.h"

#include "afmclient/panel/controls.h"
#include "platform/system/numbers.h"

#include <QHeaderView>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>

namespace zr::afmclient {

namespace {

enum TColumn { NameColumn, ValueColumn };

/// In the value column: the parameter's `TParameterId`. Its value is the `Qt::EditRole`, or the check mark.
constexpr int IdRole = Qt::UserRole;

// Null for a cell without an id, such as a heading.
const TParameter* ParameterOf(const QVariant& id)
{
    return id.isValid() ? FindParameter(id.value<TParameterId>()) : nullptr;
}

/// Shows an enumeration's value by its name, and edits with a drop-down list or a numeric edit.
class TValueDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        const TParameter* parameter = ParameterOf(index.data(IdRole));
        if (!parameter)
            return nullptr;
        if (!parameter->Names.empty()) {
            QComboBox* box = NewComboBox({}, parameter->Names);
            box->setParent(parent);
            // A choice is committed at once instead of when the editor closes. The cast is needed
            // because `commitData` is a non-const signal and this method is const.
            connect(box, &QComboBox::activated, this,
                    std::bind_front(&TValueDelegate::commitData, const_cast<TValueDelegate*>(this), box));
            return box;
        }
        auto* edit = new TGQEdit(TGQEdit::TKind::Float, parent);
        if (parameter->Type != TValueType::Real) {
            // Converting -1 wraps round to the largest value of an unsigned type, which serves as
            // the upper limit: 255 for one byte.
            edit->SetLimits(0, ConvertValue(-1, parameter->Type));
            edit->SetDecimals(0);
        }
        return edit;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* box = qobject_cast<QComboBox*>(editor))
            box->setCurrentIndex(TruncToInt(index.data().toDouble()));
        else
            static_cast<TGQEdit*>(editor)->Init(index.data().toDouble());
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const auto* box = qobject_cast<QComboBox*>(editor);
        // A list without a selection, as for a value beyond its names, writes nothing, so the item
        // keeps its value.
        if (!box)
            model->setData(index, static_cast<TGQEdit*>(editor)->GetValue());
        else if (box->currentIndex() >= 0)
            model->setData(index, static_cast<double>(box->currentIndex()));
    }

    /// With room for an editor's frame.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index).expandedTo({0, option.fontMetrics.height() + 6});
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const TParameter* parameter = ParameterOf(index.data(IdRole));
        if (!parameter || parameter->Type == TValueType::Bool)
            return;
        const double value = index.data().toDouble();
        // With three names, 2 shows the third, while 3 or -1 is shown as a number.
        const bool named = value >= 0 && value < static_cast<double>(parameter->Names.size());
        option->text = named ? parameter->Names[TruncToInt(value)] : QString::number(value, 'g', 10);
    }
};

} // namespace

TfrmPropTable::TfrmPropTable(TAfmDoc& doc) : FDoc(doc)
{
    setObjectName("frmPropTable");
    setColumnCount(2);
    setHeaderHidden(true);
    setFrameShape(NoFrame);
    setIndentation(8);
    setRootIsDecorated(false);
    setAlternatingRowColors(true);
    setEditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed | AnyKeyPressed);
    setItemDelegate(new TValueDelegate(this));
    header()->setSectionResizeMode(NameColumn, QHeaderView::ResizeToContents);

    FillInspector();
    expandAll();
    setExpandsOnDoubleClick(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Measured only now, with the rows present and expanded, since the hint covers what the tree
    // shows at this moment.
    setMinimumHeight(viewportSizeHint().height());

    // Connected after filling: storing the id in `AddParameter` also raises `itemChanged`, while
    // `FShowingValue` is still off, and would pass for an edit of each new row.
    connect(this, &QTreeWidget::itemChanged, this, &TfrmPropTable::OnItemChanged);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (item->flags().testFlag(Qt::ItemIsEditable))
            editItem(item, ValueColumn);
    });
}

void TfrmPropTable::FillInspector()
{
    QFont bold = font();
    bold.setBold(true);
    QTreeWidgetItem* group = nullptr;
    for (const TCategory& category : ParameterCategories()) {
        // A subcategory goes under the latest main heading, so the list must start with a main
        // category.
        auto* heading = new QTreeWidgetItem(category.IsSubCategory ? group : invisibleRootItem(), {category.Caption});
        heading->setFirstColumnSpanned(true);
        heading->setFlags(Qt::ItemIsEnabled);
        heading->setFont(NameColumn, bold);
        if (!category.IsSubCategory) {
            heading->setBackground(NameColumn, palette().window().color().darker(108));
            group = heading;
        }
        for (const TParameter& parameter : category.Parameters) {
            if (parameter.Caption)
                AddParameter(*heading, parameter);
        }
    }
}

void TfrmPropTable::AddParameter(QTreeWidgetItem& category, const TParameter& parameter)
{
    const bool isSwitch = parameter.Type == TValueType::Bool;
    auto* item = new QTreeWidgetItem(&category, {parameter.Caption});
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable
                   | (isSwitch ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable));
    item->setData(ValueColumn, IdRole, QVariant::fromValue(parameter.Id));

    const auto show = [this, item, isSwitch](double value) {
        // The signal arrives within the calls below, so the flag need only be up for this block;
        // without it a reported value would go back to the document as an edit.
        const QScopedValueRollback showing(FShowingValue, true);
        if (isSwitch)
            item->setCheckState(ValueColumn, value != 0 ? Qt::Checked : Qt::Unchecked);
        else
            item->setData(ValueColumn, Qt::EditRole, value);
    };
    // Gives the cell a value or check mark before anything is reported; an item without a check
    // state draws no box.
    show(0);
    FDoc.Observe(parameter.Id, this, show);
}

void TfrmPropTable::OnItemChanged(const QTreeWidgetItem* item)
{
    const TParameter* parameter = ParameterOf(item->data(ValueColumn, IdRole));
    if (!parameter || FShowingValue)
        return;
    // A switch goes out as 1 or 0, because the other branch makes the result a double.
    FDoc.Edit(parameter->Id, parameter->Type == TValueType::Bool ? item->checkState(ValueColumn) == Qt::Checked
                                                                 : item->data(ValueColumn, Qt::EditRole).toDouble());
}

} // namespace zr::afmclient
