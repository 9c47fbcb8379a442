#pragma once

#include <utility>

namespace zr {

/// An object that lives as long as somebody holds a reference on it.
class IZRCounted {
public:
    /// Both answer the new count.
    virtual int AddRef() = 0;
    virtual int Release() = 0;

protected:
    ~IZRCounted() = default;
};

/// A counted reference to a data set, a field or a property. An empty holder means no object.
template <class T>
class IH {
public:
    IH() = default;
    IH(T* object) : FPtr(object)
    {
        if (FPtr)
            FPtr->AddRef();
    }
    IH(const IH& other) : IH(other.FPtr) {}
    IH(IH&& other) noexcept : FPtr(std::exchange(other.FPtr, nullptr)) {}
    ~IH()
    {
        if (FPtr)
            FPtr->Release();
    }

    IH& operator=(IH other) noexcept
    {
        std::swap(FPtr, other.FPtr);
        return *this;
    }

    T* Get() const { return FPtr; }
    T* operator->() const { return FPtr; }
    T& operator*() const { return *FPtr; }
    operator T*() const { return FPtr; }

private:
    T* FPtr = nullptr;
};

} // namespace zr
