/*
 * Looks texts up in a chain of INI files, the chosen language first and English after it.
 * `SetLanguage` rebuilds that chain, and both `Get` and `Section` walk it, so a change of language
 * shows at the next lookup.
 */
#include "host/core/texts.h"

#include "platform/system/numbers.h"

#include <QDir>

namespace zr::host {

namespace {

/// A mistyped key must not make a list of millions.
constexpr int HighestIndex = 999;

} // namespace

TTexts::TTexts(QString folder) : FFolder(std::move(folder))
{
    SetLanguage(English);
}

QStringList TTexts::Languages() const
{
    QStringList languages{English};
    for (const QFileInfo& file : QDir(FFolder).entryInfoList({"*.ini"}, QDir::Files, QDir::Name))
        languages.append(file.completeBaseName());
    // The folder's own english.ini would otherwise list English twice. The first entry stays, so
    // English leads.
    languages.removeDuplicates();
    return languages;
}

void TTexts::SetLanguage(const QString& language)
{
    FLanguage = Languages().contains(language) ? language : English;
    FFiles.clear();
    FFiles.emplace_back(QDir(FFolder).filePath(FLanguage + ".ini"));
    if (FLanguage != English)
        FFiles.emplace_back(QDir(FFolder).filePath(English + QString(".ini")));
}

QString TTexts::Get(const QString& section, const QString& key, const QString& builtIn) const
{
    for (const TIniFile& file : FFiles) {
        if (QString text = file.ReadString(section, key); !text.isEmpty())
            return text.replace("\\n", "\n");
    }
    return builtIn;
}

QStringList TTexts::Section(const QString& section) const
{
    QStringList texts;
    for (const TIniFile& file : FFiles) {
        for (const QString& key : file.ReadSection(section)) {
            const int index = ParseInt(key).value_or(-1);
            if (index < 0 || index > HighestIndex)
                continue;
            // Grows only: key 5 in an empty list makes six items, and a later key 2 leaves the
            // size alone.
            texts.resize(std::max<qsizetype>(texts.size(), index + 1));
            // Asks the whole chain again, so that the English file, visited last, does not
            // overwrite a translation.
            texts[index] = Get(section, key, {});
        }
    }
    return texts;
}

} // namespace zr::host
