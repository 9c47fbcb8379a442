#pragma once

#include <QImage>
#include <QSize>
#include <QStringList>

namespace zr {

class IZRClass;
class IZRDataField;

/// The host's report, to which a view adds one entry.
class IZRReport {
public:
    virtual void AddText(const QStringList& lines) = 0;
    virtual void AddPicture(const QImage& picture) = 0;
    virtual void EndEntry() = 0;
    /// The width in pixels at which a picture fills the report's page at print resolution; 0 where pictures are
    /// taken as the windows show them.
    virtual int PictureWidth() const { return 0; }

protected:
    ~IZRReport() = default;
};

/// The messages that a window receives through `TForm::Dispatch`.
enum TMessageCode : int {
    WM_ZR_SIZING = 532,
    WM_ZR_GETSAVEFILTER = 2024,
    WM_ZR_SAVETOFILE = 2025,
    WM_ZR_COPYTOCLIPBOARD = 2028,
    WM_ZR_GETCURRENTDATA = 2029,
    WM_ZR_ADDTOREPORT = 2032,
    WM_ZR_EVENT = 4024,
};

struct TMessage {
    const TMessageCode Msg;
    int Result = 0;

    /// This message with its payload, or null when it is of another type.
    template <class Payload>
    Payload* As()
    {
        return Msg == Payload::Code ? static_cast<Payload*>(this) : nullptr;
    }

protected:
    explicit TMessage(TMessageCode code) : Msg(code) {}
};

template <TMessageCode code>
struct TMessageOf : TMessage {
    static constexpr TMessageCode Code = code;

    TMessageOf() : TMessage(code) {}
};

/// The user is dragging `Edges` of the window's frame. The window may correct the proposed `ClientSize`.
struct TWMSizing : TMessageOf<WM_ZR_SIZING> {
    Qt::Edges Edges;
    QSize ClientSize;
};

/// The formats in which the window can be saved: `Filter` is "|description|mask|description|mask...",
/// with one entry of `Extensions` for each. A window that leaves it empty cannot be saved.
struct TWMGetSaveFilter : TMessageOf<WM_ZR_GETSAVEFILTER> {
    QString Filter;
    QStringList Extensions;
};

/// Save in the format at `FilterIndex`, counted from 0. The window reports a failure itself.
struct TWMSaveToFile : TMessageOf<WM_ZR_SAVETOFILE> {
    QString FileName;
    int FilterIndex = 0;
};

struct TWMCopyToClipboard : TMessageOf<WM_ZR_COPYTOCLIPBOARD> {};

/// Asks for the field that the window shows and the object that stands for the window. The host
/// makes them the active field and form when the window is activated.
struct TWMGetCurrentData : TMessageOf<WM_ZR_GETCURRENTDATA> {
    IZRDataField* Field = nullptr;
    IZRClass* Form = nullptr;
};

struct TWMAddToReport : TMessageOf<WM_ZR_ADDTOREPORT> {
    IZRReport* Report = nullptr;
};

/// An event of `api/events.h`, passed on to a window or a page.
struct TWMZREvent : TMessageOf<WM_ZR_EVENT> {
    TWMZREvent(int event, void* a, void* b) : Event(event), A(a), B(b) {}

    int Event;
    void* A;
    void* B;
};

} // namespace zr
