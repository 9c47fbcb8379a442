#pragma once

#include "api/data.h"

#include <QDialog>

class QComboBox;
class QListWidget;
class QRadioButton;

namespace zr::compare {

/// Asks how the first image is to be taken, and which is the second.
class TFSrcData final : public QDialog {
public:
    TFSrcData(IZRDataField* first, QWidget* parent);

    bool IsAbsolute() const;
    bool IsDirectionX() const;
    /// Null when none is chosen.
    IZRDataField* SecondField() const;

private:
    void CBDataSetClick();

    IH<IZRDataField> FFirst;
    std::vector<IH<IZRDataSet>> FDataSets;
    std::vector<IH<IZRDataField>> FFields;
    QRadioButton* RBAbsValues;
    QRadioButton* RBDirX;
    QComboBox* CBDataSet;
    QListWidget* LBxImage;
};

} // namespace zr::compare
