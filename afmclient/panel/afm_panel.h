#pragma once

#include "afmclient/panel/control_tab.h"

#include <QDockWidget>
#include <QTabWidget>

namespace zr::afmclient {

/// The control panel. Its parameter tabs scroll up and down, and only the master can work them.
class TfrmAfmPanel : public QDockWidget {
public:
    explicit TfrmAfmPanel(TAfmClient& client);

    TfrmControl& Control() const { return *frmControl; }

private:
    /// Appends a parameter tab, and answers its sheet, which holds `frame`.
    QWidget* AddSheet(const QString& name, const QString& caption, QWidget* frame);
    void AddNetLog(const TAfmBridge& link);
    void SetMaster(bool master);

    QTabWidget* pgc;
    TfrmControl* frmControl;
    QWidget* tsControl;
    QWidget* tsArea;
    QWidget* tsGenerator;
    QWidget* tsAll;
};

} // namespace zr::afmclient
