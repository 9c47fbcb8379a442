#pragma once

#include "api/registries.h"
#include "host/core/registration_log.h"

#include <QToolBar>

#include <list>

namespace zr::host {

/// A tool bar that the modules fill. It is visible exactly while there is something on it.
class TToolBar final : public QToolBar, public IZRToolBar {
public:
    TToolBar(const QString& name, const QString& title, TRegistrationLog& log, QWidget* parent);

    TToolBarElementInfo* NewElement(QWidget* control = nullptr) override;
    void Add(TToolBarElementInfo* element) override;

    void UpdateVisibility();

private:
    void RemoveOnRollBack(QObject* object);

    TRegistrationLog& FLog;
    std::list<TToolBarElementInfo> FElements;
};

} // namespace zr::host
