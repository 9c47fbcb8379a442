#pragma once

#include "afmclient/panel/control_tab.h"
#include "afmclient/range/range_tab.h"

#include <QDockWidget>
#include <QTabWidget>

namespace zr::afmclient {

/// The control panel. Its parameter tabs scroll up and down, and only the master can work them.
class TfrmAfmPanel : public QDockWidget {
public:
    explicit TfrmAfmPanel(TAfmClient& client);

    TfrmControl& Control() const { return *frmControl; }
    TfrmArea& Area() const { return *frmArea; }

private:
    /// Appends a parameter tab, and answers its sheet, which holds `frame`.
    QWidget* AddSheet(const QString& name, const QString& caption, QWidget* frame);
    void AddNetLog(const TAfmBridge& link);
    /// While a force curve runs, only the tab that can stop it stays enabled.
    void EnableSheets();

    const TAfmClient& FClient;
    QTabWidget* pgc;
    TfrmControl* frmControl;
    TfrmArea* frmArea;
    QWidget* tsControl;
    QWidget* tsArea;
    QWidget* tsGenerator;
    QWidget* tsAll;
};

} // namespace zr::afmclient
