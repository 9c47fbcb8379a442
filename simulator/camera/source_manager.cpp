// A stand-in for the TWAIN source manager, whose one source is a camera over the simulated sample.

#include "api/host.h"
#include "api/twain.h"
#include "platform/system/byte_reader.h"
#include "platform/system/byte_writer.h"
#include "simulator/camera/picture.h"
#include "simulator/camera/source_windows.h"

#include <QCoreApplication>
#include <QPointer>

#include <utility>

namespace zr::simulator {
namespace {

using namespace twain;

// Call recognises the camera by the Id alone. The application gets its own copy of the whole
// structure when it asks for the default source, selects one or opens one.
constexpr TW_IDENTITY CameraIdentity{
    1, {1, 0, TWLG_ENGLISH_USA, TWCY_USA, "1.0"}, 1, 8, DG_CONTROL | DG_IMAGE, "zr", "Simulator", "Simulated camera"};

/// Travels through the application's event loop, which hands it back to ask what it means.
struct TSourceEvent : QEvent {
    // The registered number belongs to no other registered event type in the process, so
    // ProcessEvent can compare it with type() before it casts an event down to TSourceEvent.
    static inline const auto Kind = static_cast<Type>(registerEventType());

    explicit TSourceEvent(TOperationCode message) : QEvent(Kind), Message(message) {}

    TOperationCode Message;
};

/// Refuses every operation that the standard does not allow in the present state.
class TSourceManager {
public:
    // The addressee, the data pointer and the group are checked first, then the state, and only
    // then does a handler run. Handlers therefore rely on data being non-null and cast it to the
    // structure that goes with the argument type.
    TReturnCode Call(const TW_IDENTITY* destination, TGroup group, TArgumentType type, TOperationCode message,
                     void* data);

private:
    // The order matters, because Call compares states with <=. They correspond to states 2 to 7 of
    // the TWAIN standard.
    enum TState { Loaded, ManagerOpen, SourceOpen, Enabled, TransferReady, Transferred };

    struct TOperation {
        TArgumentType Type;
        TOperationCode Message;
        // Both ends are inclusive, so an operation for a single state names it twice.
        TState First, Last;
        TReturnCode (TSourceManager::*Run)(void* data);
    };
    static const TOperation Operations[];

    // The condition stays until GetStatus fetches it. A later failure replaces it, but a later
    // success does not clear it.
    TReturnCode Fail(TCondition condition)
    {
        FCondition = condition;
        return TWRC_FAILURE;
    }

    TReturnCode Enter(TState state)
    {
        FState = state;
        return TWRC_SUCCESS;
    }

    // The message is queued, so the application meets it in its event loop after the current call
    // has returned. Qt deletes the event once it is delivered.
    void Post(TOperationCode message) { QCoreApplication::postEvent(qApp, new TSourceEvent(message)); }

    TReturnCode GetStatus(void* data);
    TReturnCode OpenManager(void* data);
    TReturnCode CloseManager(void*) { return Enter(Loaded); }
    TReturnCode GetDefault(void* data);
    TReturnCode UserSelect(void* data);
    TReturnCode OpenSource(void* data);
    TReturnCode CloseSource(void*) { return Enter(ManagerOpen); }
    TReturnCode GetCapability(void* data);
    TReturnCode SetCapability(void* data);
    TReturnCode Enable(void* data);
    TReturnCode Disable(void* data);
    TReturnCode ProcessEvent(void* data);
    TReturnCode GetImageInfo(void* data);
    TReturnCode Transfer(void* data);
    TReturnCode EndTransfer(void* data);

