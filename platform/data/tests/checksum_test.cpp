#include "platform/data/checksum.h"

#include <gtest/gtest.h>

#include <random>
#include <string_view>
#include <vector>

namespace zr {
namespace {

TEST(Checksum, GivesTheCrc32OfTheTableForEveryLengthAndAlignment)
{
    constexpr std::string_view digits = "123456789";
    EXPECT_EQ(ExtendCrc32(0, std::as_bytes(std::span(digits))), 0xCBF43926u);

    std::mt19937 random(7);
    std::vector<std::byte> bytes((1 << 20) + 100);
    for (std::byte& byte : bytes)
        byte = static_cast<std::byte>(random());
    // Lengths around the 16 and 64 bytes that are folded at a time, from unaligned starts, and a megabyte.
    for (const std::size_t size : {0, 1, 15, 16, 17, 63, 64, 65, 79, 80, 127, 128, 129, 1000, (1 << 20) + 3})
        for (const std::size_t offset : {0, 1, 3, 8}) {
            const auto piece = std::span(bytes).subspan(offset, size);
            EXPECT_EQ(ExtendCrc32(0x12345678, piece), ExtendCrc32ByTable(0x12345678, piece)) << size << '+' << offset;
        }
    // Continued piece by piece, as a file is read.
    std::uint32_t pieces = 0;
    for (std::size_t at = 0; at < bytes.size(); at += 4099)
        pieces = ExtendCrc32(pieces, std::span(bytes).subspan(at, std::min<std::size_t>(4099, bytes.size() - at)));
    EXPECT_EQ(pieces, ExtendCrc32ByTable(0, bytes));
}

} // namespace
} // namespace zr
