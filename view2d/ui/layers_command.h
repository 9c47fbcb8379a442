#pragma once

#include "framework/command.h"

#include <QMenu>

namespace zr::view2d {

class TViewHub;

/// Makes, shows, activates and deletes the service layers of the current view. Without a view it does nothing.
class TCmdSL : public TVisibleCmdEx {
public:
    explicit TCmdSL(TViewHub& hub);

    /// Asks for the name.
    void NewLayer();
    /// Shows the layer too, where it is hidden.
    void ActivateLayer(IZRDataField* layer);
    /// A layer that is shown becomes the active one.
    void ShowLayer(IZRDataField* layer, bool show);
    void DeleteLayer(IZRDataField* layer);
    void DeleteAllLayers();

protected:
    void AfterInstall() override;
    void OnPopup(const PopupEventRecord& record) override;

private:
    void FillPopup(QMenu& menu);

    TViewHub& FHub;
    QMenu FItemMenu;
    QMenu FButtonMenu;
};

} // namespace zr::view2d