    TState FState = Loaded;
    TCondition FCondition = TWCC_SUCCESS;
    QPointer<QWidget> FParent;
    // The window is a child of the application's widget and may be destroyed along with it; the
    // QPointer then turns null.
    QPointer<TCameraWindow> FWindow;
    /// How many more pictures the application accepts; -1 for any number.
    qint16 FTransferCount = -1;
    // Counts on across sessions, so that successive transfers differ in their noise. The first is
    // frame 1, as the preview uses frame 0.
    int FFrame = 0;
};

// The states in which each operation may run. The transfer count, for example, can be read until
// the source closes but set only before the source is enabled. MSG_ENDXFER is also allowed in
// TransferReady, which lets the application give up a picture that it has not fetched.
const TSourceManager::TOperation TSourceManager::Operations[] = {
    {DAT_STATUS, MSG_GET, Loaded, Transferred, &TSourceManager::GetStatus},
    {DAT_PARENT, MSG_OPENDSM, Loaded, Loaded, &TSourceManager::OpenManager},
    {DAT_PARENT, MSG_CLOSEDSM, ManagerOpen, ManagerOpen, &TSourceManager::CloseManager},
    {DAT_IDENTITY, MSG_GETDEFAULT, ManagerOpen, Transferred, &TSourceManager::GetDefault},
    {DAT_IDENTITY, MSG_USERSELECT, ManagerOpen, Transferred, &TSourceManager::UserSelect},
    {DAT_IDENTITY, MSG_OPENDS, ManagerOpen, ManagerOpen, &TSourceManager::OpenSource},
    {DAT_IDENTITY, MSG_CLOSEDS, SourceOpen, SourceOpen, &TSourceManager::CloseSource},
    {DAT_CAPABILITY, MSG_GET, SourceOpen, Transferred, &TSourceManager::GetCapability},
    {DAT_CAPABILITY, MSG_SET, SourceOpen, SourceOpen, &TSourceManager::SetCapability},
    {DAT_USERINTERFACE, MSG_ENABLEDS, SourceOpen, SourceOpen, &TSourceManager::Enable},
    {DAT_USERINTERFACE, MSG_DISABLEDS, Enabled, Enabled, &TSourceManager::Disable},
    {DAT_EVENT, MSG_PROCESSEVENT, Enabled, Transferred, &TSourceManager::ProcessEvent},
    {DAT_IMAGEINFO, MSG_GET, TransferReady, Transferred, &TSourceManager::GetImageInfo},
    {DAT_IMAGENATIVEXFER, MSG_GET, TransferReady, TransferReady, &TSourceManager::Transfer},
    {DAT_PENDINGXFERS, MSG_ENDXFER, TransferReady, Transferred, &TSourceManager::EndTransfer},
    {DAT_PENDINGXFERS, MSG_RESET, TransferReady, TransferReady, &TSourceManager::EndTransfer},
};

TReturnCode TSourceManager::Call(const TW_IDENTITY* destination, TGroup group, TArgumentType type,
                                 TOperationCode message, void* data)
{
    // Opening and closing the source are identity operations too, so they come without a
    // destination.
    const bool forManager = type == DAT_PARENT || type == DAT_IDENTITY;
    const bool forSource = destination && destination->Id == CameraIdentity.Id;
    const bool addressed = type == DAT_STATUS || (forManager ? !destination : forSource);
    // This relies on the image types being numbered from DAT_IMAGEINFO upwards and the control
    // types below it.
    if (!addressed || !data || group != (type >= DAT_IMAGEINFO ? DG_IMAGE : DG_CONTROL))
        return Fail(TWCC_BADPROTOCOL);

    for (const TOperation& operation : Operations) {
        if (operation.Type == type && operation.Message == message) {
            // A known operation at the wrong time is a sequence error; a pair that is not in the
            // table is a protocol error.
            const bool allowed = operation.First <= FState && FState <= operation.Last;
            return allowed ? (this->*operation.Run)(data) : Fail(TWCC_SEQERROR);
        }
    }
    return Fail(TWCC_BADPROTOCOL);
}

TReturnCode TSourceManager::GetStatus(void* data)
{
    *static_cast<TW_STATUS*>(data) = {std::exchange(FCondition, TWCC_SUCCESS), 0};
    return TWRC_SUCCESS;
}

TReturnCode TSourceManager::OpenManager(void* data)
{
    // Data points to the object pointer, not to the object. Anything but a widget gives null, and
    // the selection dialog then has no parent.
    FParent = qobject_cast<QWidget*>(*static_cast<QObject**>(data));
    return Enter(ManagerOpen);
}

TReturnCode TSourceManager::GetDefault(void* data)
{
    if (!qApp->property(SimulateProperty).toBool())
        return Fail(TWCC_NODS);
    *static_cast<TW_IDENTITY*>(data) = CameraIdentity;
    return TWRC_SUCCESS;
}

TReturnCode TSourceManager::UserSelect(void* data)
{
    // GetDefault has already set the condition when it fails, so the failure is passed on without
    // another call of Fail.
    if (GetDefault(data) != TWRC_SUCCESS)
        return TWRC_FAILURE;
    return AskForSource(FParent, CameraIdentity.ProductName) ? TWRC_SUCCESS : TWRC_CANCEL;
}

TReturnCode TSourceManager::OpenSource(void* data)
{
    // A limit set while the source was last open does not carry over.
    FTransferCount = -1;
    return GetDefault(data) == TWRC_SUCCESS ? Enter(SourceOpen) : TWRC_FAILURE;
}

TReturnCode TSourceManager::GetCapability(void* data)
{
    auto& capability = *static_cast<TW_CAPABILITY*>(data);
    if (capability.Cap != CAP_XFERCOUNT)
        return Fail(TWCC_BADVALUE);
    // The cast keeps the 16 bits as they are: -1 is stored as 65535, without its sign spread over
    // the wider item.
    const TW_ONEVALUE value{TWTY_INT16, static_cast<quint16>(FTransferCount)};
    // The container is allocated here and passes to the application, as nothing in this class
    // keeps or deletes it.
    capability = {CAP_XFERCOUNT, TWON_ONEVALUE, new QByteArray(TByteWriter().Write<TW_ONEVALUE>(value).Bytes())};
    return TWRC_SUCCESS;
}

TReturnCode TSourceManager::SetCapability(void* data)
{
    const auto& capability = *static_cast<TW_CAPABILITY*>(data);
    if (capability.Cap != CAP_XFERCOUNT || capability.ConType != TWON_ONEVALUE || !capability.hContainer)
        return Fail(TWCC_BADVALUE);
    const auto count = static_cast<qint16>(TByteReader(*capability.hContainer).Read<TW_ONEVALUE>().Item);
    // Zero and all negative counts become -1. A request for 0 thus answers TWRC_CHECKSTATUS, to
    // say that another value was taken, while 5 or -1 is accepted as it is.
    FTransferCount = count > 0 ? count : qint16{-1};
    return FTransferCount == count ? TWRC_SUCCESS : TWRC_CHECKSTATUS;
}

TReturnCode TSourceManager::Enable(void* data)
{
    auto& request = *static_cast<TW_USERINTERFACE*>(data);
    // A picture is taken only when the user presses the window's button, so the source cannot work
    // without its window.
    if (!request.ShowUI)
        return Fail(TWCC_BADVALUE);
    // Written back to tell the application that the window is not modal.
    request.ModalUI = 0;
    FWindow = new TCameraWindow(qobject_cast<QWidget*>(request.hParent), CameraIdentity.ProductName);
    FWindow->OnCapture = [this] { Post(MSG_XFERREADY); };
    // Closing the window only asks to be disabled. The state remains Enabled until the application
    // answers with MSG_DISABLEDS.
    QObject::connect(FWindow, &QDialog::finished, FWindow, [this] { Post(MSG_CLOSEDSREQ); });
    FWindow->show();
    return Enter(Enabled);
}

TReturnCode TSourceManager::Disable(void*)
{
    // If the parent has already destroyed the window, this deletes null, which does nothing.
    delete FWindow.data();
    return Enter(SourceOpen);
}

TReturnCode TSourceManager::ProcessEvent(void* data)
{
    auto& offer = *static_cast<TW_EVENT*>(data);
    // The table admits this call during a transfer, but messages are recognised only in Enabled.
    // The type test must come before the cast below.
    if (FState != Enabled || !offer.pEvent || offer.pEvent->type() != TSourceEvent::Kind)
        return TWRC_NOTDSEVENT;
    offer.TWMessage = static_cast<TSourceEvent*>(offer.pEvent)->Message;
    // The state advances when the application learns of the picture, not when the button is
    // pressed, so it cannot fetch one before it has been told.
    if (offer.TWMessage == MSG_XFERREADY)
        FState = TransferReady;
    return TWRC_DSEVENT;
}

TReturnCode TSourceManager::GetImageInfo(void* data)
{
    *static_cast<TW_IMAGEINFO*>(data) = {.ImageWidth = PictureSize.width(),
                                         .ImageLength = PictureSize.height(),
                                         .SamplesPerPixel = 3,
                                         .BitsPerSample = {8, 8, 8},
                                         .BitsPerPixel = 24,
                                         .PixelType = TWPT_RGB};
    return TWRC_SUCCESS;
}

// The caller receives the new byte array. With a limit of 2, the first transfer leaves 1 and the
// second leaves 0 and asks to be closed; -1 is never counted down. That request is queued, and
// ProcessEvent recognises it only once EndTransfer has led back to Enabled.
TReturnCode TSourceManager::Transfer(void* data)
{
    *static_cast<TW_HANDLE*>(data) = new QByteArray(PackPicture(TakePicture(++FFrame)));
    FState = Transferred;
    if (FTransferCount > 0 && --FTransferCount == 0)
        Post(MSG_CLOSEDSREQ);
    return TWRC_XFERDONE;
}

// Serves both MSG_ENDXFER and MSG_RESET. The zeroed answer says that no picture is pending, since
// each capture yields one, so the state returns to Enabled and not to TransferReady.
TReturnCode TSourceManager::EndTransfer(void* data)
{
    *static_cast<TW_PENDINGXFERS*>(data) = {};
    return Enter(Enabled);
}

// All callers in the process share this one state, as DSM_Entry does not pass on who is calling.
TSourceManager manager;

} // namespace
} // namespace zr::simulator

using namespace zr::twain;

extern "C" TReturnCode DSM_Entry(TW_IDENTITY*, TW_IDENTITY* destination, TGroup group, TArgumentType type,
                                 TOperationCode message, void* data)
{
    return zr::simulator::manager.Call(destination, group, type, message, data);
}
