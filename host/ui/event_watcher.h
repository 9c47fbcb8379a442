#pragma once

#include <QCoreApplication>

#include <functional>

namespace zr::host {

/// Sees every event of the program for as long as it lives. The handler answers true to swallow one.
class TEventWatcher final : public QObject {
public:
    using THandler = std::function<bool(QObject& receiver, QEvent& event)>;

    explicit TEventWatcher(THandler handler) : FHandler(std::move(handler))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override { return FHandler(*watched, *event); }

private:
    THandler FHandler;
};

} // namespace zr::host
