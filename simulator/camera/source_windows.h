#pragma once

#include <QDialog>

#include <functional>

namespace zr::simulator {

/// The user interface of the camera source: a preview with the buttons "Capture" and "Close".
class TCameraWindow : public QDialog {
public:
    TCameraWindow(QWidget* parent, const QString& sourceName);

    std::function<void()> OnCapture;
};

/// The manager's list of sources. Answers whether the user selected the one that there is.
bool AskForSource(QWidget* parent, const QString& sourceName);

} // namespace zr::simulator
