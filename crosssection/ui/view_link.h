#pragma once

#include "api/data.h"
#include "crosssection/core/profile.h"

#include <functional>

namespace zr::crosssection {

/// Ties a profile's path to the selection of a 2D view, and shows the markers on that view.
///
/// A view tells only one receiver about each type of selection, so of several profiles the last one to attach or to
/// call `PushPath` follows it.
class TViewLink {
public:
    /// What a notice from the view did to the path.
    enum class TChange {
        Moved,    ///< The nodes have gone elsewhere for good.
        Dragging, ///< The user is still dragging a node.
        Unmoved,  ///< The nodes stayed where they were; the view only shows them anew, say with its rows renumbered.
    };

    /// `pathChanged` runs on every notice about the path from the view.
    TViewLink(TProfile& profile, std::function<void(TChange)> pathChanged);
    Q_DISABLE_COPY_MOVE(TViewLink)

    /// Takes the path from the view of `field`, if it has one. A selection that is no path gives way to the middle row.
    void Attach(IZRDataField* field);
    void Detach();
    /// Lets go of the view if `form`, which is closing, stands for it.
    void FormClosing(const IZRClass* form);

    /// Makes the profile's path the view's selection, and follows that again.
    void PushPath();
    void RedrawMarkers();
    /// How the view numbers its rows; upward from the last one, as a new view does, without a view.
    bool RowsFromTop() const { return FView2D && FView2D->RowsFromTop(); }

private:
    void OnSelectionChanged(TSelectionType type, const TSelPoints* nodes, TSelChangeState state);
    void DrawMarkersOn2DView(QPainter& painter, const QRect& area);

    TSelChangeEvent ChangeHandler() { return TSelChangeEvent::Bind<&TViewLink::OnSelectionChanged>(this); }
    TSelPaintEvent PaintHandler() { return TSelPaintEvent::Bind<&TViewLink::DrawMarkersOn2DView>(this); }
    bool IsFollowing() { return FView2D && FView2D->GetChangeHandler(FSelType) == ChangeHandler(); }

    TProfile& FProfile;
    std::function<void(TChange)> FPathChanged;
    IView2D* FView2D = nullptr;
    /// The view as the host knows it. Only the address is used.
    const IZRClass* FViewForm = nullptr;
    TSelectionType FSelType = TSelectionType::Line;
};

} // namespace zr::crosssection
