#include "afmclient/panel/net_log.h"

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

    connect(&link, &TAfmBridge::Logged, this, &QPlainTextEdit::appendPlainText);
    connect(&link, &TAfmBridge::BytesPassed, this, &TNetLog::LogBytes);
}

void TNetLog::LogBytes(QByteArrayView bytes, bool received)
{
    if (!FLogsBytes || bytes.isEmpty())
        return;
    const QByteArray shown = bytes.first(std::min(bytes.size(), MostBytesPerLine)).toByteArray();
    const QString rest = shown.size() < bytes.size() ? QString("... (%1 bytes)").arg(bytes.size()) : QString();
    appendPlainText((received ? "R: " : "S: ") + QString::fromLatin1(shown.toHex(' ').toUpper()) + ' ' + rest);
}

} // namespace zr::afmclient
