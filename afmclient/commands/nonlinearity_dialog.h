#pragma once

#include "afmclient/parameters/nonlinearity.h"

#include <QDialog>

#include <optional>

class QPushButton;
class QTableWidget;

namespace zr::afmclient {

/// Edits the scanner's correction. It is accepted only with a record that passes every check.
class TfrmNcAdvCubic : public QDialog {
public:
    explicit TfrmNcAdvCubic(QWidget* parent);

    void ShowRecord(const TNcCubicRecord& record);
    /// As last shown or accepted, without the edits since.
    const TNcCubicRecord& Record() const { return FRecord; }

private:
    void SetUpGrid();
    QLayout* MakeFormulas();
    QPushButton* NewButton(const QString& caption, void (TfrmNcAdvCubic::*handler)());

    void ShowNumber(int row, int column, double value);
    /// A cell that holds no fitting number is reported, and becomes the current one.
    std::optional<double> ReadNumber(int row, int column);
    std::optional<TNcCubicRecord> ReadGrid();

    void SGDataSelectCell(int row);
    void btnTestClick();
    void btnResetClick();
    void Export();
    void Import();
    void btnOKClick();

    TNcCubicRecord FRecord;
    QTableWidget* SGData;
    QPushButton* btnTest;
};

} // namespace zr::afmclient
