/*
 * Builds the pages of an editor for a data field and its data set. The common page only displays,
 * while the matrix, table and experiment pages edit copies held in members, to which their forms'
 * fields are bound. `Store` moves the fields into the copy and the copy into the data. The matrix
 * and table pages return whether they changed something; the experiment page marks the data set as
 * modified itself.
 */
#include "datasetmanager/editor_pages.h"

#include "platform/data/device_type.h"
#include "platform/data/property.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/named.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>

#include <algorithm>
#include <vector>

namespace zr::datasetmanager {

namespace {

// Empty where the data set has no such property. Only the minutes are padded, so five past nine
// reads 9:05.
QString DateTimeText(IZRDataSet& dataSet)
{
    const TZRPropertyRef<TZRDateTime> property(&dataSet.Properties(), DateTimeProperty);
    const TZRDateTime* when = property.Data();
    return when ? QString::asprintf("%d/%d/%d %d:%02d", when->Day, when->Month, when->Year, when->Hour, when->Minute)
                : QString();
}

QLineEdit* ReadOnlyNumber(const QString& name, int number)
{
    QLineEdit* edit = ReadOnlyEdit(name, QString::number(number));
    // A fixed width of ten digits lets several numbers share a row, where a line edit would
    // otherwise stretch.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance("0000000000"));
    return edit;
}

QLayout* Row(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    // The stretch takes up the spare width and keeps the widgets together on the left.
    row->addStretch();
    return row;
}

/// Gives the forms' label columns one width, so that their fields line up from one group to the next.
void AlignLabels(std::initializer_list<QFormLayout*> forms)
{
    // Takes two passes, since the widest label of all the forms must be known before the first is
    // set. Labels of 60 and 95 pixels both end up at least 95 wide.
    std::vector<QWidget*> labels;
    int width = 0;
    for (QFormLayout* form : forms) {
        for (int row = 0; row < form->rowCount(); ++row) {
            // Rows that span both columns have no label item and are passed over.
            if (QLayoutItem* item = form->itemAt(row, QFormLayout::LabelRole); item && item->widget()) {
                labels.push_back(item->widget());
                width = std::max(width, item->widget()->sizeHint().width());
            }
        }
    }
    for (QWidget* label : labels)
        label->setMinimumWidth(width);
}

} // namespace

QWidget* MakeCommonPage(IZRDataField& field)
{
    IZRDataSet& dataSet = *field.GetDataSet();
    const TPDeviceType device(&dataSet);
    auto* ofSet = new QFormLayout(Named<QGroupBox>("gbDS", "Data Set"));
    ofSet->addRow("File name:", ReadOnlyEdit("edFileName", dataSet.GetName()));
    ofSet->addRow("Date and time:", ReadOnlyEdit("edDateTime", DateTimeText(dataSet)));
    ofSet->addRow("Device name:", ReadOnlyEdit("edDeviceName", device.GetDeviceName()));
    ofSet->addRow("Device description:", ReadOnlyEdit("edDeviceDescription", device.GetDescription()));

    auto* ofField = new QFormLayout(Named<QGroupBox>("gbDF", "Data Field"));
    ofField->addRow("Type:", ReadOnlyEdit("edDFType", field.GetTypeName()));
    ofField->addRow("Name:", ReadOnlyEdit("edDFName", field.GetName()));
    // Has to follow the last `addRow`, as labels added later would not be measured.
    AlignLabels({ofSet, ofField});

    auto* page = new QVBoxLayout(Named<QWidget>("tsCommon"));
    page->addWidget(ofSet->parentWidget());
    page->addWidget(ofField->parentWidget());
    page->addStretch();
    return page->parentWidget();
}

// `FDataType` starts as a copy of the type in `FInfo` and is edited apart from it, so that `Store`
// can tell whether the user chose another one.
TMatrixPage::TMatrixPage(TPZRMatrixData matrix)
    : FMatrix(std::move(matrix)), FInfo(FMatrix->GetSPMMatrixMinInfo()), FDataType(FInfo.DataType)
{
    auto* axes = new QGridLayout;
    // Column 0 is left free for the axis labels of the rows below.
    for (int column = 1; const char* head : {"Name", "Unit", "Scale", "Start pt", "Deskew"})
        axes->addWidget(new QLabel(head), 0, column++);
    // The pairs hold addresses, so that the fields edit the axes inside `FInfo` and not copies of
    // them.
    for (int row = 1;
         const auto& [letter, axis] : {std::pair("X", &FInfo.X), std::pair("Y", &FInfo.Y), std::pair("Z", &FInfo.Z)}) {
        const QString suffix = letter;
        // A braced list is evaluated from left to right, so the fields join `FForm` in the order
        // in which they are shown.
        const std::initializer_list<QWidget*> cells{new QLabel("Axis " + suffix),
                                                    FForm.AddText("edMtrName" + suffix, axis->Name),
                                                    FForm.AddText("edMtrUnit" + suffix, axis->Unit),
                                                    FForm.AddReal("edMtrScale" + suffix, axis->Scale),
                                                    FForm.AddReal("edMtrSpt" + suffix, axis->StartPoint),
                                                    FForm.AddReal("edMtrDeskew" + suffix, axis->Deskew)};
        for (int column = 0; QWidget * cell : cells)
            axes->addWidget(cell, row, column++);
        ++row;
    }

    // `Store` casts the chosen number to `TDataType`, so the order of these names is tied to the
    // values of that enum.
    const QStringList types{"dt1s", "dt1us", "dt2s", "dt2us", "dt4s", "dt4us", "dt4r", "dt8r"};
    auto* form = new QFormLayout(this);
    form->addRow("Matrix size:", Row({ReadOnlyNumber("edMtrNumPointX", FInfo.Nx), new QLabel("x"),
                                      ReadOnlyNumber("edMtrNumPointY", FInfo.Ny)}));
    form->addRow(axes);
    form->addRow("Data memory type:", Row({FForm.AddChoice("cobMtrDataType", types, FDataType)}));
}

bool TMatrixPage::Store()
{
    if (!FForm.Store())
        return false;
    // `FInfo` still carries the old sample type here. Converting the samples is a separate step
    // that can be refused; the other values are stored by then, so the page reports a change even
    // after the warning.
    FMatrix->SetSPMMatrixMinInfo(FInfo);
    if (FDataType != FInfo.DataType && !FMatrix->SetMatrixDataType(static_cast<TDataType>(FDataType)))
        ShowWarning("The sample type stays as it was: the chosen one cannot hold all of the field's values.");
    return true;
}

// The form starts on column 0 with a copy of its description, so the table must have at least one
// column.
TTablePage::TTablePage(TPTableData table)
    : FTable(std::move(table)), edTblName(Named<QLineEdit>("edTblName", FTable.GetTableName())),
      edTblSelAxis(Named<TGQEdit>("edTblSelAxis")), FColumn(*FTable.GetColumnInfo(0))
{
    const auto defaultAxis = [this](const QString& name, TDefAxis axis) {
        return ReadOnlyNumber(name, FTable.GetDefAxisIdx(axis));
    };
    auto* form = new QFormLayout(this);
    form->addRow("Table size:", Row({ReadOnlyNumber("edTblNumColumns", FTable.GetNumColumns()), new QLabel("x"),
                                     ReadOnlyNumber("edTblNumRows", FTable.GetNumRows())}));
    form->addRow("Table name:", edTblName);
    form->addRow("Default axis index", Row({new QLabel("Bottom"), defaultAxis("edTblDefAxisB", TDefAxis::Bottom),
                                            new QLabel("Left"), defaultAxis("edTblDefAxisL", TDefAxis::Left),
                                            new QLabel("Right"), defaultAxis("edTblDefAxisR", TDefAxis::Right)}));
    form->addRow("Column:", Row({edTblSelAxis->WithSpinButton("btnTblSelAxis")}));
    form->addRow(MakeColumnBox());
    connect(edTblSelAxis, &TGQEdit::EnterValue, this, &TTablePage::edTblSelAxisEnterValue);
}

// Other keys are marked as ignored, which lets Qt pass them on to the parent widget.
void TTablePage::keyPressEvent(QKeyEvent* event)
{
    // Here Return picks a column, and must not go on to close the editor.
    event->setAccepted(event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
}

QWidget* TTablePage::MakeColumnBox()
{
    auto* form = new QFormLayout(new QGroupBox);
    form->addRow("Name", FColumnForm.AddText("edTblAxisName", FColumn.Name));
    form->addRow("Short name", FColumnForm.AddText("edTblAxisShortName", FColumn.ShortName));
    form->addRow("Unit", FColumnForm.AddText("edTblAxisUnit", FColumn.Unit));
    // The choice writes a byte straight into the enum. This relies on `AxisType` being one byte
    // wide and on the entries standing in the order of its values.
    form->addRow("Axis type", FColumnForm.AddChoice("cobTblAxisType", {"Both", "X", "Y"},
                                                    reinterpret_cast<std::uint8_t&>(FColumn.AxisType)));
    form->addRow("Scale", FColumnForm.AddReal("edTblAxisScale", FColumn.Scale));
    return form->parentWidget();
}

// Runs when a column number is entered, and from `Store`. The edits belong to the column shown so
// far, so they are written under the old `FCurrentColumn` before the new number is read.
void TTablePage::edTblSelAxisEnterValue()
{
    if (FColumnForm.Store()) {
        FTable.SetColumnInfo(FCurrentColumn, FColumn);
        FChanged = true;
    }
    // With five columns, an entry of 7 becomes 4 and one of -1 becomes 0. `Init` then puts the
    // corrected number back into the field.
    FCurrentColumn = std::clamp(edTblSelAxis->GetValueInt(), 0, FTable.GetNumColumns() - 1);
    edTblSelAxis->Init(FCurrentColumn);
    // Assigned in place, because the form's fields are bound to the members of `FColumn`; `Show`
    // then reloads them.
    FColumn = *FTable.GetColumnInfo(FCurrentColumn);
    FColumnForm.Show();
}

bool TTablePage::Store()
{
    // Writes the column still being edited, which no change of column has stored yet.
    edTblSelAxisEnterValue();
    // `FChanged` also covers columns edited earlier, while the user was stepping through the
    // table. With a new table name the answer is true in any case.
    if (edTblName->text() == FTable.GetTableName())
        return FChanged;
    FTable.SetTableName(edTblName->text());
    return true;
}

// The fields edit `FInfo`, a copy of the stored property, so the data set stays as it is until
// `Store`.
TExperimentPage::TExperimentPage(IZRDataSet& dataSet)
    : FDataSet(&dataSet), FInfo(TZRProperty<TVekExperimentInfo>(&dataSet.Properties(), ExperimentInfoProperty).Get())
{
    auto* form = new QFormLayout(this);
    form->addRow("User name:", FForm.AddText("edVekUserName", FInfo.UserName));
    form->addRow("Compound name:", FForm.AddText("edVekCompoundName", FInfo.CompoundName));
    form->addRow("Substrate:", FForm.AddText("edVekSubstrate", FInfo.Substrate));
    form->addRow("Subphase:", FForm.AddText("edVekSubhase", FInfo.Subphase));
    form->addRow("Temperature:", FForm.AddText("edVekTemperature", FInfo.Temperature));
}

void TExperimentPage::Store()
{
    const TZRPropertyRef<TVekExperimentInfo> stored(&FDataSet->Properties(), ExperimentInfoProperty);
    // Without the property there is nothing to write to, and the form is not even read. The data
    // set is marked as modified only after a real change has been copied.
    if (stored.Data() && FForm.Store()) {
        *stored.Data() = FInfo;
        FDataSet->SetModified(true);
    }
}

} // namespace zr::datasetmanager
