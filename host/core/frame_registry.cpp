/*
 * Keeps pages in the order of their registration and announces by signal each one that joins or
 * leaves at the end of the list.
 */
#include "host/core/frame_registry.h"

#include "host/core/guard.h"

#include <algorithm>

namespace zr::host {

void TFrameRegistry::Register(IZRFrame* frame)
{
    if (!frame)
        return;
    FFrames.push_back(frame);
    // The undo step removes whichever page is last, so these steps have to run newest first.
    FLog.Record([this] { RemoveLast(); });
    emit Appended(frame);
}

IZRFrame* TFrameRegistry::Find(const QString& path) const
{
    const auto frame = std::ranges::find(FFrames, path, &IZRFrame::GetPath);
    return frame == FFrames.end() ? nullptr : *frame;
}

void TFrameRegistry::Show(const QString& path)
{
    const auto frame = std::ranges::find(FFrames, path, &IZRFrame::GetPath);
    if (frame != FFrames.end())
        emit ShowRequested(static_cast<int>(frame - FFrames.begin()));
}

void TFrameRegistry::Broadcast(int event, void* a) const
{
    // Walks a copy, because a page may register another while it handles the event.
    for (IZRFrame* frame : std::vector(FFrames))
        Guarded([&] { frame->SendEvent(event, a); });
}

void TFrameRegistry::Clear()
{
    while (!FFrames.empty())
        RemoveLast();
}

void TFrameRegistry::RemoveLast()
{
    FFrames.pop_back();
    emit LastRemoved();
}

} // namespace zr::host
