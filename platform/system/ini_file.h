#pragma once

#include "api/status.h"

#include <QStringList>

#include <vector>

namespace zr {

/// An INI file in memory. Sections and keys are found in any letter case, and values are taken as
/// they stand, without the blanks around them. Saving keeps the order, the comments, the keys that
/// nobody asked for, the line ends and the encoding (UTF-8 or windows-1251).
class TIniFile {
public:
    /// Reads the file; one that is missing or unreadable has no sections.
    explicit TIniFile(const QString& path);

    /// Whether the file was there and could be read.
    const TStatus& ReadStatus() const { return FReadStatus; }
    /// Nothing is written before this. It refuses to replace a file that it could not read.
    TStatus Save() const;

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    /// The names of the sections, and the keys of one, in the file's order.
    QStringList ReadSections() const;
    QStringList ReadSection(const QString& section) const;

    /// `fallback` for a key that is missing or holds no such value.
    QString ReadString(const QString& section, const QString& key, const QString& fallback = {}) const;
    int ReadInteger(const QString& section, const QString& key, int fallback) const;
    /// Every integer but 0 is true.
    bool ReadBool(const QString& section, const QString& key, bool fallback) const;
    double ReadFloat(const QString& section, const QString& key, double fallback) const;

    /// Line breaks in `value` become blanks.
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);
    /// In the shortest form that reads back to the same number of that type.
    void WriteFloat(const QString& section, const QString& key, double value);
    void WriteFloat(const QString& section, const QString& key, float value);
    void EraseSection(const QString& section);

private:
    struct TLine {
        /// The section that the line lies in or opens.
        QString Section;
        /// Empty for a heading, a comment or a blank line.
        QString Key;
        QString Text;
    };

    /// The index of the key's line, or -1.
    std::ptrdiff_t Find(const QString& section, const QString& key) const;

    QString FPath;
    TStatus FReadStatus;
    bool FUnreadable = false;
    bool FAnsi = false;
    QString FLineEnd = "\n";
    std::vector<TLine> FLines;
};

} // namespace zr
