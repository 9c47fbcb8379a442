/*
 * Drives a TWAIN source through its stages: load and open the manager, open the source, agree on
 * an image count, enable it, and undo these in reverse order. Requests pass through Call, which
 * records the result that the next step often inspects. Once a source is enabled, OfferMessage
 * hands it the program's events. The answer may close the source or start RunTransfers, which
 * fetches images one by one and gives them to ImageArrived.
 */
#include "afmclient/camera/core/twain_client.h"

#include "platform/system/byte_reader.h"
#include "platform/system/byte_writer.h"
#include "platform/system/dib.h"

#include <QScopedValueRollback>

#include <memory>

namespace zr::afmclient {

using namespace twain;

CTwain::CTwain(QObject* parent)
{
    LoadManager(parent);
}

CTwain::~CTwain()
{
    UnloadManager();
}

// Only TWRC_SUCCESS gives true, so callers that expect another code, such as TWRC_XFERDONE, look
// at FLastResult instead. For other results the status is fetched at once, by a direct call that
// leaves FLastResult as it was. Without a manager the result is TWRC_FAILURE and the old status
// remains.
bool CTwain::Call(TW_IDENTITY* destination, TGroup group, TArgumentType type, TOperationCode message, void* data)
{
    // The rollback restores the former value, not false, so a call made within OfferMessage leaves
    // FBusy set.
    const QScopedValueRollback busy(FBusy, true);
    FLastResult = FManagerEntry ? FManagerEntry(&FAppIdentity, destination, group, type, message, data) : TWRC_FAILURE;
    if (FManagerEntry && FLastResult != TWRC_SUCCESS)
        FManagerEntry(&FAppIdentity, destination, DG_CONTROL, DAT_STATUS, MSG_GET, &FLastStatus);
    return FLastResult == TWRC_SUCCESS;
}

bool CTwain::ManagerCall(TArgumentType type, TOperationCode message, void* data)
{
    return Call(nullptr, DG_CONTROL, type, message, data);
}

bool CTwain::SourceCall(TGroup group, TArgumentType type, TOperationCode message, void* data)
{
    return Call(&FDeviceIdentity, group, type, message, data);
}

bool CTwain::LoadManager(QObject* parent)
{
    if (!FManagerEntry && parent && FManagerLibrary.SetFileName("TWAIN_32.DLL"))
        OpenManager(FManagerLibrary.Resolve<TManagerEntry>("DSM_Entry"), parent);
    return FManagerEntry != nullptr;
}

void CTwain::OpenManager(TManagerEntry* entry, QObject* parent)
{
    FManagerEntry = entry;
    FParentWindow = parent;
    // The manager receives this identity with the opening request, so it must be filled in before.
    FillAppIdentity();
    FManagerOpen = ManagerCall(DAT_PARENT, MSG_OPENDSM, &FParentWindow);
}

void CTwain::UnloadManager()
{
    // Closing still calls through FManagerEntry, whose code lies in the library, so the pointer
    // and the library go last.
    ShutManager();
    FManagerEntry = nullptr;
    static_cast<void>(FManagerLibrary.SetFileName({}));
}

void CTwain::FillAppIdentity()
{
    FAppIdentity = {.Version = {3, 5, TWLG_ENGLISH_USA, TWCY_USA, "3.5"},
                    .ProtocolMajor = 1,
                    .ProtocolMinor = 8,
                    .SupportedGroups = DG_CONTROL | DG_IMAGE,
                    .Manufacturer = "zr",
                    .ProductFamily = "zr",
                    .ProductName = "AFM client"};
}

void CTwain::ChooseDefaultSource()
{
    // A source that is already selected stays; the manager's default is asked for only when there
    // is none.
    if (!FHasDevice)
        FHasDevice = ManagerCall(DAT_IDENTITY, MSG_GETDEFAULT, &FDeviceIdentity);
}

bool CTwain::ChooseSource()
{
    ChooseDefaultSource();
    // In a copy, since a cancelled choice must leave the present source addressable.
    TW_IDENTITY chosen = FDeviceIdentity;
    if (ManagerCall(DAT_IDENTITY, MSG_USERSELECT, &chosen)) {
        // The old source must be closed under its own identity, before FDeviceIdentity is
        // replaced. Choosing the same one again leaves it open.
        if (chosen.Id != FDeviceIdentity.Id)
            CloseDevice();
        FDeviceIdentity = chosen;
        FHasDevice = true;
    }
    return FHasDevice;
}

bool CTwain::StartAcquisition(int count)
{
    return (FDeviceOpen || OpenDevice()) && NegotiateTransferCount(count) && EnableDevice();
}

bool CTwain::OpenDevice()
{
    if (FManagerOpen) {
        ChooseDefaultSource();
        FDeviceOpen = ManagerCall(DAT_IDENTITY, MSG_OPENDS, &FDeviceIdentity);
    }
    return FDeviceOpen;
}

bool CTwain::NegotiateTransferCount(int count)
{
    if (SetTransferCount(TWTY_INT16, count))
        return true;
    // TWRC_CHECKSTATUS means that the source settled on a different value. If 5 is requested and
    // it allows 1, the read gives 1, which is then set and becomes FTransferCount.
    const std::optional<quint16> offered = FLastResult == TWRC_CHECKSTATUS ? GetTransferCount() : std::nullopt;
    return offered && SetTransferCount(TWTY_UINT16, *offered);
}

bool CTwain::SetTransferCount(quint16 itemType, int count)
{
    // The item field has 32 bits: -1 goes out as 0xFFFFFFFF, whose low 16 bits are -1 again as
    // TWTY_INT16.
    QByteArray container = TByteWriter().Write<TW_ONEVALUE>({itemType, static_cast<quint32>(count)}).Bytes();
    TW_CAPABILITY capability{CAP_XFERCOUNT, TWON_ONEVALUE, &container};
    if (!SourceCall(DG_CONTROL, DAT_CAPABILITY, MSG_SET, &capability))
        return false;
    FTransferCount = count;
    return true;
}

std::optional<quint16> CTwain::GetTransferCount()
{
    TW_CAPABILITY capability{CAP_XFERCOUNT, TWON_DONTCARE16, nullptr};
    if (!SourceCall(DG_CONTROL, DAT_CAPABILITY, MSG_GET, &capability) || !capability.hContainer)
        return std::nullopt;
    // The container is ours to free from here on, also when its type turns out to be a different
    // one.
    const std::unique_ptr<QByteArray> container(capability.hContainer);
    TByteReader reader(*container);
    const auto count = static_cast<quint16>(reader.Read<TW_ONEVALUE>().Item);
    return reader && capability.ConType == TWON_ONEVALUE ? std::optional(count) : std::nullopt;
}

bool CTwain::EnableDevice()
{
    if (FDeviceEnabled)
        return false;
    TW_USERINTERFACE request{.ShowUI = 1, .hParent = FParentWindow};
    FDeviceEnabled = SourceCall(DG_CONTROL, DAT_USERINTERFACE, MSG_ENABLEDS, &request);
    // The interface counts as modal unless the source was enabled and says otherwise.
    FModalInterface = !FDeviceEnabled || request.ModalUI != 0;
    return FDeviceEnabled;
}

void CTwain::DisableDevice()
{
    TW_USERINTERFACE request{};
    if (FDeviceEnabled && SourceCall(DG_CONTROL, DAT_USERINTERFACE, MSG_DISABLEDS, &request))
        FDeviceEnabled = false;
}

void CTwain::CloseDevice()
{
    if (!FDeviceOpen)
        return;
    DisableDevice();
    ManagerCall(DAT_IDENTITY, MSG_CLOSEDS, &FDeviceIdentity);
    FDeviceOpen = false;
}

void CTwain::ShutManager()
{
    if (!FManagerOpen)
        return;
    CloseDevice();
    ManagerCall(DAT_PARENT, MSG_CLOSEDSM, &FParentWindow);
    FManagerOpen = false;
}

void CTwain::OfferMessage(QEvent& message)
{
    if (!FDeviceEnabled || FBusy)
        return;
    const QScopedValueRollback busy(FBusy, true);
    TW_EVENT offer{&message, MSG_NULL};
    // The answer of SourceCall is of no use here: for an event of its own the source returns
    // TWRC_DSEVENT, which Call does not count as success.
    SourceCall(DG_CONTROL, DAT_EVENT, MSG_PROCESSEVENT, &offer);
    if (FLastResult == TWRC_NOTDSEVENT)
        return;
    if (offer.TWMessage == MSG_XFERREADY)
        RunTransfers();
    else if (offer.TWMessage == MSG_CLOSEDSREQ && MayCloseDevice())
        CloseDevice();
}

// Ends when no image is pending, a transfer fails or the decision is to cancel. Skip goes to
// FinishTransfer without a transfer, which discards that image and moves on to the next.
void CTwain::RunTransfers()
{
    for (bool more = true; more;) {
        TW_IMAGEINFO info{};
        // An image that cannot be described is dropped too, or the source would wait for it for ever.
        const TDecision decision =
            SourceCall(DG_IMAGE, DAT_IMAGEINFO, MSG_GET, &info) ? TransferDecision(info) : TDecision::CancelAll;
        if (decision == TDecision::CancelAll)
            return DropTransfers();
        more = decision == TDecision::Transfer ? TransferNative(info) : FinishTransfer();
    }
}

bool CTwain::TransferNative(const TW_IMAGEINFO& info)
{
    TW_HANDLE handle = nullptr;
    SourceCall(DG_IMAGE, DAT_IMAGENATIVEXFER, MSG_GET, &handle);
    // A failure drops the whole queue. An image that the user cancelled is neither failed nor
    // done, and still needs FinishTransfer to release the source from it.
    if (FLastResult == TWRC_FAILURE) {
        DropTransfers();
        return false;
    }
    // Takes over the bitmap and frees it on return, so a receiver that wants to keep the pixels
    // must copy them.
    const std::unique_ptr<QByteArray> dib(handle);
    if (FLastResult == TWRC_XFERDONE && dib)
        ImageArrived(*dib, info);
    return FinishTransfer();
}

bool CTwain::FinishTransfer()
{
    TW_PENDINGXFERS pending{};
    return SourceCall(DG_CONTROL, DAT_PENDINGXFERS, MSG_ENDXFER, &pending) && pending.Count != 0;
}

void CTwain::DropTransfers()
{
    TW_PENDINGXFERS pending{};
    SourceCall(DG_CONTROL, DAT_PENDINGXFERS, MSG_RESET, &pending);
}

QImage CopyDibToBitmap(QByteArrayView dib)
{
    // In a bitmap info header the bit count follows the size, width and height of 4 bytes each and
    // the 2 bytes of planes: 3 * 4 + 2 = 14.
    constexpr std::size_t bitCountOffset = 14;
    TByteReader header(dib);
    header.Seek(bitCountOffset);
    return header.Read<quint16>() == 24 ? CDib::FromPacked(dib).Image() : QImage();
}

} // namespace zr::afmclient
