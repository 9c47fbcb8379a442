/*
 * Plays a user's mouse and keyboard on widgets and runs the event loop for the tests. The mouse
 * functions all end in SendMouse(), which delivers synchronously, so a handler has finished when
 * the call returns. What handlers post or delete later needs Settle(), or WaitFor() when the
 * moment is not known.
 */
#include "tests/support/input.h"

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace zr::test {

namespace {

void SendMouse(QWidget& widget, QEvent::Type type, QPoint position, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers)
{
    QMouseEvent event(type, position, widget.mapToGlobal(position), button, held, modifiers);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

void MousePress(QWidget& widget, QPoint position, Qt::KeyboardModifiers modifiers, Qt::MouseButton button)
{
    SendMouse(widget, QEvent::MouseButtonPress, position, button, button, modifiers);
}

void MouseMove(QWidget& widget, QPoint position, Qt::MouseButtons held, Qt::KeyboardModifiers modifiers)
{
    SendMouse(widget, QEvent::MouseMove, position, Qt::NoButton, held, modifiers);
}

void MouseRelease(QWidget& widget, QPoint position, Qt::KeyboardModifiers modifiers, Qt::MouseButton button)
{
    // Qt reports the buttons still down after the event, so a release holds none.
    SendMouse(widget, QEvent::MouseButtonRelease, position, button, {}, modifiers);
}

void Click(QWidget& widget, QPoint position, Qt::KeyboardModifiers modifiers, Qt::MouseButton button)
{
    // The press may delete the widget, for instance by closing its window; the release is then
    // left out.
    const QPointer<QWidget> target(&widget);
    MouseMove(widget, position, {}, modifiers);
    MousePress(widget, position, modifiers, button);
    if (target)
        MouseRelease(widget, position, modifiers, button);
}

void DoubleClick(QWidget& widget, QPoint position)
{
    const QPointer<QWidget> target(&widget);
    Click(widget, position);
    // Qt sends this event in place of the second press, so the widget sees press, release, double
    // click, release.
    SendMouse(widget, QEvent::MouseButtonDblClick, position, Qt::LeftButton, Qt::LeftButton, {});
    if (target)
        MouseRelease(widget, position);
}

void Drag(QWidget& widget, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers, Qt::MouseButton button)
{
    MouseMove(widget, from, {}, modifiers);
    MousePress(widget, from, modifiers, button);
    // A drag from (0, 0) to (40, 20) passes (20, 10), so the widget gets two moves with the button
    // down.
    MouseMove(widget, (from + to) / 2, button, modifiers);
    MouseMove(widget, to, button, modifiers);
    MouseRelease(widget, to, modifiers, button);
}

void Click(QWidget& control)
{
    // These two react only over their mark and caption, however wide the layout makes them.
    const bool hasMark = qobject_cast<QCheckBox*>(&control) || qobject_cast<QRadioButton*>(&control);
    const QPoint centre = control.rect().center();
    // In a check box 200 pixels wide the centre is at x = 99, perhaps beyond a short caption; x =
    // 6 falls on the mark.
    Click(control, hasMark ? QPoint(6, centre.y()) : centre);
}

void Type(QWidget& edit, const QString& text)
{
    // Selecting all and deleting also empties the edit when `text` is empty.
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_Delete);
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString(character), {});
}

void Enter(QWidget& edit, const QString& text)
{
    Type(edit, text);
    QTest::keyClick(&edit, Qt::Key_Return);
}

void Settle()
{
    // One event often posts the next: a layout request a resize, and that a repaint.
    for (int round = 0; round < 3; ++round) {
        QApplication::processEvents();
        // processEvents() leaves deferred deletions alone, so they are sent explicitly.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool WaitFor(const std::function<bool()>& done)
{
    using namespace std::chrono_literals;
    QTimer wakeUp;
    // Without this timer WaitForMoreEvents could block for good in a quiet program, and neither
    // `done` nor the limit would be looked at again.
    wakeUp.start(10ms);
    for (const QDeadlineTimer limit(60s); !done() && !limit.hasExpired();) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Asked once more, so a condition met in the last round still counts.
    return done();
}

} // namespace zr::test
