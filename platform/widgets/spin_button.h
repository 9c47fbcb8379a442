#pragma once

#include <QWidget>

class QToolButton;

namespace zr {

/// Two small arrow buttons that repeat while held. `TGQEdit::TieSpinButton` makes them step an edit.
/// The halves carry the object names "Up" and "Down".
class TGQSpinButton : public QWidget {
    Q_OBJECT

public:
    /// Vertical: up above down. Horizontal: down (a left arrow) beside up (a right arrow).
    explicit TGQSpinButton(QWidget* parent = nullptr, Qt::Orientation orientation = Qt::Vertical);

signals:
    void UpClick();
    void DownClick();
};

} // namespace zr
