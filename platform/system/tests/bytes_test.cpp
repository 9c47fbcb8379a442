/*
 * Checks how the byte reader, the packed bitmap and the library loader behave when their input is
 * too short or not acceptable, next to one good case each.
 */
#include "platform/system/byte_reader.h"
#include "platform/system/custom_dll.h"
#include "platform/system/dib.h"

#include <gmock/gmock.h>

#include <cstdint>

namespace zr {
namespace {

TEST(ByteReader, FailsForGoodAtTheFirstReadBeyondTheEnd)
{
    TByteReader reader("\x01\x02\x03\x04\x05");
    // The lower byte comes first: 01 02 reads as 0x0201.
    EXPECT_EQ(reader.Read<std::uint16_t>(), 0x0201);
    EXPECT_TRUE(reader);
    // The size in bytes of so many would wrap to 0.
    EXPECT_TRUE(reader.ReadArray<double>(std::size_t{1} << 61).empty());
    // Going back to bytes that do exist must not revive the reader: the read gives 0 and the
    // reader stays failed.
    reader.Seek(0);
    EXPECT_EQ(reader.Read<std::uint8_t>(), 0);
    EXPECT_FALSE(reader);
}

TEST(Dib, ReadsAPackedBitmapOnlyWhenAllOfItIsThere)
{
    // 1 x 2 pixels of 8 bits, a table of red and blue, and the bottom row first.
    const QByteArray packed = QByteArray::fromHex("28000000 01000000 02000000 0100 0800 00000000 00000000 00000000"
                                                  "00000000 02000000 00000000 0000ff00 ff000000 00000000 01000000");
    const QImage image = CDib::FromPacked(packed).Image();
    ASSERT_EQ(image.size(), QSize(1, 2));
    // The row stored last is the top one in the image.
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(0, 1), qRgb(255, 0, 0));
    // Every shorter beginning, from no bytes to all but one, must give an empty bitmap.
    for (qsizetype size = 0; size < packed.size(); ++size)
        EXPECT_TRUE(CDib::FromPacked(packed.first(size)).IsEmpty()) << size;
}

TEST(CustomDLL, LoadsFromTheLibraryFolderOnly)
{
    TCustomDLL library;
    EXPECT_FALSE(library.SetFileName("libz.so"));
    EXPECT_FALSE(library.IsLoaded());
    EXPECT_TRUE(library.SetFileName("LibGqcls.dll"));
    // A name that the library does not export gives null.
    EXPECT_EQ(library.Resolve<void()>("NoSuchExport"), nullptr);
}

} // namespace
} // namespace zr
