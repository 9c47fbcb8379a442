#pragma once

#include <QDialog>

#include <map>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace zr::host {

struct TCore;

/// Runs a registered function with a parameter text. It is not modal, so that the user can choose
/// the field, look at the result and press Stop.
class TFunctionDialog final : public QDialog {
public:
    TFunctionDialog(TCore& core, QWidget* parent);

private:
    void ShowFunction(int row);
    void ShowField();
    void ShowOutcome(const QString& text, bool failed);
    void Run();

    TCore& FCore;
    QListWidget* FList;
    QPlainTextEdit* FHelp;
    QLabel* FField;
    QLineEdit* FParameters;
    QLabel* FOutcome;
    QPushButton* FRunButton;
    /// What was typed for each function, by its row.
    std::map<int, QString> FTyped;
};

} // namespace zr::host
