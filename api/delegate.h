#pragma once

namespace zr {

/// A callback made of an object and one of its methods. Unlike `std::function` it can be compared:
/// two are equal when both the object and the method are.
template <class... Args>
class TDelegate {
public:
    /// `TSelChangeEvent::Bind<&TWindow::SelectionChanged>(this)`
    template <auto Method, class Owner>
    static TDelegate Bind(Owner* owner)
    {
        TDelegate delegate;
        delegate.FOwner = owner;
        delegate.FCall = [](void* target, Args... args) { (static_cast<Owner*>(target)->*Method)(args...); };
        return delegate;
    }

    void operator()(Args... args) const { FCall(FOwner, args...); }
    explicit operator bool() const { return FCall != nullptr; }
    bool operator==(const TDelegate&) const = default;

private:
    void* FOwner = nullptr;
    void (*FCall)(void*, Args...) = nullptr;
};

} // namespace zr
