#include "platform/system/ini_file.h"

#include "platform/system/ansi_text.h"
#include "platform/system/numbers.h"
#include "platform/system/safe_file.h"

#include <QFileInfo>

#include <algorithm>

namespace zr {

namespace {

bool SameName(const QString& a, const QString& b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

void AppendNewName(QStringList& names, const QString& name)
{
    if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive))
        names.append(name);
}

} // namespace

TIniFile::TIniFile(const QString& path) : FPath(path)
{
    QByteArray bytes;
    FReadStatus = ReadWholeFile(path, bytes);
    FUnreadable = !FReadStatus && QFileInfo::exists(path);
    FAnsi = !bytes.isValidUtf8();
    if (bytes.contains("\r\n"))
        FLineEnd = "\r\n";

    QStringList lines = FromFileText(bytes).remove('\r').split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    QString section;
    for (const QString& line : lines) {
        const QString text = line.trimmed();
        QString key;
        if (text.startsWith('[') && text.contains(']'))
            section = text.sliced(1, text.lastIndexOf(']') - 1).trimmed();
        else if (!text.startsWith(';') && !text.startsWith('#') && text.contains('='))
            key = text.first(text.indexOf('=')).trimmed();
        FLines.push_back({section, key, line});
    }
}

TStatus TIniFile::Save() const
{
    if (FUnreadable)
        return FReadStatus;
    QString text;
    for (const TLine& line : FLines)
        text += line.Text + FLineEnd;
    return WriteFileSafely(FPath, FAnsi ? ToAnsi(text) : text.toUtf8());
}

std::ptrdiff_t TIniFile::Find(const QString& section, const QString& key) const
{
    const auto line = std::ranges::find_if(
        FLines, [&](const TLine& each) { return SameName(each.Key, key) && SameName(each.Section, section); });
    return key.isEmpty() || line == FLines.end() ? -1 : line - FLines.begin();
}

bool TIniFile::SectionExists(const QString& section) const
{
    return std::ranges::any_of(FLines, [&](const TLine& line) { return SameName(line.Section, section); });
}

bool TIniFile::ValueExists(const QString& section, const QString& key) const
{
    return Find(section, key) >= 0;
}

QStringList TIniFile::ReadSections() const
{
    QStringList sections;
    for (const TLine& line : FLines)
        AppendNewName(sections, line.Section);
    return sections;
}

QStringList TIniFile::ReadSection(const QString& section) const
{
    QStringList keys;
    for (const TLine& line : FLines) {
        if (SameName(line.Section, section))
            AppendNewName(keys, line.Key);
    }
    return keys;
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& fallback) const
{
    const std::ptrdiff_t index = Find(section, key);
    return index < 0 ? fallback : FLines[index].Text.section('=', 1).trimmed();
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int fallback) const
{
    return ParseInt(ReadString(section, key)).value_or(fallback);
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool fallback) const
{
    return ReadInteger(section, key, fallback) != 0;
}

double TIniFile::ReadFloat(const QString& section, const QString& key, double fallback) const
{
    return ParseReal(ReadString(section, key)).value_or(fallback);
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    const QString text = '=' + QString(value).replace('\r', ' ').replace('\n', ' ');
    if (const std::ptrdiff_t index = Find(section, key); index >= 0) {
        FLines[index].Text = FLines[index].Key + text;
        return;
    }
    if (!SectionExists(section)) {
        if (!FLines.empty() && !FLines.back().Text.trimmed().isEmpty())
            FLines.push_back({FLines.back().Section, {}, {}});
        FLines.push_back({section, {}, '[' + section + ']'});
    }
    const auto last = std::find_if(FLines.rbegin(), FLines.rend(), [&](const TLine& line) {
        return SameName(line.Section, section) && (!line.Key.isEmpty() || line.Text.trimmed().startsWith('['));
    });
    FLines.insert(last.base(), {section, key, key + text});
}

void TIniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}

void TIniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteInteger(section, key, value ? 1 : 0);
}

void TIniFile::WriteFloat(const QString& section, const QString& key, double value)
{
    WriteString(section, key, ExactText(value));
}

void TIniFile::WriteFloat(const QString& section, const QString& key, float value)
{
    WriteString(section, key, ExactText(value));
}

void TIniFile::EraseSection(const QString& section)
{
    std::erase_if(FLines, [&](const TLine& line) { return SameName(line.Section, section); });
}

} // namespace zr
