#pragma once

#include "platform/widgets/form.h"
#include "view2d/core/cursor_info.h"

#include <QPointer>

#include <optional>

class QLabel;
class QPlainTextEdit;

namespace zr::view2d {

class TFView2D;
class TViewHub;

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
    /// The ranges of the view whose widest readouts the labels were last made wide enough for.
    std::optional<TReadoutRanges> FReservedFor;
    /// The view that was current when the readouts were last set for the current view.
    QPointer<TFView2D> FReadoutOf;
};

} // namespace zr::view2d
