#include "host/core/active_data.h"

#include "host/core/data_set_manager.h"
#include "host/core/frame_registry.h"
#include "host/core/object_registry.h"
#include "platform/widgets/dialogs.h"

namespace zr::host {

TActiveData::TActiveData(TDataSetManager& dataSets, TObjectRegistry& objects, std::vector<const TFrameRegistry*> pages)
    : FDataSets(dataSets), FObjects(objects), FPages(std::move(pages))
{
    connect(&dataSets, &TDataSetManager::FieldGone, this, &TActiveData::FieldGone);
    connect(&dataSets, &TDataSetManager::ListChanged, this, &TActiveData::RememberDataSet);
    // The fields of a closing data set go while it is still open, so only now do commands see which data set is left.
    connect(&dataSets, &TDataSetManager::DataSetGone, this, &TActiveData::UpdateCommands);
}

IZRDataSet* TActiveData::DataSet() const
{
    if (IZRDataSet* last = FDataSets.DataSetOf(FLastDataSetId))
        return last;
    return FDataSets.OpenSets().empty() ? nullptr : FDataSets.OpenSets().back().DataSet.Get();
}

void TActiveData::SetField(IZRDataField* field)
{
    if (field != FField)
        Set(field, FForm);
}

void TActiveData::SetForm(IZRClass* form)
{
    FForm = form;
    UpdateCommands();
}

void TActiveData::Set(IZRDataField* field, IZRClass* form)
{
    if (field && field->IsDetached())
        field = nullptr;
    if (field == FField) {
        SetForm(form);
        return;
    }
    // Whoever still points to the earlier field hears of the new one before that reference goes.
    const IH<IZRDataField> earlier = std::exchange(FField, field);
    FForm = form;
    RememberDataSet();
    Announce();
}

void TActiveData::SetDataSet(IZRDataSet* dataSet)
{
    if (!FDataSets.IsOpen(dataSet) || (FField && FField->GetDataSet() == dataSet))
        return;
    FLastDataSetId = FDataSets.IdOf(dataSet);
    Set(FirstField(*dataSet), nullptr);
}

void TActiveData::DropPrivateField()
{
    if (FField && !FDataSets.IsOpen(FField->GetDataSet()))
        SetField(nullptr);
}

void TActiveData::Announce()
{
    // The pages compute their figures and pictures of the new field at once, which takes a while on a large one.
    const TWaitCursor busy;
    // The field is read anew for each receiver, because an earlier one may have changed it.
    FObjects.ForEach([this](IZRClass& object) { object.HandleEvent(ZRE_ATTACH, IH(FField).Get(), nullptr); });
    for (const TFrameRegistry* pages : FPages)
        pages->Broadcast(ZRE_ATTACH, IH(FField).Get());
    UpdateCommands();
}

void TActiveData::UpdateCommands()
{
    FObjects.Broadcast(ZRE_UPDATE_STATE);
    FObjects.ForEach([this](IZRClass& object) { object.HandleEvent(ZRE_CHECK_ENABLED, FForm, nullptr); });
    emit Changed();
}

void TActiveData::RememberDataSet()
{
    if (FField && FDataSets.IsOpen(FField->GetDataSet()))
        FLastDataSetId = FDataSets.IdOf(FField->GetDataSet());
}

void TActiveData::FieldGone(IZRDataField* field)
{
    FObjects.Broadcast(ZRE_DETACH, field);
    for (const TFrameRegistry* pages : FPages)
        pages->Broadcast(ZRE_DETACH, field);
    if (field == FField)
        SetField(nullptr);
}

} // namespace zr::host
