#pragma once

#include <QComboBox>
#include <QWheelEvent>

namespace zr {

/// A list on a panel that scrolls: the wheel that scrolls the panel over it changes nothing until the list has
/// been given the focus.
class TWheelSafeComboBox : public QComboBox {
public:
    TWheelSafeComboBox() { setFocusPolicy(Qt::StrongFocus); }

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        if (hasFocus())
            QComboBox::wheelEvent(event);
        else
            event->ignore();
    }
};

} // namespace zr
