#pragma once

class QCoreApplication;

namespace zr {

/// One direction of the direct link between the AFM client and an instrument's driver library.
class IDirectPipe {
public:
    /// One whole frame, its header included, valid during the call. Main thread only.
    virtual void Receive(const void* frame, int size) = 0;

protected:
    ~IDirectPipe() = default;
};

/// The driver library's two exports, with C linkage. The first takes the pipe into the client and
/// answers the pipe into the instrument, or null; after the second neither is used again.
using TAfmDrvDirectConnect = IDirectPipe* (*)(QCoreApplication* application, IDirectPipe* client);
using TKillAfmServer = int (*)(QCoreApplication* application);
inline constexpr char DirectConnectEntryName[] = "_AfmDrvDirectConnect";
inline constexpr char KillServerEntryName[] = "_KillAfmServer";

} // namespace zr
