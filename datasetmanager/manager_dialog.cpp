/*
 * Lets the user copy, remove and edit fields across two data sets. Each side pairs a combo box of
 * data sets with a list of the chosen set's fields, and holds handles in the same order as the
 * rows, so that a row number is also an index into the vector. Choosing another data set relists
 * that side's fields and then updates the tool buttons. The button handlers act on the current
 * rows, pass the change to the host and relist the sides it touches.
 */
#include "datasetmanager/manager_dialog.h"

#include "datasetmanager/property_editor.h"
#include "framework/module.h"
#include "platform/widgets/dialog_buttons.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/named.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QToolButton>

namespace zr::datasetmanager {

/// A choice of data sets over the fields of the chosen one.
class TDataSetSide final : public QGroupBox {
public:
    TDataSetSide(const QString& number, const QString& title, const std::function<void()>& changed)
        : QGroupBox(title), FDataSetBox(Named<QComboBox>("cobDataSet" + number)),
          FFieldList(Named<QListWidget>("lstFields" + number))
    {
        setObjectName("gb" + number);
        FDataSetBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        auto* column = new QVBoxLayout(this);
        column->addWidget(PlainLabel(ModuleText(3, "Data Set"), "lblDataSet" + number));
        column->addWidget(FDataSetBox);
        column->addWidget(PlainLabel(ModuleText(4, "Fields"), "lblFilds" + number));
        column->addWidget(FFieldList);

        // Filling comes before the connection, so `changed` is not called during construction,
        // when the dialog's tool buttons do not exist yet.
        ModuleHost->DataSets()->ForEach(std::bind_front(&TDataSetSide::Offer, this));
        ListFields();
        connect(FDataSetBox, &QComboBox::currentIndexChanged, this, [this, changed] {
            ListFields();
            changed();
        });
    }

    void Offer(IZRDataSet* dataSet)
    {
        // The handle goes in before the item: adding to an empty box makes row 0 current and emits
        // `currentIndexChanged`, and `ListFields` then reads `FDataSets[0]`.
        FDataSets.emplace_back(dataSet);
        FDataSetBox->addItem(dataSet->GetTitle());
    }

    void ChooseLast() { FDataSetBox->setCurrentIndex(FDataSetBox->count() - 1); }

    /// Selects `selected`, or else the first field.
    void ListFields(const IZRDataField* selected = nullptr)
    {
        FFieldList->clear();
        FFields.clear();
        for (IZRDataField* field : DataSet() ? DataSet()->ListFields() : std::vector<IZRDataField*>()) {
            FFields.emplace_back(field);
            FFieldList->addItem(field->GetDisplayName());
            // The first field is selected at once, and `selected` replaces it when reached: with
            // three fields and the third wanted, row 0 is set and then row 2. `selected` is only
            // compared, so if it is no longer listed, row 0 stays.
            if (field == selected || FFields.size() == 1)
                FFieldList->setCurrentRow(FFieldList->count() - 1);
        }
    }

    IZRDataSet* DataSet() const
    {
        return FDataSetBox->currentIndex() < 0 ? nullptr : FDataSets[FDataSetBox->currentIndex()].Get();
    }
    IZRDataField* Field() const
    {
        return FFieldList->currentRow() < 0 ? nullptr : FFields[FFieldList->currentRow()].Get();
    }

private:
    QComboBox* FDataSetBox;
    QListWidget* FFieldList;
    std::vector<IH<IZRDataSet>> FDataSets;
    std::vector<IH<IZRDataField>> FFields;
};

TfrmDsm::TfrmDsm(QWidget* parent)
    : QDialog(parent), gb1(new TDataSetSide("1", ModuleText(1, "Active"), [this] { UpdateButtons(); })),
      gb2(new TDataSetSide("2", ModuleText(2, "2nd"), [this] { UpdateButtons(); }))
{
    setWindowTitle(ModuleText(0, "Data Set managment"));
    auto* tools = new QVBoxLayout;
    const auto addTool = [&](const QString& name, const QString& icon, const QString& hint, auto click) {
        auto* button = Named<QToolButton>(name);
        button->setIcon(ModuleIcon(icon));
        button->setIconSize({20, 20});
        button->setToolTip(hint);
        connect(button, &QToolButton::clicked, this, click);
        tools->addWidget(button);
        return button;
    };
    tools->addStretch();
    addTool("sbtOpenFile", "RC_OPENFILE", "Load a file as the second data set", &TfrmDsm::sbtOpenFileClick);
    sbtAddField =
        addTool("sbtAddField", "RC_ADDFIELD", "Copy the field from the right to the left", &TfrmDsm::sbtAddFieldClick);
    sbtRemoveField =
        addTool("sbtRemoveField", "RC_REMOVEFIELD", "Remove the field on the left", &TfrmDsm::sbtRemoveFieldClick);
    sbtEditField = addTool("sbtEditField", "RC_EDITFIELD", "Edit the field on the left", &TfrmDsm::sbtEditFieldClick);
    tools->addStretch();

    auto* grid = new QGridLayout(this);
    grid->addWidget(gb1, 0, 0);
    grid->addLayout(tools, 0, 1);
    grid->addWidget(gb2, 0, 2);
    grid->addWidget(MakeDialogButtons(*this, "btnOK"), 1, 0, 1, 3);
    UpdateButtons();
}

void TfrmDsm::UpdateButtons()
{
    // Both sides start on the same first data set, so copying and removing are disabled until the
    // choices differ. Editing needs just a data set on the left, and its handler checks for a
    // field itself.
    const bool twoSets = gb1->DataSet() && gb1->DataSet() != gb2->DataSet();
    sbtAddField->setEnabled(twoSets);
    sbtRemoveField->setEnabled(twoSets);
    sbtEditField->setEnabled(gb1->DataSet());
}

void TfrmDsm::sbtOpenFileClick()
{
    // The loaded set is offered on the right side alone. Making it current lists its fields and
    // updates the buttons through the change signal.
    if (const IH<IZRDataSet> dataSet = ModuleHost->LoadDataSet()) {
        gb2->Offer(dataSet);
        gb2->ChooseLast();
    }
}

void TfrmDsm::sbtAddFieldClick()
{
    // With no field on the right, or a null copy, the left list keeps its selection. Otherwise it
    // is rebuilt with the copy selected.
    if (const IZRDataField* copy = gb2->Field() ? ModuleHost->CopyDataField(gb2->Field(), gb1->DataSet()) : nullptr)
        gb1->ListFields(copy);
}

void TfrmDsm::sbtRemoveFieldClick()
{
    if (!gb1->Field()
        || Ask("Are you sure?", QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel, "Removing field...")
               != QMessageBox::Ok)
        return;
    ModuleHost->DataSets()->DeleteField(gb1->Field());
    gb1->ListFields();
    // The argument is evaluated before `ListFields` clears the list, so the right side keeps its
    // selection if that field is still there.
    gb2->ListFields(gb2->Field());
}

void TfrmDsm::sbtEditFieldClick()
{
    if (IZRDataField* field = gb1->Field()) {
        TfrmEdit editor(*field, this);
        ShowModal(editor);
    }
}

} // namespace zr::datasetmanager
