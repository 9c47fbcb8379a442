#pragma once

#include "api/data.h"

#include <QDialog>

class QTabWidget;

namespace zr::datasetmanager {

class TExperimentPage;
class TMatrixPage;
class TTablePage;

/// Shows the properties of a field and of its data set. However it is closed, the edits are kept.
/// The pages that change what the numbers mean appear only in expert mode, Ctrl+Alt+E.
class TfrmEdit final : public QDialog {
public:
    TfrmEdit(IZRDataField& field, QWidget* parent);

    void done(int result) override;

private:
    void actExpertExecute(bool expert);

    IH<IZRDataField> FField;
    QTabWidget* FPages;
    /// Null where the field, or the data set, has no such thing.
    TMatrixPage* tsMatrix = nullptr;
    TTablePage* tsTable = nullptr;
    TExperimentPage* tsVekExperimentInfo = nullptr;
};

} // namespace zr::datasetmanager
