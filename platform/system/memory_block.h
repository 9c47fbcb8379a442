#pragma once

#include <QString>

#include <cstddef>
#include <new>
#include <string>
#include <vector>

namespace zr {

/// A block of memory that could not be had, with the bytes that were asked for.
class TNoMemory : public std::bad_alloc {
public:
    explicit TNoMemory(std::size_t bytes);

    std::size_t Bytes() const { return FBytes; }
    /// "there is not enough memory for a block of 3221225472 bytes (3 GiB)"
    QString Reason() const;
    const char* what() const noexcept override { return FWhat.c_str(); }

private:
    std::size_t FBytes;
    std::string FWhat;
};

/// The largest block that the content of one file may ask for. It starts at the machine's memory: a larger
/// block could never be held, and a system that promises more memory than it has would end the program
/// once the block was filled, rather than refuse it while the file can still be given up.
std::size_t LargestBlock();
/// Sets `LargestBlock`, and answers what it was.
std::size_t SetLargestBlock(std::size_t bytes);

/// Throws `TNoMemory` for a block of `bytes` beyond `LargestBlock`.
void CheckBlockSize(std::size_t bytes);

/// Asks the system to back the pages of a large block that are not written yet with large pages where it can.
/// The first write of a fresh page costs the system a fault and a page of zeros; a large page takes one fault for
/// 512 small ones, which makes filling a block of tens of megabytes several times faster. Small blocks are left as
/// they are.
void AdviseLargePages(const void* data, std::size_t bytes);

/// Gives `block` room for `count` elements, or throws `TNoMemory` with the bytes they take.
template <class Block>
void ReserveBlock(Block& block, std::size_t count)
{
    const std::size_t bytes = count * sizeof(typename Block::value_type);
    CheckBlockSize(bytes);
    try {
        const auto* before = block.data();
        block.reserve(static_cast<decltype(block.size())>(count));
        if (block.data() != before)
            AdviseLargePages(block.data(), bytes);
    } catch (const std::bad_alloc&) {
        throw TNoMemory(bytes);
    } catch (const std::length_error&) {
        throw TNoMemory(bytes);
    }
}

/// `count` zeroed elements, or `TNoMemory`.
template <class T>
std::vector<T> ZeroedBlock(std::size_t count)
{
    std::vector<T> block;
    ReserveBlock(block, count);
    block.resize(count);
    return block;
}

} // namespace zr
