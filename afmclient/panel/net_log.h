#pragma once

#include "afmclient/link/bridge.h"

#include <QPlainTextEdit>

namespace zr::afmclient {

/// The link's events and, on request, its traffic in hexadecimal. A double click clears it.
class TNetLog : public QPlainTextEdit {
public:
    explicit TNetLog(const TAfmBridge& link);

    void SetLogsBytes(bool on) { FLogsBytes = on; }

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override { clear(); }

private:
    void LogBytes(QByteArrayView bytes, bool received);

    bool FLogsBytes = false;
};

} // namespace zr::afmclient
