#pragma once

#include <QWidget>

#include <functional>

// Real mouse and key events, sent to a widget at its own coordinates.

namespace zr::test {

void MousePress(QWidget& widget, QPoint position, Qt::KeyboardModifiers modifiers = {},
                Qt::MouseButton button = Qt::LeftButton);
/// With `held` it is a step of a drag, without it the pointer hovers.
void MouseMove(QWidget& widget, QPoint position, Qt::MouseButtons held = {}, Qt::KeyboardModifiers modifiers = {});
void MouseRelease(QWidget& widget, QPoint position, Qt::KeyboardModifiers modifiers = {},
                  Qt::MouseButton button = Qt::LeftButton);

/// These move the pointer to the first position before they press.
void Click(QWidget& widget, QPoint position, Qt::KeyboardModifiers modifiers = {},
           Qt::MouseButton button = Qt::LeftButton);
void DoubleClick(QWidget& widget, QPoint position);
void Drag(QWidget& widget, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {},
          Qt::MouseButton button = Qt::LeftButton);

/// Clicks a button or a check box where a user would.
void Click(QWidget& control);

/// Types `text` over what the edit holds.
void Type(QWidget& edit, const QString& text);
/// The same, and presses Enter.
void Enter(QWidget& edit, const QString& text);

/// Delivers what is pending: posted events, coalesced repaints and deferred deletions.
void Settle();

/// Runs the event loop until `done`. The limit is only there so that a failing test ends.
[[nodiscard]] bool WaitFor(const std::function<bool()>& done);

} // namespace zr::test
