#pragma once

#include "platform/widgets/form.h"

#include <QStringList>

class QLabel;
class QPlainTextEdit;

namespace zr::view2d {

class TViewHub;
struct TCursorInfo;

/// The sample under the cursor, and the current view's measurement report.
class TFAdditionalData : public TForm {
public:
    explicit TFAdditionalData(TViewHub& hub);

    void Localize();

private:
    void ShowCursorInfo(const TCursorInfo& info);
    void UpdateReport();
    /// Makes the readouts wide enough for `info`.
    void ReserveFor(const TCursorInfo& info);
    /// Makes the readouts wide enough for the corners of the current view's matrix.
    void ReserveForCorners();

    TViewHub& FHub;
    QLabel* const Label1;
    QLabel* const LBMatrixCurPos;
    QLabel* const LBFieldCurPos;
    QLabel* const Label2;
    QLabel* const LBDataValue;
    QPlainTextEdit* const Memo;
    /// The readouts of the corners that the labels were last made wide enough for.
    QStringList FReservedCorners;
};

} // namespace zr::view2d
