#pragma once

#include "platform/widgets/form.h"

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

    TViewHub& FHub;
    QLabel* const Label1;
    QLabel* const LBMatrixCurPos;
    QLabel* const LBFieldCurPos;
    QLabel* const Label2;
    QLabel* const LBDataValue;
    QPlainTextEdit* const Memo;
};

} // namespace zr::view2d
