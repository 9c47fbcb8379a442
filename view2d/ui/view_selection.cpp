/*
 * Turns mouse input on the image and calls from outside into changes of one selection model, then
 * redraws and announces them. A press, move or release becomes a TPointer for the editor, which
 * changes the model; final changes end in SelectionChanged, while a running drag is only redrawn
 * and reported as Dragging. The image calls back to have the overlays painted. Detach must run
 * before the window lets go of its data.
 */
#include "view2d/ui/view_selection.h"

#include "framework/module.h"
#include "platform/widgets/dialogs.h"
#include "view2d/ui/selection_painter.h"

#include <QMouseEvent>

namespace zr::view2d {

QString SelectionKindName(TSelectionType kind)
{
    // Texts follow the order of the tool buttons: the kind on button 2 has text 15.
    constexpr int FirstButtonText = 13;
    return ModuleText(FirstButtonText + ButtonOfKind(kind));
}

TViewSelection::TViewSelection(TFieldImage& image, const TViewOptions& options)
    : FImage(image), FOptions(options), FSelectionLineWidth(ReadSelectionLineWidth(ModuleKey)),
      FDeleteCursor(ModuleCursor("RC_CURDELETE", {3, 2})),
      FEditor(FModel, [&image](TDPoint point) { return image.DataToPixel(point); })
{
    image.OnDrawBuffer = std::bind_front(&TViewSelection::GQMatrixImageDrawBuffer, this);
    connect(&image, &TGQImage::MouseDown, this, &TViewSelection::GQMatrixImageMouseDown);
    connect(&image, &TGQImage::MouseMove, this, &TViewSelection::GQMatrixImageMouseMove);
    connect(&image, &TGQImage::MouseUp, this, &TViewSelection::GQMatrixImageMouseUp);
}

void TViewSelection::SetMatrix(const TPZRMatrixData& matrix)
{
    FModel.SetMatrix(matrix);
    FImage.MaskBy(FModel.Regions());
}

void TViewSelection::Detach()
{
    // Cutting the signals first keeps whatever the handlers do in Dismiss from reaching the
    // window, whose data is about to go.
    disconnect();
    FImage.disconnect(this);
    FImage.OnDrawBuffer = nullptr;
    FListeners.Dismiss();
    FModel = {};
}

void TViewSelection::SetSelectionType(TSelectionType kind)
{
    if (kind == Kind())
        return;
    // A running drag belongs to the old kind, so it ends before the model changes.
    FEditor.EndDrag();
    FModel.SetKind(kind);
    emit KindChosen();
    SelectionChanged();
}

void TViewSelection::SetSelection(TSelPoints nodes)
{
    FModel.SetSelection(std::move(nodes), FOptions.ClosedCurve);
    SelectionChanged();
}

void TViewSelection::SelectionChanged()
{
    FImage.MaskBy(FModel.Regions());
    FImage.Redraw();
    emit Changed();
    // Comes last, because a handler in another module may end the view.
    FListeners.Notify(Kind(), GetSelection(), TSelChangeState::Final);
}

void TViewSelection::FollowActiveLayer()
{
    // Activating the layer again takes over its kind. This goes through Change, so KindChanged is
    // emitted and not KindChosen, which would make this view the current one.
    if (FModel.ActiveLayer() && FModel.ActiveLayerKind() != Kind())
        Change(&TSelectionModel::ActivateLayer, FModel.ActiveLayer());
    else if (!FModel.ShownLayers().empty())
        FImage.Redraw();
}

/// Nothing outside the samples.
std::optional<TPointer> TViewSelection::PointerOf(const QMouseEvent& event) const
{
    const QPoint pixel = event.position().toPoint();
    if (!FImage.DataRect().contains(pixel))
        return std::nullopt;
    return TPointer{pixel, FImage.PixelToData(pixel), event.modifiers().testFlag(Qt::ShiftModifier)};
}

void TViewSelection::GQMatrixImageMouseDown(QMouseEvent* event)
{
    const std::optional<TPointer> pointer = PointerOf(*event);
    if (!pointer || event->button() != Qt::LeftButton)
        return;
    // For a region the press is the whole edit, so it is announced as final at once. Other kinds
    // are only redrawn here and announced with the release.
    if (IsRegion(Kind())) {
        const TWaitCursor wait;
        FEditor.EditMouseDown(*pointer);
        SelectionChanged();
    } else {
        FEditor.EditMouseDown(*pointer);
        FImage.Redraw();
    }
    ShowCursor(pointer);
}

void TViewSelection::GQMatrixImageMouseMove(QMouseEvent* event)
{
    // A dialog that came up during a drag has taken the release.
    if (!event->buttons().testFlag(Qt::LeftButton))
        GQMatrixImageMouseUp();

    const std::optional<TPointer> pointer = PointerOf(*event);
    const bool moved = pointer && FEditor.EditMouseMove(*pointer);
    ShowCursor(pointer);
    if (moved) {
        FImage.Redraw();
        emit Dragged();
        FListeners.Notify(Kind(), GetSelection(), TSelChangeState::Dragging);
    }
}

void TViewSelection::GQMatrixImageMouseUp()
{
    // Regions are final with the press.
    if (FEditor.EndDrag() && !IsRegion(Kind()))
        SelectionChanged();
}

void TViewSelection::GQMatrixImageDrawBuffer(QPainter& painter)
{
    TSelectionPainter(painter, FImage, FOptions, FSelectionLineWidth).DrawOverlays(FModel);
    // Other modules paint last, over the view's own overlays.
    FListeners.Paint(Kind(), painter, FImage.DataRect());
}

void TViewSelection::ShowCursor(const std::optional<TPointer>& pointer)
{
    // Outside the samples there is no pointer, which gives the default cursor.
    switch (pointer ? FEditor.CursorAt(*pointer) : TEditCursor::Default) {
    case TEditCursor::Default:
        return FImage.unsetCursor();
    case TEditCursor::Cross:
        return FImage.setCursor(Qt::CrossCursor);
    case TEditCursor::Hand:
        return FImage.setCursor(Qt::PointingHandCursor);
    case TEditCursor::Delete:
        return FImage.setCursor(FDeleteCursor);
    case TEditCursor::SplitRows:
        return FImage.setCursor(Qt::SplitVCursor);
    case TEditCursor::SplitColumns:
        return FImage.setCursor(Qt::SplitHCursor);
    }
}

} // namespace zr::view2d
