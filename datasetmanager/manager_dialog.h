#pragma once

#include "api/data.h"

#include <QDialog>

class QToolButton;

namespace zr::datasetmanager {

class TDataSetSide;

/// Two data sets side by side. Fields are copied from the right one, and removed and edited in the left.
class TfrmDsm final : public QDialog {
public:
    explicit TfrmDsm(QWidget* parent);

private:
    void UpdateButtons();
    void sbtOpenFileClick();
    void sbtAddFieldClick();
    void sbtRemoveFieldClick();
    void sbtEditFieldClick();

    TDataSetSide* gb1;
    TDataSetSide* gb2;
    QToolButton* sbtAddField = nullptr;
    QToolButton* sbtRemoveField = nullptr;
    QToolButton* sbtEditField = nullptr;
};

} // namespace zr::datasetmanager
