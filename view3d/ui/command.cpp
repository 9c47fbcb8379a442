#include "view3d/ui/command.h"

#include "framework/form_wrapper.h"
#include "platform/widgets/dialogs.h"

namespace zr::view3d {

namespace {

/// `field` if it is a matrix; else the newest topography of its data set, or the newest of its first matrix type.
IZRDataField* MatrixFor(IZRDataField* field)
{
    if (!field || field->GetKind() == TFieldKind::Matrix)
        return field;
    const IZRDataSet* dataSet = field->GetDataSet();
    std::vector<IZRDataField*> fields = dataSet->ListFields("Topography");
    if (fields.empty())
        fields = dataSet->ListFields(dataSet->FieldTypeOfKind(MatrixDataKind, 0));
    return !fields.empty() && fields.back()->GetKind() == TFieldKind::Matrix ? fields.back() : nullptr;
}

} // namespace

TCmdView3D::TCmdView3D(IZRFactoryClass& windows) : FWindows(windows)
{
    FName = "CmdView3D";
    FToolBarName = "ToolBarView";
    FDescription = "Create view 3D";
    FBitmapName = "RC_MODULEICON";
    FMenuCaption = "&View 3D";
    FMenuItemName = "View 3D";
    FMenuPath = "View";
    FButtonName = "View3DBtn";
    FHint = "Height and angle analysis";
    FGroup = "View3D";
    FOwnerFile = "zrv3d.dll";
    FEnabled = false;
}

void TCmdView3D::Execute(QObject*)
{
    // The window builds and colours the mesh of the whole matrix before its first frame.
    const TWaitCursor wait;
    AttachToField(FWindows.Create(), MatrixFor(FHost->ActiveDataField()));
}

} // namespace zr::view3d
