#pragma once

#include "crosssection/core/line_data.h"

#include <QDialog>

class QTableWidget;

namespace zr::crosssection {

/// The dialog "Edit names": title, short name and unit of both columns, one row for each line.
class TFEditNames : public QDialog {
public:
    explicit TFEditNames(std::span<const TCSLineData> lines);

    /// Writes the cells into the lines that the dialog was made for.
    void Apply(std::span<TCSLineData> lines) const;

private:
    QTableWidget* sgNames;
};

} // namespace zr::crosssection
