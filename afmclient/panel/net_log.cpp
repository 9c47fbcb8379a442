/*
 * Appends the link's messages and, while `FLogsBytes` is on, its traffic in hex to a read-only
 * text of limited length. Both go through `Append`, which keeps the horizontal scroll position.
 */
#include "afmclient/panel/net_log.h"

#include <QScrollBar>

namespace zr::afmclient {

namespace {

/// A scan sends megabytes, which no text control could show.
constexpr int MostLines = 2000;
constexpr qsizetype MostBytesPerLine = 4096;

} // namespace

TNetLog::TNetLog(const TAfmBridge& link)
{
    setObjectName("NetLogMemo");
    setReadOnly(true);
    setLineWrapMode(NoWrap);
    setMaximumBlockCount(MostLines);
    QFont face("Courier New");
    face.setStyleHint(QFont::Monospace);
    setFont(face);

    connect(&link, &TAfmBridge::Logged, this, &TNetLog::Append);
    connect(&link, &TAfmBridge::BytesPassed, this, &TNetLog::LogBytes);
}

void TNetLog::LogBytes(QByteArrayView bytes, bool received)
{
    if (!FLogsBytes || bytes.isEmpty())
        return;
    // Of 10000 bytes the first 4096 are shown, followed by the full count of 10000, not the
    // remainder.
    const QByteArray shown = bytes.first(std::min(bytes.size(), MostBytesPerLine)).toByteArray();
    const QString rest = shown.size() < bytes.size() ? QString("... (%1 bytes)").arg(bytes.size()) : QString();
    Append((received ? "R: " : "S: ") + QString::fromLatin1(shown.toHex(' ').toUpper()) + ' ' + rest);
}

void TNetLog::showEvent(QShowEvent* event)
{
    QPlainTextEdit::showEvent(event);
    horizontalScrollBar()->setValue(0);
}

void TNetLog::Append(const QString& line)
{
    QScrollBar& across = *horizontalScrollBar();
    // Appending may move the view sideways, so the position is read before and put back after.
    const int shown = across.value();
    appendPlainText(line);
    across.setValue(shown);
}

} // namespace zr::afmclient
