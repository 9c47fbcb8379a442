#pragma once

#include "processing/filters/core/matrix_filter.h"

#include <QDialog>

namespace zr {
class TGQEdit;
}

namespace zr::filters {

/// Asks for a filter's window.
class TFInputData final : public QDialog {
public:
    TFInputData(TFilterKind kind, QWidget* parent);

    /// The items "/fx" and "/fy", and for the impulse-noise filter "/ns".
    TParameterList Parameters() const;

private:
    TGQEdit* EDX;
    TGQEdit* EDY;
    TGQEdit* EDNumSign;
};

} // namespace zr::filters
