#include "platform/data/checksum.h"

#include <zlib.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace zr {

std::uint32_t ExtendCrc32ByTable(std::uint32_t checksum, std::span<const std::byte> bytes)
{
    // zlib takes a null pointer as a request for the initial value.
    if (bytes.empty())
        return checksum;
    return static_cast<std::uint32_t>(crc32_z(checksum, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

#if defined(__x86_64__)

namespace {

#define ZR_CARRYLESS __attribute__((target("pclmul,sse2")))

ZR_CARRYLESS __m128i Load(const std::byte* at)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

/// The lane moved forwards by the distance that `constants` stand for.
ZR_CARRYLESS __m128i Fold(__m128i lane, __m128i constants)
{
    return _mm_xor_si128(_mm_clmulepi64_si128(lane, constants, 0x00), _mm_clmulepi64_si128(lane, constants, 0x11));
}

/// The register of the CRC (the complement of the checksum) carried over `bytes`, which hold a multiple of 16 bytes
/// and at least 64. Four 128-bit lanes are folded forwards by 512 bits at a time, then into one lane, which a
/// Barrett reduction brings down to 32 bits. The constants are powers of x modulo the polynomial, bit-reflected,
/// for the folds by 512 bits, by 128 and of the last 64, then the polynomial and its Barrett quotient.
ZR_CARRYLESS std::uint32_t FoldCrc32(std::uint32_t crc, const std::byte* bytes, std::size_t size)
{
    const __m128i by512 = _mm_set_epi64x(0x1c6e41596, 0x154442bd4);
    const __m128i by128 = _mm_set_epi64x(0x0ccaa009e, 0x1751997d0);
    const __m128i last64 = _mm_set_epi64x(0, 0x163cd6124);
    const __m128i barrett = _mm_set_epi64x(0x1f7011641, 0x1db710641);
    const __m128i low32 = _mm_set_epi32(0, 0, 0, -1);

    __m128i a = _mm_xor_si128(Load(bytes), _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i b = Load(bytes + 16);
    __m128i c = Load(bytes + 32);
    __m128i d = Load(bytes + 48);
    const std::byte* at = bytes + 64;
    const std::byte* const end = bytes + size;
    for (; end - at >= 64; at += 64) {
        a = _mm_xor_si128(Fold(a, by512), Load(at));
        b = _mm_xor_si128(Fold(b, by512), Load(at + 16));
        c = _mm_xor_si128(Fold(c, by512), Load(at + 32));
        d = _mm_xor_si128(Fold(d, by512), Load(at + 48));
    }
    a = _mm_xor_si128(Fold(a, by128), b);
    a = _mm_xor_si128(Fold(a, by128), c);
    a = _mm_xor_si128(Fold(a, by128), d);
    for (; at < end; at += 16)
        a = _mm_xor_si128(Fold(a, by128), Load(at));

    // 128 bits to 64, with 32 zero bits appended, then 64 to 32.
    a = _mm_xor_si128(_mm_srli_si128(a, 8), _mm_clmulepi64_si128(a, by128, 0x10));
    a = _mm_xor_si128(_mm_srli_si128(a, 4), _mm_clmulepi64_si128(_mm_and_si128(a, low32), last64, 0x00));
    __m128i quotient = _mm_clmulepi64_si128(_mm_and_si128(a, low32), barrett, 0x10);
    quotient = _mm_clmulepi64_si128(_mm_and_si128(quotient, low32), barrett, 0x00);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(_mm_xor_si128(a, quotient), 4)));
}

bool CanFold()
{
    static const bool can = __builtin_cpu_supports("pclmul");
    return can;
}

} // namespace

std::uint32_t ExtendCrc32(std::uint32_t checksum, std::span<const std::byte> bytes)
{
    constexpr std::size_t Least = 64;
    if (bytes.size() < Least || !CanFold())
        return ExtendCrc32ByTable(checksum, bytes);
    const std::size_t folded = bytes.size() & ~std::size_t{15};
    checksum = ~FoldCrc32(~checksum, bytes.data(), folded);
    return ExtendCrc32ByTable(checksum, bytes.subspan(folded));
}

#else

std::uint32_t ExtendCrc32(std::uint32_t checksum, std::span<const std::byte> bytes)
{
    return ExtendCrc32ByTable(checksum, bytes);
}

#endif

} // namespace zr
