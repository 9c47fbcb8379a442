#include "platform/system/memory_block.h"

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdint>

namespace zr {

namespace {

std::size_t PhysicalMemory()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // Where the system does not say, only the allocator itself can refuse.
    if (pages <= 0 || pageSize <= 0)
        return static_cast<std::size_t>(-1);
    return static_cast<std::size_t>(pages) * static_cast<std::size_t>(pageSize);
}

std::atomic<std::size_t>& Largest()
{
    static std::atomic<std::size_t> largest{PhysicalMemory()};
    return largest;
}

QString InBinaryUnits(std::size_t bytes)
{
    constexpr const char* units[] = {"KiB", "MiB", "GiB", "TiB", "PiB", "EiB"};
    auto scaled = static_cast<double>(bytes);
    int unit = -1;
    while (scaled >= 1024 && unit + 1 < static_cast<int>(std::size(units))) {
        scaled /= 1024;
        ++unit;
    }
    return unit < 0 ? QString() : QString(" (%1 %2)").arg(QString::number(scaled, 'g', 3), units[unit]);
}

} // namespace

TNoMemory::TNoMemory(std::size_t bytes) : FBytes(bytes)
{
    QString sentence = Reason() + '.';
    sentence[0] = sentence[0].toUpper();
    FWhat = sentence.toStdString();
}

QString TNoMemory::Reason() const
{
    return QString("there is not enough memory for a block of %1 bytes%2").arg(FBytes).arg(InBinaryUnits(FBytes));
}

void AdviseLargePages(const void* data, std::size_t bytes)
{
#ifdef MADV_HUGEPAGE
    // The size of the large pages of x86-64 and of most other systems; where they differ, the advice only
    // covers a little less.
    constexpr std::uintptr_t largePage = std::uintptr_t{2} << 20;
    if (bytes < 4 * largePage)
        return;
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + largePage - 1) & ~(largePage - 1);
    const std::uintptr_t end = (start + bytes) & ~(largePage - 1);
    // Only advice: where the system has no large pages or refuses, the block works as before.
    if (first < end)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

std::size_t LargestBlock()
{
    return Largest().load();
}

std::size_t SetLargestBlock(std::size_t bytes)
{
    return Largest().exchange(bytes);
}

void CheckBlockSize(std::size_t bytes)
{
    if (bytes > LargestBlock())
        throw TNoMemory(bytes);
}

} // namespace zr
