/*
 * Saves view settings to an INI-style file, loads them back and checks both the text and the
 * values, with a fresh temporary folder for each test. Good values have to survive the round trip
 * exactly, and odd ones are wrapped, cut or replaced by the default. Material files go through a
 * loader of their own, which takes over only part of what they hold.
 */
#include "platform/system/ansi_text.h"
#include "platform/system/safe_file.h"
#include "tests/support/test_bed.h"
#include "view3d/core/settings_file.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace zr::view3d {
namespace {

using testing::HasSubstr;

struct SettingsFile : testing::Test {
    // Declared before `Path`, whose initializer uses it.
    QTemporaryDir Folder;
    QString Path = Folder.filePath("view.3dp");
};

TEST_F(SettingsFile, KeepsEveryKindOfValueAndForeignKeys)
{
    ASSERT_TRUE(WriteFileSafely(Path, "[Mine]\nNote=stay\n"));
    TView3DSettings saved{.LightTilt = 65535,
                          .LightDistance = 3.3F,
                          .LightDirectional = false,
                          .SurfaceTypeDrawMoving = TSurfaceDrawType::LinesY,
                          .GridColor = {10, 20, 30}};
    SetFixedText(saved.ColorMap, "Фаза");
    ASSERT_TRUE(SaveSettingsFile(Path, saved));
    const QString text = test::ReadText(Path);
    // The 46 keys of the settings and the foreign `Note`.
    EXPECT_EQ(text.count('='), 46 + 1);
    for (const char* line : {"Note=stay\n", "SurfaceScale=0.100000001490116\n", "CameraDistance=2\n",
                             "GridColor=10;20;30\n", "Directional=0\n", "Tilt=65535\n"})
        EXPECT_THAT(text.toStdString(), HasSubstr(line));

    TView3DSettings loaded;
    ASSERT_TRUE(LoadSettingsFile(Path, loaded));
    EXPECT_EQ(loaded.LightDistance, 3.3F);
    EXPECT_EQ(FixedText(loaded.ColorMap), "Фаза");
    ASSERT_TRUE(SaveSettingsFile(Path, loaded));
    // Saving what was loaded changes nothing, so repeated saves do not let values drift.
    EXPECT_EQ(test::ReadText(Path), text);

    // `Path` is a file, so no folder can be made there and the save has to report failure.
    EXPECT_FALSE(SaveSettingsFile(Path + "/below_a_file.3dp", saved));
    EXPECT_FALSE(LoadSettingsFile(Path + ".missing", loaded));
}

TEST_F(SettingsFile, OddValuesAreCutOrIgnored)
{
    ASSERT_TRUE(WriteFileSafely(Path, "[Light]\nTilt=-1\nDistance=nan\nDirectional=no\n[View]\nCameraDistance=1e300\n"
                                      "[Draw]\nSurfaceScale=0,5\nDrawInfo=256\nInfoFontName=\n"
                                      "[Material]\nShininess=300\nColorMap="
                                          + QByteArray(60, 'a')));
    TView3DSettings settings;
    ASSERT_TRUE(LoadSettingsFile(Path, settings));
    // Whole numbers wrap to the field's width: -1 becomes 65535 in 16 bits, and 300 below becomes
    // 300 - 256 = 44 in 8.
    EXPECT_EQ(settings.LightTilt, 65535);
    EXPECT_EQ(settings.LightDistance, 2);
    EXPECT_TRUE(settings.LightDirectional);
    // 1e300 does not fit a float, so the default stays.
    EXPECT_EQ(settings.CameraDistance, 2);
    EXPECT_EQ(settings.SurfaceScale, 0.5);
    // Any number but 0 is true, even 256, whose low byte is 0.
    EXPECT_TRUE(settings.DrawInfo);
    EXPECT_STREQ(settings.InfoFontName, "");
    EXPECT_STREQ(settings.LabelFontName, "Courier New");
    EXPECT_EQ(settings.Shininess, 44);
    EXPECT_EQ(FixedText(settings.ColorMap).size(), 49);

    // Each part wraps to a byte, while a wrong count or a part that is no number gives the
    // fallback colour.
    EXPECT_EQ(ParseColor("300;0;-1", clTeal), TColor(44, 0, 255));
    for (const char* bad : {"", "10;20", "1;2;3;4", "1;x;3"})
        EXPECT_EQ(ParseColor(bad, clTeal), clTeal) << bad;
}

TEST_F(SettingsFile, TheEmissionOfAMaterialsLightIsTheBackground)
{
    ASSERT_TRUE(WriteFileSafely(Path, "[Light]\nEmission=0;0;255\nTilt=1\n"));
    TView3DSettings settings;
    ASSERT_TRUE(LoadMaterialFile(Path, settings));
    EXPECT_EQ(settings.BackgroundColor, clBlue);
    EXPECT_EQ(settings.MaterialEmission, clBlack);
    // The file's `Tilt=1` is passed over and the default stays.
    EXPECT_EQ(settings.LightTilt, 45);
    EXPECT_EQ(MaterialName(Path), "Unknown");
}

} // namespace
} // namespace zr::view3d
