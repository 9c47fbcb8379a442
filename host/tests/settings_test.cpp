/*
 * Tests the texts of the user interface and the installing of presets, both on temporary folders
 * with small files written by the test.
 */
#include "host/core/settings.h"
#include "host/core/texts.h"
#include "platform/system/safe_file.h"
#include "tests/support/printers.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace zr::host {
namespace {

using testing::ElementsAre;

TEST(Texts, FallBackToEnglishAndThenToTheBuiltInText)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(
        WriteTextFile(folder.filePath("english.ini"), {"[View]", "0=Zero", "1=One; or\\ntwo", "4=Four", "Hint=Look"}));
    ASSERT_TRUE(WriteTextFile(folder.filePath("russian.ini"), {"[View]", "0=Ноль", "1=", "2=Два", "2000000000=Slip"}));
    TTexts texts(folder.path());
    EXPECT_THAT(texts.Languages(), ElementsAre("english", "russian"));

    texts.SetLanguage("russian");
    // By index: 0 and 2 are Russian, 1 is empty there and so falls back to English, 3 is in
    // neither file and stays empty, and 4 is English. The huge key 2000000000 must not stretch the
    // list.
    EXPECT_THAT(texts.Section("View"), ElementsAre("Ноль", "One; or\ntwo", "Два", "", "Four"));
    EXPECT_EQ(texts.Get("View", "Hint", "Built in"), "Look");
    EXPECT_EQ(texts.Get("View", "Other", "Built in"), "Built in");
    EXPECT_TRUE(texts.Section("Other").isEmpty());

    // A name that leads out of the folder is no language, so English applies.
    texts.SetLanguage("../russian");
    EXPECT_EQ(texts.Get("View", "0", {}), "Zero");
}

TEST(Presets, AreCopiedOnceAndNeverOverTheUsersOwn)
{
    const QTemporaryDir presets;
    const QTemporaryDir settings;
    for (const char* name : {"edited.pal", "deleted.pal"})
        ASSERT_TRUE(WriteFileSafely(presets.filePath(name), "preset"));
    ASSERT_TRUE(WriteFileSafely(settings.filePath("edited.pal"), "own"));

    InstallPresets(presets.path(), settings.path());
    ASSERT_TRUE(QFile::remove(settings.filePath("deleted.pal")));
    ASSERT_TRUE(WriteFileSafely(presets.filePath("later.mat"), "preset"));
    // The second run has to tell a preset that was deleted from one that is new.
    InstallPresets(presets.path(), settings.path());

    // "own" has 3 bytes and "preset" has 6, so the size tells whose file it is.
    EXPECT_EQ(QFileInfo(settings.filePath("edited.pal")).size(), 3);
    EXPECT_FALSE(QFile::exists(settings.filePath("deleted.pal")));
    EXPECT_TRUE(QFile::exists(settings.filePath("later.mat")));
}

} // namespace
} // namespace zr::host
