/*
 * Offers a fixed list of zoom levels in a menu, in a popup submenu and in an editable tool bar
 * box, and passes the chosen percentage to the hub's current view. The menu actions and the box
 * both end in Zoom, which does nothing while there is no view. The box is written back from what
 * the view reports, on signals of the hub and after an entry.
 */
#include "view2d/ui/zoom_command.h"

#include "platform/system/numbers.h"
#include "view2d/ui/command_identity.h"
#include "view2d/ui/view_window.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace zr::view2d {

namespace {

constexpr int ZoomLevels[] = {25, 50, 75, 100, 150, 200, 400, 800};

QString PercentText(int percent)
{
    return QString::number(percent) + '%';
}

} // namespace

TCmdZoom::TCmdZoom(TViewHub& hub) : FHub(hub)
{
    FName = "CmdZoom";
    FDescription = FHint = "Zoom 2D-view image";
    FMenuCaption = "&Zoom";
    FMenuItemName = "Zoom";
    FMenuPath = "View";
    FGroup = CommandGroup;
    FOwnerFile = CommandOwnerFile;
    FEnabled = false;
}

void TCmdZoom::AfterInstall()
{
    FillMenu(FLevels);
    FMenuItem->setMenu(&FLevels);
    if (IZRToolBar* toolBar = FHost->ToolBar("ToolBarView"))
        CreateZoomBox(*toolBar);
}

void TCmdZoom::CreateZoomBox(IZRToolBar& toolBar)
{
    FZoomBox = new QComboBox;
    FZoomBox->setObjectName("ZoomV2DBtn");
    FZoomBox->setEditable(true);
    FZoomBox->setInsertPolicy(QComboBox::NoInsert);
    FZoomBox->setCompleter(nullptr);
    FZoomBox->setFocusPolicy(Qt::ClickFocus);
    FZoomBox->setMinimumContentsLength(5);
    for (const int level : ZoomLevels)
        FZoomBox->addItem(PercentText(level));
    FZoomBox->setCurrentIndex(-1);
    FZoomBox->setEnabled(false);
    AddToolBarControl(toolBar, FZoomBox);

    QObject::connect(FZoomBox, &QComboBox::activated, &FConnections, [this] { ApplyText(); });
    QObject::connect(FZoomBox->lineEdit(), &QLineEdit::returnPressed, &FConnections, [this] { ApplyText(); });
    QObject::connect(&FHub, &TViewHub::ViewChanged, &FConnections, [this] { ShowZoom(); });
    QObject::connect(&FHub, &TViewHub::ZoomChanged, &FConnections, [this] { ShowZoom(); });
}

void TCmdZoom::OnPopup(const PopupEventRecord& record)
{
    TVisibleCmdEx::OnPopup(record);
    if (!FPopupItem)
        return;
    // The popup's own menu is the parent, so this submenu is deleted along with it.
    auto* levels = new QMenu(record.Items);
    FillMenu(*levels);
    FPopupItem->setMenu(levels);
}

void TCmdZoom::UpdateState()
{
    TVisibleCmdEx::UpdateState();
    if (FZoomBox)
        FZoomBox->setEnabled(FEnabled);
}

void TCmdZoom::FillMenu(QMenu& menu)
{
    for (const int level : ZoomLevels)
        menu.addAction(PercentText(level), &FConnections, [this, level] { Zoom(level); });
}

void TCmdZoom::ShowZoom()
{
    if (!FZoomBox)
        return;
    const QString text = FHub.View() ? PercentText(FHub.View()->GetZoom()) : QString();
    // A zoom outside the list, such as 130%, gives index -1, which also clears the edit text. The
    // text is therefore set after the index.
    FZoomBox->setCurrentIndex(FZoomBox->findText(text));
    FZoomBox->setEditText(text);
}

void TCmdZoom::ApplyText()
{
    // Only the leading digits count, so "150%" and "150 abc" both give 150, and "12.5" gives 12.
    const QString digits = QRegularExpression("^[0-9]+").match(FZoomBox->currentText().trimmed()).captured();
    if (const std::optional<int> percent = ParseInt(digits))
        Zoom(*percent);
    // Replaces the typed text with the view's zoom, also when the text held no number.
    ShowZoom();
}

void TCmdZoom::Zoom(int percent)
{
    if (FHub.View())
        FHub.View()->SetZoom(percent);
}

} // namespace zr::view2d
