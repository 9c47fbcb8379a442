/*
 * Passes the host's events and other modules' calls on to the window of one 2D view. They reach it
 * through Form(), which gives null before there is a window and while it ends, so calls then
 * return an empty answer or do nothing. SetChangeHandler goes to the form directly, so that
 * handlers can still be taken out during the end. Selection calls go to the window's
 * TViewSelection, pixel calls to its image.
 */
#include "view2d/ui/view_client.h"

#include "api/events.h"
#include "platform/system/trace.h"
#include "view2d/ui/view_window.h"

namespace zr::view2d {

TView2D::TView2D(IZRFactoryClass* factory, TViewHub& hub) : TFormWrapper(ObjectName, factory), FHub(hub) {}

TView2D::~TView2D()
{
    // Here rather than in the base, since the handlers that hear of the end may still call `IView2D`.
    if (FForm)
        FForm->Destroy();
}

TForm* TView2D::CreateForm()
{
    // The window's constructor already loads the current field's matrix, so there must be a field
    // first.
    return FDataField ? new TFView2D(this, FHub) : nullptr;
}

TFView2D* TView2D::Form() const
{
    return FForm && !FForm->IsDestroyed() ? static_cast<TFView2D*>(FForm.data()) : nullptr;
}

void TView2D::HandleEvent(int event, void* a, void* b)
{
    if (event == ZRE_ATTACH) {
        TFormWrapper::HandleEvent(event, a, b);
    } else if (event == ZRE_DETACH && FDataField) {
        FDataField->Objects().Remove(this);
    } else if (event == ZRE_DATA_CHANGED && Form()) {
        const TTraceScope trace("TView2D::MsgDataChanged: ");
        Form()->MIRefreshClick();
    } else if ((event == ZRE_PALETTE_EDITING || event == ZRE_PALETTE_CHANGED) && Form() && IsOwnPalette(a)) {
        // The flag is false while the palette is still being edited and true for the finished
        // change.
        Form()->PaletteChanged(event == ZRE_PALETTE_CHANGED);
    }
}

bool TView2D::IsOwnPalette(void* palette) const
{
    // A null palette ends here too: the cast then yields null and its field is not asked for.
    const auto* object = static_cast<IZRClass*>(palette);
    return dynamic_cast<const IPalette*>(object) && object->GetDataField() == FDataField;
}

TSelectionType TView2D::GetSelection(TSelPoints* nodes)
{
    // Without a window the caller's list is emptied rather than left as it was.
    if (nodes)
        *nodes = Form() ? Form()->Selection().GetSelection() : TSelPoints();
    return Form() ? Form()->Selection().Kind() : TSelectionType::None;
}

void TView2D::SetSelection(TSelectionType type, const TSelPoints* nodes)
{
    // The handlers of the first change may end this client, or alter the caller's list.
    TFView2D* form = Form();
    const std::optional<TSelPoints> copy = nodes ? std::optional(*nodes) : std::nullopt;
    if (!form)
        return;
    // The kind goes first, since the nodes are set without one and so belong to whichever is
    // current.
    form->Selection().SetSelectionType(type);
    if (copy && !form->IsDestroyed())
        form->Selection().SetSelection(*copy);
}

TSelChangeEvent TView2D::GetChangeHandler(TSelectionType type) const
{
    return Form() ? Form()->Selection().Listeners().GetChangeHandler(type) : TSelChangeEvent();
}

void TView2D::SetChangeHandler(TSelectionType type, TSelChangeEvent handler)
{
    // Also while the window ends, so that a user who clears its other handlers hears of the end only once.
    if (auto* form = static_cast<TFView2D*>(FForm.data()))
        form->Selection().Listeners().SetChangeHandler(type, handler);
}

TPoint TView2D::DataToPixel(double x, double y) const
{
    // Without a window the result is (0, 0).
    const QPoint pixel = Form() ? Form()->Image().DataToPixel({x, y}) : QPoint();
    return {pixel.x(), pixel.y()};
}

bool TView2D::PaintHandler(TSelectionType type, bool add, TSelPaintEvent handler)
{
    return Form() && Form()->Selection().Listeners().PaintHandler(type, add, handler);
}

void TView2D::RedrawIfType(TSelectionType type)
{
    if (Form() && Form()->Selection().Kind() == type)
        Form()->Image().Redraw();
}

bool TView2D::RowsFromTop() const
{
    return Form() && Form()->Options().LeftTopAxis;
}

} // namespace zr::view2d
