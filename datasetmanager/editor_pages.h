#pragma once

#include "api/data_records.h"
#include "datasetmanager/record_form.h"
#include "platform/data/matrix_data.h"
#include "platform/data/table_data.h"

// The pages of the property editor. Each edits a copy, and `Store` writes it back if it differs.

namespace zr {
class TGQEdit;
}

namespace zr::datasetmanager {

/// What is only shown: the data set's file, date and device, and the field's type and name.
QWidget* MakeCommonPage(IZRDataField& field);

class TMatrixPage final : public QWidget {
public:
    explicit TMatrixPage(TPZRMatrixData matrix);

    /// Answers whether the field changed.
    bool Store();

private:
    TPZRMatrixData FMatrix;
    TSPMMatrixMinInfo FInfo;
    std::uint8_t FDataType;
    TRecordForm FForm;
};

class TTablePage final : public QWidget {
public:
    explicit TTablePage(TPTableData table);

    /// Answers whether the field changed.
    bool Store();

private:
    void keyPressEvent(QKeyEvent* event) override;
    QWidget* MakeColumnBox();
    void edTblSelAxisEnterValue();

    TPTableData FTable;
    QLineEdit* edTblName;
    TGQEdit* edTblSelAxis;
    int FCurrentColumn = 0;
    TTableColumnInfo FColumn;
    TRecordForm FColumnForm;
    bool FChanged = false;
};

class TExperimentPage final : public QWidget {
public:
    /// The data set must have the property `ExperimentInfoProperty`.
    explicit TExperimentPage(IZRDataSet& dataSet);

    void Store();

private:
    IH<IZRDataSet> FDataSet;
    TVekExperimentInfo FInfo;
    TRecordForm FForm;
};

} // namespace zr::datasetmanager
