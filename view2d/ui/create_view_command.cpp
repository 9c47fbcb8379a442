/*
 * Adds one command to the host's "View" menu and, where the host has that tool bar, a button with
 * a drop-down menu of its own. Changes of the active field switch both on or off, and each menu is
 * filled anew whenever it opens, through the view service. A click on the button itself goes past
 * the menu and creates a view at once.
 */
#include "view2d/ui/create_view_command.h"

#include "framework/command.h"
#include "view2d/ui/command_identity.h"
#include "view2d/ui/view_service.h"

namespace zr::view2d {

TCmdIntegrate::TCmdIntegrate(TView2DServiceObject& service) : FService(service)
{
    constexpr char Description[] = "Create view 2D";
    const QIcon icon = ModuleIcon("RC_MODULEICON");

    TMenuElementInfo* item = Described(ModuleHost->MainMenu()->NewItem(), Description);
    FMenuItem = item->Item;
    FMenuItem->setMenu(&FItemMenu);
    FMenuItem->setText("&View2D");
    FMenuItem->setIcon(icon);
    ModuleHost->MainMenu()->Insert("View", "View 2D", item);

    // Without this tool bar FButton stays null, so UpdateCommand tests it before use.
    if (IZRToolBar* toolBar = ModuleHost->ToolBar("ToolBarView")) {
        TToolBarElementInfo* element = Described(toolBar->NewElement(), Description);
        FButton = qobject_cast<QToolButton*>(element->Control);
        FButton->setObjectName("View2DBtn");
        FButton->setIcon(icon);
        // In this mode only the arrow opens the menu; the rest of the button emits clicked, which
        // ButtonClick handles.
        FButton->setPopupMode(QToolButton::MenuButtonPopup);
        FButton->setMenu(&FButtonMenu);
        connect(FButton, &QToolButton::clicked, this, &TCmdIntegrate::ButtonClick);
        toolBar->Add(element);
    }

    for (QMenu* menu : {&FItemMenu, &FButtonMenu})
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { FillMenu(*menu); });
    connect(&service, &TView2DServiceObject::ActiveFieldChanged, this, &TCmdIntegrate::UpdateCommand);
    // Puts the item and the button in the state for no active field until the first
    // ActiveFieldChanged.
    UpdateCommand(nullptr);
    Localize();
}

void TCmdIntegrate::Localize()
{
    const QString hint = ModuleText(5, "View 2D image");
    SetHint(FMenuItem.data(), hint);
    SetHint(FButton.data(), hint);
}

void TCmdIntegrate::UpdateCommand(IZRDataField* activeField)
{
    if (FMenuItem)
        FMenuItem->setEnabled(IsMatrixField(activeField));
    if (FButton)
        FButton->setEnabled(IsMatrixField(activeField));
}

void TCmdIntegrate::FillMenu(QMenu& menu)
{
    // Without this the items of the last opening would stay and each field would be listed again.
    menu.clear();
    if (const IZRDataField* field = ModuleHost->ActiveDataField())
        FService.AddFieldItems(menu, *field->GetDataSet());
}

/// Shows the newest topography, or without one the newest field of the first type of matrices.
void TCmdIntegrate::ButtonClick()
{
    const IZRDataField* active = ModuleHost->ActiveDataField();
    if (!active)
        return;
    const IZRDataSet& dataSet = *active->GetDataSet();
    const QString type =
        dataSet.GetField(TopographyType, 0) ? TopographyType : dataSet.FieldTypeOfKind(MatrixDataKind, 0);
    // Indices start at 0 and the newest field is last: of three topographies this takes index 2.
    FService.CreateView(dataSet.GetField(type, dataSet.GetFieldCount(type) - 1));
}

} // namespace zr::view2d
