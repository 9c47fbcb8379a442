#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace zr::host {

/// Remembers how to take back what a module registers, in case its registration fails.
class TRegistrationLog {
public:
    void Begin() { FRecording = true; }

    /// `undo` must not touch the module's objects, which are gone by the time it runs.
    void Record(std::function<void()> undo)
    {
        if (FRecording)
            FUndo.push_back(std::move(undo));
    }

    /// Appends `entry` to a list from which nothing is removed while a module registers.
    template <class T>
    void Append(std::vector<T>& list, T entry)
    {
        list.push_back(std::move(entry));
        Record([&list] { list.pop_back(); });
    }

    void Commit()
    {
        FRecording = false;
        FUndo.clear();
    }

    void RollBack()
    {
        for (auto undo = FUndo.rbegin(); undo != FUndo.rend(); ++undo)
            (*undo)();
        Commit();
    }

private:
    bool FRecording = false;
    std::vector<std::function<void()>> FUndo;
};

} // namespace zr::host
