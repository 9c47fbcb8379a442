#pragma once

#include "api/twain.h"
#include "platform/system/custom_dll.h"

#include <QImage>

#include <optional>

namespace zr::afmclient {

/// The application's side of TWAIN. Operations fail quietly, also without a source manager, and leave their
/// codes in `LastResult` and `LastCondition`.
class CTwain {
public:
    enum class TDecision { Transfer, Skip, CancelAll };

    /// With a `parent` window the source manager is loaded at once.
    explicit CTwain(QObject* parent = nullptr);
    virtual ~CTwain();
    Q_DISABLE_COPY_MOVE(CTwain)

    bool LoadManager(QObject* parent);
    /// Opens the source manager behind `entry`.
    void OpenManager(twain::TManagerEntry* entry, QObject* parent);
    void UnloadManager();

    /// Shows the manager's list of sources. Answers whether a source is selected now.
    bool ChooseSource();
    /// Shows the source's user interface, from which `count` images may come; -1 is any number.
    bool StartAcquisition(int count);
    /// An enabled source must see every event, and announces its images in answer to one.
    void OfferMessage(QEvent& message);

    bool IsDeviceEnabled() const { return FDeviceEnabled; }
    bool ModalInterface() const { return FModalInterface; }
    /// As last agreed with the source.
    int TransferCount() const { return FTransferCount; }
    twain::TReturnCode LastResult() const { return FLastResult; }
    twain::TCondition LastCondition() const { return FLastStatus.ConditionCode; }

protected:
    virtual TDecision TransferDecision(const twain::TW_IMAGEINFO&) { return TDecision::Transfer; }
    virtual bool MayCloseDevice() { return true; }
    /// `dib` is a packed bitmap, valid during the call.
    virtual void ImageArrived(QByteArrayView dib, const twain::TW_IMAGEINFO& info) = 0;

private:
    bool Call(twain::TW_IDENTITY* destination, twain::TGroup group, twain::TArgumentType type,
              twain::TOperationCode message, void* data);
    bool ManagerCall(twain::TArgumentType type, twain::TOperationCode message, void* data);
    bool SourceCall(twain::TGroup group, twain::TArgumentType type, twain::TOperationCode message, void* data);

    void FillAppIdentity();
    void ChooseDefaultSource();
    bool OpenDevice();
    bool NegotiateTransferCount(int count);
    bool SetTransferCount(quint16 itemType, int count);
    std::optional<quint16> GetTransferCount();
    bool EnableDevice();
    void DisableDevice();
    void CloseDevice();
    void ShutManager();

    void RunTransfers();
    /// These two answer whether more images are pending.
    bool TransferNative(const twain::TW_IMAGEINFO& info);
    bool FinishTransfer();
    void DropTransfers();

    TCustomDLL FManagerLibrary;
    twain::TManagerEntry* FManagerEntry = nullptr;
    twain::TW_IDENTITY FAppIdentity{};
    twain::TW_IDENTITY FDeviceIdentity{};
    twain::TW_STATUS FLastStatus{};
    twain::TReturnCode FLastResult = twain::TWRC_SUCCESS;
    QObject* FParentWindow = nullptr;
    bool FHasDevice = false;
    bool FManagerOpen = false;
    bool FDeviceOpen = false;
    bool FDeviceEnabled = false;
    bool FModalInterface = true;
    int FTransferCount = -1;
    /// Events that an operation or a new image sets off are not offered to the source, which is still busy.
    bool FBusy = false;
};

/// The picture in a packed bitmap. Null unless it has 24 bits per pixel and all the rows that its header promises.
QImage CopyDibToBitmap(QByteArrayView dib);

} // namespace zr::afmclient
