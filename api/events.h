#pragma once

#include "api/types.h"

class QImage;
class QMenu;

namespace zr {

class IZRClass;
class IZRDataField;
class IZRDataSet;

/// The codes of `IZRClass::HandleEvent` and `IZRFrame::SendEvent`. An argument that is not named is
/// null. A named one must be converted to exactly the type given before it becomes a `void*`.
enum TEventCode : int {
    /// To named objects: the active field, form or selection kind changed.
    ZRE_UPDATE_STATE = 2,
    /// To a field's companions, then its objects: its values changed. a: the sender's `IZRClass*` or null.
    ZRE_DATA_CHANGED = 10,
    /// To companions: restore, store and drop the state that is kept in properties.
    ZRE_LOAD_STATE = 12,
    ZRE_STORE_STATE = 13,
    ZRE_DROP_STATE = 14,
    /// To a data set's companions: the user opened its file.
    ZRE_DATASET_OPENED = 15,
    /// a: `IZRDataField*`. To an object just made for that field: attach and open the window.
    /// To named objects and property pages: the active field changed, possibly to null.
    ZRE_ATTACH = 20,
    /// To named objects, together with `ZRE_UPDATE_STATE`. a: the active form's `IZRClass*` or null.
    ZRE_CHECK_ENABLED = 24,
    /// Through the data set: a palette is being edited, or has changed. a: its `IZRClass*`.
    ZRE_PALETTE_EDITING = 30,
    ZRE_PALETTE_CHANGED = 31,
    /// To protocol listeners: the protocol is about to be saved, and they may add lines.
    ZRE_PROTOCOL_QUERY = 36,
    /// To a new field companion. a: `IZRDataField*`.
    ZRE_COMPANION_ATTACHED = 200,
    /// To objects and companions, which are destroyed afterwards: their field or data set goes.
    /// Named objects and pages hear of each field that goes with a: `IZRDataField*`, and let go of it.
    ZRE_DETACH = 202,
    /// To the other windows, as `WM_ZR_EVENT`: a view window closes. a: its `IZRClass*`, which is
    /// being destroyed; only its name, its field and its address may be used.
    ZRE_FORM_CLOSING = 204,
    /// To a new field companion: leave the field unless it suits you.
    ZRE_COMPANION_CHECK = 207,
    /// To a new data-set companion. a: `IZRDataSet*`.
    ZRE_SET_DATASET = 300,
    /// To a data set's companions, before `ZRE_DATASET_OPENED`. a: `const QString*`, the type of the
    /// field to open first, or null.
    ZRE_PREFERRED_FIELD = 309,
    /// To named objects: a view's popup menu is being built. a: `PopupEventRecord*`.
    ZRE_POPUP = 400,
    /// To named objects. a: `TFieldPreviewRecord*`.
    ZRE_RENDER_PREVIEW = 401,
    /// To preference pages: show the settings, apply them, discard the edits, read the stored ones.
    ZRE_PAGE_SHOW = 500,
    ZRE_PAGE_APPLY = 501,
    ZRE_PAGE_CANCEL = 504,
    ZRE_PAGE_READ = 505,
    /// To named objects, before the user is asked about unsaved data: the program is about to quit.
    /// a: `bool*`, true on entry; a receiver clears it to keep the program running.
    ZRE_QUERY_QUIT = 600,
};

struct PopupEventRecord {
    IZRDataSet* DataSet = nullptr;
    IZRDataField* DataField = nullptr;
    /// The menu to add to. It must be the parent of what is added.
    QMenu* Items = nullptr;
    IZRClass* Form = nullptr;
};

struct TFieldPreviewRecord {
    /// Set by the module that draws the preview.
    bool Done = false;
    IZRDataField* Field = nullptr;
    /// Sized by the host, in `QImage::Format_RGB32`.
    QImage* Bitmap = nullptr;
    /// The colours of the highest and the lowest value.
    TColor TopColor = clWhite;
    TColor BottomColor = clBlack;
};

} // namespace zr
