/*
 * Opens 2D views on request, offers them in the host's menus and draws field previews. Requests by
 * field, by name or from a menu item end in CreateView(field), which checks for a matrix before it
 * has the factory make a client. Events that concern the windows are passed on as signals, some
 * through the hub. The companion keeps track of one data set and opens its preferred field through
 * the same service.
 */
#include "view2d/ui/view_service.h"

#include "framework/module.h"
#include "framework/selection.h"
#include "platform/widgets/bilinear.h"
#include "view2d/core/matrix_export.h"
#include "view2d/ui/view_client.h"
#include "view2d/ui/view_window.h"

#include <QMenu>

namespace zr::view2d {

namespace {

void DrawFieldPreview(TFieldPreviewRecord& record)
{
    const TPZRMatrixData matrix(record.Field);
    if (record.Done || !matrix || !record.Bitmap)
        return;
    // A large field is drawn from its means, at up to twice the preview's size, which smoothing then brings down:
    // so that every pixel between is blended in.
    const QSize preview = record.Bitmap->size().expandedTo({1, 1});
    // The smaller quotient counts, so that neither side is reduced below the preview. A field of
    // 1000 x 600 samples in a preview of 100 x 100 gives min(10, 6) = 6, a picture about 166 x
    // 100. A field smaller than the preview gives 0, which is raised to 1.
    const int step = std::max(std::min(matrix->GetNx() / preview.width(), matrix->GetNy() / preview.height()), 1);
    const QImage picture = RenderGradient(*matrix, std::nullopt, record.BottomColor, record.TopColor, step);
    if (picture.size() == record.Bitmap->size()) {
        *record.Bitmap = picture;
        record.Done = true;
    } else {
        record.Done = DoBilinearInterpolation(picture, *record.Bitmap);
    }
}

} // namespace

bool IsMatrixField(IZRDataField* field)
{
    return static_cast<bool>(TPZRMatrixData(field));
}

TView2DServiceObject::TView2DServiceObject(IZRFactoryClass& clients, TViewHub& hub)
    : TPlainClass(ServiceName), FClients(clients), FHub(hub)
{}

bool TView2DServiceObject::CreateView(IZRDataField* field)
{
    // The test comes first, so no client is made for a field that cannot be shown.
    return IsMatrixField(field) && AttachToField(FClients.Create(), field);
}

bool TView2DServiceObject::CreateView(IZRDataSet* dataSet, const QString& type, const QString& name)
{
    return dataSet && CreateView(dataSet->FindField(type, name));
}

bool TView2DServiceObject::ShowView(IZRDataField* field)
{
    auto* client = dynamic_cast<TView2D*>(FindView2D(field));
    // A client whose window is gone counts as no view, and a new one is opened.
    if (!client || !client->Form())
        return CreateView(field);
    ModuleHost->SetActiveDataField(field);
    ModuleHost->ShowWindow(client->Form(), client);
    return true;
}

bool TView2DServiceObject::NewViewsCountRowsFromTop() const
{
    return FHub.Defaults.LeftTopAxis;
}

void TView2DServiceObject::HandleEvent(int event, void* a, void*)
{
    if (event == ZRE_ATTACH) {
        emit ActiveFieldChanged(static_cast<IZRDataField*>(a));
    } else if (event == ZRE_DETACH && a) {
        if (auto* field = static_cast<IZRDataField*>(a); field->GetKind() == TFieldKind::ServiceLayer)
            emit FHub.LayerGone(field);
    } else if (event == ZRE_POPUP && a) {
        BuildFieldMenu(*static_cast<PopupEventRecord*>(a));
    } else if (event == ZRE_RENDER_PREVIEW && a) {
        DrawFieldPreview(*static_cast<TFieldPreviewRecord*>(a));
    }
}

void TView2DServiceObject::BuildFieldMenu(const PopupEventRecord& record)
{
    // The field's own data set takes precedence over the one in the record.
    IZRDataSet* dataSet = record.DataField ? record.DataField->GetDataSet() : record.DataSet;
    // Without a matrix field the submenu is left out rather than shown empty.
    if (record.Items && dataSet && !dataSet->ListFieldsOfKind(TFieldKind::Matrix).empty())
        AddFieldItems(*record.Items->addMenu(ModuleText(6, "Show layers ...")), *dataSet);
}

void TView2DServiceObject::AddFieldItems(QMenu& menu, IZRDataSet& dataSet)
{
    const int id = ModuleHost->DataSetIndex()->IdOf(&dataSet);
    const QIcon icon = ModuleIcon("RC_MODULEICON");
    for (const IZRDataField* field : dataSet.ListFieldsOfKind(TFieldKind::Matrix)) {
        const QString name = field->GetDisplayName();
        // The item keeps the data set's id and the field's name instead of pointers, and looks
        // both up when clicked. If the data set is gone by then, nothing opens. Only the caption
        // has its "&" doubled: "A&B" is shown from "A&&B", but searched for as "A&B".
        menu.addAction(icon, MenuCaption(name), this, [this, id, name] { FieldItemClick(id, name); });
    }
}

void TView2DServiceObject::FieldItemClick(int dataSetId, const QString& displayName)
{
    if (const IZRDataSet* dataSet = ModuleHost->DataSetIndex()->DataSetOf(dataSetId))
        CreateView(dataSet->FindFieldByName(displayName));
}

TView2DSetCompanion::TView2DSetCompanion(IZRFactoryClass* factory, IView2DServiceObject& service)
    : TPlainClass("TView2DSetCompanion", factory), FService(service), FPreferredType(TopographyType)
{}

void TView2DSetCompanion::HandleEvent(int event, void* a, void*)
{
    if (event == ZRE_SET_DATASET)
        SetDataSet(static_cast<IZRDataSet*>(a));
    else if (event == ZRE_PREFERRED_FIELD && a)
        FPreferredType = *static_cast<const QString*>(a);
    else if (event == ZRE_DATASET_OPENED)
        AutoOpen();
}

void TView2DSetCompanion::AutoOpen()
{
    if (!FDataSet || !FService.GetAutoOpen())
        return;
    // Falls back to the first field of the first matrix type where the data set has none of the
    // preferred type.
    IZRDataField* preferred = FDataSet->GetField(FPreferredType, 0);
    FService.CreateView(preferred ? preferred : FDataSet->GetField(FDataSet->FieldTypeOfKind(MatrixDataKind, 0), 0));
}

} // namespace zr::view2d
