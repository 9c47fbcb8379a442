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
    /// The newest lines are shown from their beginnings: appending keeps the text cursor at the very end.
    void showEvent(QShowEvent* event) override;

private:
    void LogBytes(QByteArrayView bytes, bool received);
    /// Keeps the view where the user left it across, so that the lines' beginnings stay in sight.
    void Append(const QString& line);

    bool FLogsBytes = false;
};

} // namespace zr::afmclient
