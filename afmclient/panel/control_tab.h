#pragma once

#include "afmclient/panel/feedback_box.h"
#include "afmclient/panel/task_box.h"

namespace zr::afmclient {

/// The Control tab: task, feedback, approach and indicators.
class TfrmControl : public QWidget {
public:
    explicit TfrmControl(TAfmClient& client);

    void RunTask(int task) { FTasks->RunTask(task); }
    TSetPointChart& SetPointChart() const { return FFeedback->SetPointChart(); }

private:
    TTaskBox* FTasks;
    TFeedbackBox* FFeedback;
};

} // namespace zr::afmclient
