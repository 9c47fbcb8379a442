#pragma once

#include <QByteArray>
#include <QEvent>
#include <QObject>

// What the camera client and a source manager need of TWAIN 1.8. The standard leaves three types to the platform:
// here a window is its widget, a window message is a `QEvent`, and a memory handle is a `QByteArray` on the heap,
// which the application deletes whoever made it.

namespace zr::twain {

using TW_HANDLE = QByteArray*;

enum TGroup : quint32 { DG_CONTROL = 1, DG_IMAGE = 2 };

enum TArgumentType : quint16 {
    DAT_CAPABILITY = 1,
    DAT_EVENT = 2,
    DAT_IDENTITY = 3,
    DAT_PARENT = 4, ///< The data is the address of a `QObject*`.
    DAT_PENDINGXFERS = 5,
    DAT_STATUS = 8,
    DAT_USERINTERFACE = 9,
    DAT_IMAGEINFO = 0x101,
    DAT_IMAGENATIVEXFER = 0x104, ///< The data is the address of a `TW_HANDLE`, which gets a packed bitmap.
};

enum TOperationCode : quint16 {
    MSG_NULL = 0,
    MSG_GET = 1,
    MSG_GETDEFAULT = 3,
    MSG_SET = 6,
    MSG_RESET = 7,
    MSG_XFERREADY = 0x101,
    MSG_CLOSEDSREQ = 0x102,
    MSG_OPENDSM = 0x301,
    MSG_CLOSEDSM = 0x302,
    MSG_OPENDS = 0x401,
    MSG_CLOSEDS = 0x402,
    MSG_USERSELECT = 0x403,
    MSG_DISABLEDS = 0x501,
    MSG_ENABLEDS = 0x502,
    MSG_PROCESSEVENT = 0x601,
    MSG_ENDXFER = 0x701,
};

enum TReturnCode : quint16 {
    TWRC_SUCCESS = 0,
    TWRC_FAILURE = 1,
    TWRC_CHECKSTATUS = 2,
    TWRC_CANCEL = 3,
    TWRC_DSEVENT = 4,
    TWRC_NOTDSEVENT = 5,
    TWRC_XFERDONE = 6,
};

enum TCondition : quint16 {
    TWCC_SUCCESS = 0,
    TWCC_NODS = 3,
    TWCC_BADPROTOCOL = 9,
    TWCC_BADVALUE = 10,
    TWCC_SEQERROR = 11,
};

inline constexpr quint16 CAP_XFERCOUNT = 1;
inline constexpr quint16 TWON_ONEVALUE = 5, TWON_DONTCARE16 = 0xFFFF;
inline constexpr quint16 TWTY_INT16 = 1, TWTY_UINT16 = 4;
inline constexpr quint16 TWLG_ENGLISH_USA = 13, TWCY_USA = 1;
inline constexpr qint16 TWPT_RGB = 2;

#pragma pack(push, 2)

struct TW_VERSION {
    quint16 MajorNum, MinorNum, Language, Country;
    char Info[34];
};

struct TW_IDENTITY {
    quint32 Id;
    TW_VERSION Version;
    quint16 ProtocolMajor, ProtocolMinor;
    quint32 SupportedGroups;
    char Manufacturer[34], ProductFamily[34], ProductName[34];
};

struct TW_STATUS {
    TCondition ConditionCode;
    quint16 Reserved;
};

struct TW_CAPABILITY {
    quint16 Cap, ConType;
    TW_HANDLE hContainer;
};

struct TW_ONEVALUE {
    quint16 ItemType;
    quint32 Item;
};

struct TW_USERINTERFACE {
    quint16 ShowUI, ModalUI;
    QObject* hParent;
};

struct TW_EVENT {
    QEvent* pEvent;
    TOperationCode TWMessage;
};

struct TW_PENDINGXFERS {
    quint16 Count;
    quint32 Reserved;
};

struct TW_FIX32 {
    qint16 Whole;
    quint16 Frac;
};

struct TW_IMAGEINFO {
    TW_FIX32 XResolution, YResolution;
    qint32 ImageWidth, ImageLength;
    qint16 SamplesPerPixel, BitsPerSample[8], BitsPerPixel;
    quint16 Planar;
    qint16 PixelType;
    quint16 Compression;
};

#pragma pack(pop)

static_assert(sizeof(TW_IDENTITY) == 156 && sizeof(TW_ONEVALUE) == 6 && sizeof(TW_IMAGEINFO) == 42);

/// The one export of a source manager, "DSM_Entry". Without a destination the manager itself is meant.
using TManagerEntry = TReturnCode(TW_IDENTITY* origin, TW_IDENTITY* destination, TGroup group, TArgumentType type,
                                  TOperationCode message, void* data);

} // namespace zr::twain
