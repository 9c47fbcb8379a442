/*
 * Keeps a profile's path and a 2D view's selection in step. `Attach` takes the path from the view
 * and registers two handlers: one brings selection changes back into the profile and on to
 * `FPathChanged`, the other paints the markers. `PushPath` sends the path the other way. `FView2D`
 * becomes null as soon as the view goes, and the methods that use the view test for that.
 */
#include "crosssection/ui/view_link.h"

#include "framework/selection.h"
#include "platform/data/matrix_data.h"

#include <QPainter>

namespace zr::crosssection {

TViewLink::TViewLink(TProfile& profile, std::function<void(TChange)> pathChanged)
    : FProfile(profile), FPathChanged(std::move(pathChanged))
{}

void TViewLink::Attach(IZRDataField* field)
{
    FView2D = FindView2D(field);
    if (!FView2D)
        return;
    FViewForm = dynamic_cast<const IZRClass*>(FView2D);

    TSelection selection = TSelection::Of(FView2D);
    if (!IsPathType(selection.Type)) {
        const TPZRMatrixData matrix(field);
        // With 256 rows the line lies at 127.5, halfway between the two middle rows, and runs from
        // column 0 to the last one.
        const double middle = (matrix->GetNy() - 1) * 0.5;
        selection = {TSelectionType::Line, {{0, middle}, {matrix->GetNx() - 1.0, middle}}};
        FView2D->SetSelection(selection.Type, &selection.Nodes);
    }
    FSelType = selection.Type;
    FProfile.SetPath({FSelType, std::move(selection.Nodes)});
    FView2D->SetChangeHandler(FSelType, ChangeHandler());
    FView2D->PaintHandler(FSelType, true, PaintHandler());
}

void TViewLink::Detach()
{
    if (!FView2D)
        return;
    FView2D->PaintHandler(FSelType, false, PaintHandler());
    // Another profile may have taken over the selection since. Clearing the change handler then
    // would cut that profile off, so only the link's own handler is removed.
    if (IsFollowing()) {
        FView2D->SetChangeHandler(FSelType, {});
        FView2D->RedrawIfType(FSelType);
    }
    FView2D = nullptr;
}

void TViewLink::FormClosing(const IZRClass* form)
{
    if (form == FViewForm)
        FView2D = nullptr;
}

void TViewLink::PushPath()
{
    if (!FView2D)
        return;
    // A copy, since the view reports the change back.
    const TSelPoints nodes = FProfile.Path().Nodes;
    // Set before the selection, so that the resulting notice reaches this link even if another
    // profile was following the view.
    FView2D->SetChangeHandler(FSelType, ChangeHandler());
    FView2D->SetSelection(FSelType, &nodes);
}

void TViewLink::RedrawMarkers()
{
    if (IsFollowing())
        FView2D->RedrawIfType(FSelType);
}

void TViewLink::OnSelectionChanged(TSelectionType type, const TSelPoints* nodes, TSelChangeState state)
{
    if (state == TSelChangeState::ViewDestroyed) {
        FView2D = nullptr;
    } else if (nodes && IsPathType(type)) {
        // Must be worked out before `SetPath`, which replaces the nodes being compared.
        const bool moved = *nodes != FProfile.Path().Nodes;
        FProfile.SetPath({FSelType, *nodes});
        FPathChanged(state == TSelChangeState::Dragging ? TChange::Dragging
                     : moved                            ? TChange::Moved
                                                        : TChange::Unmoved);
    }
}

void TViewLink::DrawMarkersOn2DView(QPainter& painter, const QRect&)
{
    if (!IsFollowing())
        return;
    painter.save();
    painter.setPen(Qt::black);
    painter.setBrush(clAqua.ToQColor());
    for (const TMarker marker : {TMarker::A, TMarker::B}) {
        if (const std::optional<TDPoint> point = FProfile.PointOnPath(FProfile.Marker(marker))) {
            const QPoint tip = FView2D->DataToPixel(point->x, point->y).ToQPoint();
            // A triangle that stands on its tip: for a marker at (50, 40) the other corners are
            // (47, 34) and (53, 34).
            painter.drawPolygon(QPolygon({tip, tip + QPoint(-3, -6), tip + QPoint(3, -6)}));
        }
    }
    painter.restore();
}

} // namespace zr::crosssection
