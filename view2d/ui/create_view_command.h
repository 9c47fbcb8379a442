#pragma once

#include <QMenu>
#include <QPointer>
#include <QToolButton>

namespace zr {
class IZRDataField;
}

namespace zr::view2d {

class TView2DServiceObject;

/// "Create view 2D": a menu and a drop-down button that list the matrix fields of the active data set.
class TCmdIntegrate : public QObject {
public:
    explicit TCmdIntegrate(TView2DServiceObject& service);

    void Localize();

private:
    void UpdateCommand(IZRDataField* activeField);
    void FillMenu(QMenu& menu);
    void ButtonClick();

    TView2DServiceObject& FService;
    QMenu FItemMenu;
    QMenu FButtonMenu;
    QPointer<QAction> FMenuItem;
    QPointer<QToolButton> FButton;
};

} // namespace zr::view2d
