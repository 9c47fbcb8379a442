#pragma once

#include <optional>
#include <vector>

namespace zr::afmclient {

/// The ranges that zooming has left behind, and those that undoing has.
template <class TState>
class TZoomHistory {
public:
    bool CanUndo() const { return !FUndo.empty(); }
    bool CanRedo() const { return !FRedo.empty(); }

    /// Before a zoom. What can be redone stays.
    void Push(const TState& current) { FUndo.push_back(current); }
    void ForgetRedo() { FRedo.clear(); }

    /// These answer the state to go to, and remember `current` for the way back.
    std::optional<TState> Undo(const TState& current) { return Step(FUndo, FRedo, current); }
    std::optional<TState> Redo(const TState& current) { return Step(FRedo, FUndo, current); }

private:
    static std::optional<TState> Step(std::vector<TState>& from, std::vector<TState>& to, const TState& current)
    {
        if (from.empty())
            return std::nullopt;
        to.push_back(current);
        const TState state = from.back();
        from.pop_back();
        return state;
    }

    std::vector<TState> FUndo;
    std::vector<TState> FRedo;
};

} // namespace zr::afmclient
