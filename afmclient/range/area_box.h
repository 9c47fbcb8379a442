#pragma once

#include "afmclient/parameters/zoom_history.h"
#include "afmclient/processes/client.h"
#include "afmclient/range/area_fields.h"

#include <QCheckBox>
#include <QTabBar>

namespace zr::afmclient {

/// The choice of the point, line or rectangle to measure, on a picture that can be zoomed.
/// The range shown is a parameter too: the zoom buttons ask for it, and the picture follows the answer.
class TAreaBox : public QWidget {
public:
    explicit TAreaBox(TAfmClient& client);

    TAreaPicture& Picture() const { return *imgArea; }

private:
    void LayOut();
    void tbcAreaTabChanged();
    void selAreaRectChanging();

    void OnLimits();
    void SetViewRange();
    void ShowRange(const TAreaRect& range);
    void RequestRange(const std::optional<TAreaRect>& range);
    void sbtZoomClick();
    void sbtResetClick();
    void UpdateZoomButtons();

    TAfmDoc& FDoc;
    TZoomHistory<TAreaRect> FZoom;
    TAreaPicture* imgArea = Named<TAreaPicture>("imgArea", FDoc);
    /// By `TAreaKind`.
    std::array<TAreaFields*, 3> FFields{};
    QTabBar* tbcArea = Named<QTabBar>("tbcArea");
    QCheckBox* chkMtrSquare = Named<QCheckBox>("chkMtrSquare");
    QToolButton* sbtReset = NewToolButton("sbtReset", "RC_ZOOM_RESET", "Show the scanner's whole range");
    QToolButton* sbtZoom = NewToolButton("sbtZoom", "RC_ZOOM", "Zoom to the scan area");
    QToolButton* sbtZoomUndo = NewToolButton("sbtZoomUndo", "RC_ZOOM_UNDO", "Undo zoom");
    QToolButton* sbtZoomRedo = NewToolButton("sbtZoomRedo", "RC_ZOOM_REDO", "Redo zoom");
    QToolButton* sbtFileOpen = NewToolButton("sbtFileOpen", "RC_ZOOM_REOPEN", "Reopen the range that Undo left");
};

} // namespace zr::afmclient
