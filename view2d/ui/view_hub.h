#pragma once

#include "platform/widgets/opengl.h"
#include "view2d/core/cursor_info.h"
#include "view2d/core/view_options.h"

#include <QObject>

#include <memory>

namespace zr::view2d {

class TFView2D;

/// Where the windows meet the pages and commands, of which there is one for all. Those follow the current view:
/// the one that was activated, or given another selection kind, last.
class TViewHub : public QObject {
    Q_OBJECT

public:
    explicit TViewHub(const TViewOptions& defaults) : Defaults(defaults) {}

    /// Null while there is none.
    TFView2D* View() const { return FView; }
    void SetView(TFView2D* view)
    {
        FView = view;
        emit ViewChanged();
    }

    /// What new windows start with.
    TViewOptions Defaults;
    /// Where lit views render, made when first used.
    const std::shared_ptr<TGQOpenGL> LitContext = std::make_shared<TGQOpenGL>();

signals:
    /// Another view is current, or its data, options, selection or layers changed.
    void ViewChanged();
    void SelectionDragged();
    /// The current view's figures of the whole image are ready.
    void FiguresReady();
    void ZoomChanged();
    /// Over any view.
    void CursorMoved(const zr::view2d::TCursorInfo& info);
    /// A service layer leaves its data set.
    void LayerGone(zr::IZRDataField* layer);

private:
    TFView2D* FView = nullptr;
};

} // namespace zr::view2d
