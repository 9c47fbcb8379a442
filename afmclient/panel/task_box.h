#pragma once

#include "afmclient/processes/client.h"

#include <QComboBox>
#include <QPushButton>

#include <map>

namespace zr::afmclient {

/// The top of the Control tab: mode, task and pattern, START, the chosen task's options and the idle times.
class TTaskBox : public QWidget {
public:
    explicit TTaskBox(TAfmClient& client);

    /// Chooses the task and starts it, unless one runs.
    void RunTask(int task);

private:
    QLayout* CreateChoices();
    QWidget* CreateOptions();
    void ShowTaskOptions();
    void sbtStartProcessClick();

    TAfmClient& FClient;
    QComboBox* cobTask;
    QPushButton* sbtStartProcess;
    std::map<TProcessGroup, QWidget*> FOptionPanels;
};

} // namespace zr::afmclient
