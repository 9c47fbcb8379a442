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

/// Gives `block` room for `count` elements, or throws `TNoMemory` with the bytes they take.
template <class Block>
void ReserveBlock(Block& block, std::size_t count)
{
    const std::size_t bytes = count * sizeof(typename Block::value_type);
    CheckBlockSize(bytes);
    try {
        block.reserve(static_cast<decltype(block.size())>(count));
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
