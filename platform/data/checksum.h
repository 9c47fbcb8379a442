#pragma once

#include <cstdint>
#include <span>

namespace zr {

/// The CRC-32 of the polynomial 0x04C11DB7, reflected, that continues `checksum` over `bytes`: start at 0, and
/// the checksum of two pieces is that of the second continued from that of the first. Where the processor
/// multiplies without carries, 64 bytes at a time are folded together, many times faster than a table does.
std::uint32_t ExtendCrc32(std::uint32_t checksum, std::span<const std::byte> bytes);

/// The same by a table of bytes, on any processor.
std::uint32_t ExtendCrc32ByTable(std::uint32_t checksum, std::span<const std::byte> bytes);

} // namespace zr
