/*
 * Reads and writes whole files, and turns each failure into a status with the path and a reason.
 * All writers end in the `WriteFileSafely` that takes a function, which replaces the target only
 * after every step has succeeded. The reader works in pieces and asks after each one whether to
 * stop.
 */
#include "platform/system/safe_file.h"

#include "platform/system/memory_block.h"
#include "platform/system/progress.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>

namespace zr {

TStatus WriteFileSafely(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    // Without a `commit`, the destructor drops the new data and the earlier file stays.
    QSaveFile file(path);
    // `commit` does not notice when the last buffered bytes fail to go out, so flush them first.
    if (file.open(QIODevice::WriteOnly) && write(file) && file.flush() && file.commit())
        return TStatus::Ok();
    // No error of the device means that `write` itself gave up.
    return CannotWrite(path, file.error() == QFileDevice::NoError ? "the data cannot be stored in this format"
                                                                  : file.errorString());
}

TStatus WriteFileSafely(const QString& path, QByteArrayView content)
{
    return WriteFileSafely(
        path, [content](QIODevice& file) { return file.write(content.data(), content.size()) == content.size(); });
}

TStatus WriteTextFile(const QString& path, const QStringList& lines)
{
    return WriteFileSafely(path, [&lines](QIODevice& file) {
        for (const QString& line : lines)
            file.write(line.toUtf8().append('\n'));
        // A failed write above is remembered by the QSaveFile and makes `commit` fail.
        return true;
    });
}

TStatus ReadWholeFile(const QString& path, QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return CannotRead(path, file.errorString());
    // A pipe, for one, has no size to reserve or to measure progress by.
    if (file.isSequential()) {
        content = file.readAll();
    } else {
        // In pieces, so that a large file shows how far it is.
        constexpr qint64 pieceSize = qint64{1} << 23;
        const qint64 size = file.size();
        try {
            // Reserving first turns a file that is too large into a status; the `resize` below
            // then fits into the room already there.
            ReserveBlock(content, static_cast<std::size_t>(size));
        } catch (const TNoMemory& error) {
            return CannotRead(path, error.Reason());
        }
        content.resize(size);
        for (qint64 done = 0; done < size;) {
            const qint64 read = file.read(content.data() + done, std::min(pieceSize, size - done));
            if (read <= 0)
                return CannotRead(path, read == 0 ? "it became shorter while it was read" : file.errorString());
            done += read;
            // A file of 20 MiB, in pieces of 8 MiB, reports 40, 80 and 100 percent. A stop at the
            // last report still fails the reading.
            if (ReportProgress(100.0 * static_cast<double>(done) / static_cast<double>(size)))
                return CannotRead(path, StoppedReason);
        }
    }
    return file.error() == QFileDevice::NoError ? TStatus::Ok() : CannotRead(path, file.errorString());
}

TStatus CannotWrite(const QString& path, const QString& reason)
{
    return TStatus::Failure(QString("Cannot write \"%1\": %2.").arg(path, reason));
}

TStatus CannotRead(const QString& path, const QString& reason)
{
    return TStatus::Failure(QString("Cannot read \"%1\": %2.").arg(path, reason));
}

} // namespace zr
