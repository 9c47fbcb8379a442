/*
 * Checks the two stores of settings on real files: that an INI file keeps everything it was not
 * told to change, byte for byte, and that a `TReg` follows the configuration folder as the
 * environment gives it at each call.
 */
#include "platform/system/ini_file.h"
#include "platform/system/program_folders.h"
#include "platform/system/reg.h"
#include "platform/system/safe_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace zr {
namespace {

TEST(IniFile, ChangesOnlyWhatItIsToldTo)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("a.ini");
    // A lone C0 byte is not valid UTF-8, so the file has to be taken as windows-1251, where it is
    // U+0410.
    ASSERT_TRUE(
        WriteFileSafely(path, "; note\r\n[Palette]\r\n0 = 255;0;0;0.5\r\nScale=1,5\r\n\r\n[Other]\r\nName=\xC0\r\n"));

    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("palette", "0").toStdString(), "255;0;0;0.5");
    EXPECT_EQ(ini.ReadString("Other", "Name").toStdString(), "\u0410");
    EXPECT_EQ(ini.ReadFloat("Palette", "scale", 0), 1.5);
    // "1,5" is a real but no integer, so the fallback comes back.
    EXPECT_EQ(ini.ReadInteger("Palette", "Scale", 7), 7);
    ini.WriteFloat("Palette", "SCALE", 0.1f);
    ini.WriteString("Palette", "1", "a\n[b]");
    ini.WriteBool("New", "On", true);
    ASSERT_TRUE(ini.Save());

    QByteArray saved;
    ASSERT_TRUE(ReadWholeFile(path, saved));
    // The new key follows the last key of its section, ahead of the blank line, and the new
    // section goes to the end.
    EXPECT_EQ(saved.toStdString(), "; note\r\n[Palette]\r\n0 = 255;0;0;0.5\r\nScale=0.1\r\n1=a [b]\r\n\r\n"
                                   "[Other]\r\nName=\xC0\r\n\r\n[New]\r\nOn=1\r\n");
    EXPECT_FALSE(TIniFile(folder.filePath("missing/a.ini")).Save());
}

TEST(Reg, KeepsValuesInTheConfigurationFolderOfTheMoment)
{
    const QString key = "Software\\zr\\Test";
    const QString text = "\"a, b\";c=µ";
    // Quotes, a comma, a semicolon and a letter beyond ASCII each need care in an INI file.
    TReg().WriteString(key, "Connect.IPList", text);
    TReg().WriteInt(key, "Port", -3);
    EXPECT_TRUE(QFile::exists(ConfigurationFolder() + "/zr.conf"));
    EXPECT_TRUE(TReg().ReadString(key, "Connect.IPList") == text);
    EXPECT_EQ(TReg().ReadInt(key, "Connect.IPList", 5), 5);

    const QByteArray home = qgetenv("XDG_CONFIG_HOME");
    const QTemporaryDir other;
    qputenv("XDG_CONFIG_HOME", other.path().toLocal8Bit());
    // The other folder has no such setting yet.
    EXPECT_EQ(TReg().ReadInt(key, "Port", 5), 5);
    qputenv("XDG_CONFIG_HOME", home);
    EXPECT_EQ(TReg().ReadInt(key, "Port", 5), -3);
}

} // namespace
} // namespace zr
