#pragma once

#include <memory>
#include <span>
#include <stdexcept>

namespace zr {

/// An owning pointer that throws when it is used while empty.
template <class T>
class SPN {
public:
    struct ErrorType : std::logic_error {
        ErrorType() : std::logic_error("An object was used that does not exist.") {}
    };

    SPN() : FPtr(std::make_unique<T>()) {}
    SPN(std::unique_ptr<T> object) : FPtr(std::move(object)) {}

    T* Get() const { return FPtr.get(); }
    T* operator->() const { return FPtr ? FPtr.get() : throw ErrorType(); }

private:
    std::unique_ptr<T> FPtr;
};

/// An owned array. Unlike a vector it is not filled first, which suits a buffer that is about to be written.
template <class T>
class SPA {
public:
    explicit SPA(std::size_t count) : FPtr(std::make_unique_for_overwrite<T[]>(count)), FCount(count) {}

    std::span<T> Get() const { return {FPtr.get(), FCount}; }

private:
    std::unique_ptr<T[]> FPtr;
    std::size_t FCount;
};

} // namespace zr
