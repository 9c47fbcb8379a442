#pragma once

#include "platform/system/ini_file.h"

#include <vector>

namespace zr::host {

/// The texts of one language. A language is an INI file, and is named by the file's base name.
/// A text that it lacks comes from the English file, and else from the caller.
class TTexts {
public:
    static constexpr char English[] = "english";

    explicit TTexts(QString folder);

    QStringList Languages() const;
    QString Language() const { return FLanguage; }
    /// An unknown language stands for English.
    void SetLanguage(const QString& language);

    QString Get(const QString& section, const QString& key, const QString& builtIn) const;
    /// Item i is the text under the key i; missing ones are empty.
    QStringList Section(const QString& section) const;

private:
    QString FFolder;
    QString FLanguage;
    /// In the order in which they are searched.
    std::vector<TIniFile> FFiles;
};

} // namespace zr::host
