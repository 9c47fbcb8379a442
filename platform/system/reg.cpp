/*
 * Stores every kind of value as text in one INI file. The typed writers turn their value into text
 * for `WriteString`, and the typed readers parse what `ReadString` finds, so all of them share one
 * way to build the path of a setting.
 */
#include "platform/system/reg.h"

#include "platform/system/numbers.h"
#include "platform/system/program_folders.h"
#include "platform/system/safe_file.h"

namespace zr {

namespace {

QString SettingsPath(const QString& key, const QString& name)
{
    // QSettings separates groups with "/", so "Software\zr\Test" and "Port" give
    // "Software/zr/Test/Port".
    return QString(key + '/' + name).replace('\\', '/');
}

} // namespace

TReg::TReg() : FSettings(ConfigurationFolder() + "/zr.conf", QSettings::IniFormat) {}

bool TReg::ReadBool(const QString& key, const QString& name, bool fallback) const
{
    // The fallback travels as 0 or 1, and any stored integer but 0 reads as true.
    return ReadInt(key, name, fallback) != 0;
}

int TReg::ReadInt(const QString& key, const QString& name, int fallback) const
{
    // A missing value reads as empty text, which `ParseInt` refuses just as it refuses a malformed
    // one, so both end in the fallback.
    return ParseInt(ReadString(key, name)).value_or(fallback);
}

double TReg::ReadFloat(const QString& key, const QString& name, double fallback) const
{
    return ParseReal(ReadString(key, name)).value_or(fallback);
}

QString TReg::ReadString(const QString& key, const QString& name, const QString& fallback) const
{
    // QSettings takes an unquoted comma, as a person would type it, for a list.
    return FSettings.value(SettingsPath(key, name), fallback).toStringList().join(',');
}

QByteArray TReg::ReadBytes(const QString& key, const QString& name) const
{
    // Base64 is plain ASCII, so Latin-1 loses nothing; a missing value gives an empty array.
    return QByteArray::fromBase64(ReadString(key, name).toLatin1());
}

void TReg::WriteBool(const QString& key, const QString& name, bool value)
{
    WriteInt(key, name, value ? 1 : 0);
}

void TReg::WriteInt(const QString& key, const QString& name, int value)
{
    WriteString(key, name, QString::number(value));
}

void TReg::WriteFloat(const QString& key, const QString& name, double value)
{
    WriteString(key, name, ExactText(value));
}

void TReg::WriteString(const QString& key, const QString& name, const QString& value)
{
    FSettings.setValue(SettingsPath(key, name), value);
}

void TReg::WriteBytes(const QString& key, const QString& name, const QByteArray& value)
{
    WriteString(key, name, QString::fromLatin1(value.toBase64()));
}

TStatus TReg::Flush()
{
    FSettings.sync();
    return FSettings.status() == QSettings::AccessError ? CannotWrite(FSettings.fileName(), "the file is not writable")
                                                        : TStatus::Ok();
}

} // namespace zr
