#pragma once

#include "api/status.h"

#include <QSettings>

namespace zr {

/// The user's stored settings: named values under keys such as "Software\zr\View2D". A value that is
/// missing, or is not of the kind asked for, reads as `fallback`.
///
/// Make one for a batch of reads or writes. It uses the `ConfigurationFolder` of that moment, and
/// writes the file when it goes.
class TReg {
public:
    TReg();

    bool ReadBool(const QString& key, const QString& name, bool fallback) const;
    int ReadInt(const QString& key, const QString& name, int fallback) const;
    double ReadFloat(const QString& key, const QString& name, double fallback) const;
    QString ReadString(const QString& key, const QString& name, const QString& fallback = {}) const;
    QByteArray ReadBytes(const QString& key, const QString& name) const;

    void WriteBool(const QString& key, const QString& name, bool value);
    void WriteInt(const QString& key, const QString& name, int value);
    void WriteFloat(const QString& key, const QString& name, double value);
    void WriteString(const QString& key, const QString& name, const QString& value);
    void WriteBytes(const QString& key, const QString& name, const QByteArray& value);

    /// Writes the file now, for a caller who wants to report a failure.
    TStatus Flush();

private:
    QSettings FSettings;
};

} // namespace zr
