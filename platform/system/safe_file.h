#pragma once

#include "api/status.h"

#include <QByteArrayView>
#include <QIODevice>

#include <functional>

namespace zr {

/// Writes a file beside `path` and then renames it, so that a failure leaves the earlier file whole.
/// `write` answers false to give up; it need not check its own writes.
TStatus WriteFileSafely(const QString& path, const std::function<bool(QIODevice&)>& write);
TStatus WriteFileSafely(const QString& path, QByteArrayView content);

/// Writes UTF-8 text, each line followed by a line feed.
TStatus WriteTextFile(const QString& path, const QStringList& lines);

/// Why a reading or writing that the user stopped failed.
inline constexpr char StoppedReason[] = "the user stopped it";

/// Reads all of a file into `content`, telling `ReportProgress` how far it is.
TStatus ReadWholeFile(const QString& path, QByteArray& content);

/// The failures, in the same words everywhere.
TStatus CannotWrite(const QString& path, const QString& reason);
TStatus CannotRead(const QString& path, const QString& reason);

} // namespace zr
