#pragma once

#include "framework/command.h"

#include <QComboBox>
#include <QMenu>

namespace zr::view2d {

class TViewHub;

/// Sizes the current view: from a submenu of levels, or from a box that also takes any percentage.
class TCmdZoom : public TVisibleCmdEx {
public:
    explicit TCmdZoom(TViewHub& hub);

protected:
    void AfterInstall() override;
    void OnPopup(const PopupEventRecord& record) override;
    void UpdateState() override;

private:
    void CreateZoomBox(IZRToolBar& toolBar);
    void FillMenu(QMenu& menu);
    void ShowZoom();
    void ApplyText();
    void Zoom(int percent);

    TViewHub& FHub;
    QMenu FLevels;
    QPointer<QComboBox> FZoomBox;
};

} // namespace zr::view2d
