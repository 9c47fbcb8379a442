/*
 * Fills the bar in two steps: NewElement hands out a record with its control, and Add puts that
 * control on the bar. Each control, separator and action is entered in the registration log, so
 * that a roll-back deletes it and hides a bar left empty.
 */
#include "host/ui/tool_bar.h"

#include <QPointer>
#include <QToolButton>

namespace zr::host {

namespace {

constexpr char GroupProperty[] = "zr.group";

} // namespace

TToolBar::TToolBar(const QString& name, const QString& title, TRegistrationLog& log, QWidget* parent)
    : QToolBar(title, parent), FLog(log)
{
    setObjectName(name);
    setFloatable(false);
    toggleViewAction()->setVisible(false);
}

TToolBarElementInfo* TToolBar::NewElement(QWidget* control)
{
    // A list keeps its elements in place, so pointers handed out earlier stay valid.
    TToolBarElementInfo& element = FElements.emplace_back();
    element.Custom = control != nullptr;
    element.Control = control ? control : new QToolButton;
    element.Control->setParent(this);
    RemoveOnRollBack(element.Control);
    return &element;
}

void TToolBar::Add(TToolBarElementInfo* element)
{
    if (!element || !element->Control)
        return;
    if (auto* button = qobject_cast<QToolButton*>(element->Control)) {
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(iconSize());
    }
    // Groups A, A, B get one separator, before B; a later A gets another.
    if (!actions().isEmpty() && actions().constLast()->property(GroupProperty) != QVariant(element->Group))
        RemoveOnRollBack(addSeparator());

    QAction* place = addWidget(element->Control);
    place->setProperty(GroupProperty, element->Group);
    RemoveOnRollBack(place);
    UpdateVisibility();
}

void TToolBar::UpdateVisibility()
{
    setVisible(!actions().isEmpty());
}

void TToolBar::RemoveOnRollBack(QObject* object)
{
    // Deleting the action may already have deleted its control; the guard is then null.
    FLog.Record([this, guarded = QPointer(object)] {
        delete guarded.data();
        UpdateVisibility();
    });
}

} // namespace zr::host
