/*
 * Opens profile windows from three sides: the menu command, the service that shows a table, and
 * the companion of a data set. Each way ends in a new window from the factory that is attached to
 * one field. The companion goes through the service.
 */
#include "crosssection/ui/openers.h"

#include "crosssection/ui/table_preview.h"
#include "framework/form_wrapper.h"

namespace zr::crosssection {

TCmdProfile::TCmdProfile(IZRFactoryClass& windows) : FWindows(windows)
{
    FName = "CmdProfile";
    FToolBarName = "ToolBarView";
    FDescription = "Show profile";
    FBitmapName = "RC_MODULEICON";
    FMenuCaption = "&Profile";
    FMenuItemName = "Profile";
    FMenuPath = "View";
    FButtonName = "ProfileBtn";
    FHint = "Show profile";
    FGroup = "CrossSection";
    FOwnerFile = "zrcs.dll";
    FEnabled = false;
}

void TCmdProfile::Execute(QObject*)
{
    if (IZRDataField* field = FHost->ActiveDataField())
        OpenProfile(field);
}

void TCmdProfile::HandleEvent(int event, void* a, void* b)
{
    // A preview event without a record goes to the base class like any other event.
    if (event == ZRE_RENDER_PREVIEW && a)
        DrawTableDataPreview(*static_cast<TFieldPreviewRecord*>(a));
    else
        TVisibleCmdEx::HandleEvent(event, a, b);
}

bool TCmdProfile::OpenProfile(IZRDataField* field)
{
    // Of several views of the field, the active one is the one to follow.
    const IZRClass* active = FHost->ActiveForm();
    // Both must hold: the active form is a 2D view, and it shows this very field.
    const bool inFront = dynamic_cast<const IView2D*>(active) && active->GetDataField() == field;
    auto* views = FindService<IView2DServiceObject>();
    // A matrix needs a 2D view to follow, so one is shown before the profile window is created. A
    // table skips this step.
    if (views && !inFront && field->Properties().Has(MatrixDataKind))
        views->ShowView(field);
    return AttachToField(FWindows.Create(), field);
}

void TCsSo::ShowTable(IZRDataField* field)
{
    if (field && field->Properties().Has(TableDataKind))
        AttachToField(FWindows.Create(), field);
}

void TCSDataSetCompanion::HandleEvent(int event, void* a, void*)
{
    // The data set must be set before the opened event arrives, or that event does nothing.
    if (event == ZRE_SET_DATASET)
        SetDataSet(static_cast<IZRDataSet*>(a));
    else if (event == ZRE_DATASET_OPENED && FDataSet)
        OpenProfileForTable();
}

void TCSDataSetCompanion::OpenProfileForTable()
{
    // Takes the first field of the first table type; an empty type means there is no table, and no
    // window opens.
    if (const QString type = FDataSet->FieldTypeOfKind(TableDataKind, 0); !type.isEmpty())
        FService.ShowTable(FDataSet->GetField(type, 0));
}

} // namespace zr::crosssection
