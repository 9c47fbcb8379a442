#pragma once

#include "analysis/indentation/core/series.h"

#include <QDialog>

class QComboBox;
class QListWidget;

namespace zr::indentation {

/// Offers the tables of a data set, and for each the choice of its two columns.
class TFSelFields final : public QDialog {
public:
    TFSelFields(IZRDataSet& dataSet, QWidget* parent);

    /// Those that are ticked.
    TSeriesVector Entries() const;

private:
    void clbFieldsClick(int row);

    TSeriesVector FEntries;
    QListWidget* clbFields;
    QComboBox* cobIdxX;
    QComboBox* cobIdxY;
};

} // namespace zr::indentation
