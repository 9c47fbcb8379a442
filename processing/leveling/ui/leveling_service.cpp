/*
 * Runs levelings for the commands, the popup menus and the replay of records, which all meet in
 * RunLeveling. LevelWithKeys builds its request from the present selection and records a
 * successful run, whereas RepeatLeveling rebuilds the request from a record. HandleEvent turns
 * host events into the StateChanged signal and into popup entries. FPopupField carries the field
 * from the building of a popup to the click in it.
 */
#include "processing/leveling/ui/leveling_service.h"

#include "framework/module.h"
#include "framework/processing.h"
#include "framework/selection.h"

#include <QMenu>

namespace zr::leveling {

namespace {

// Texts 0 to 2 are the popup's heading and the two rectangle items, so the caption of type 1 is
// text 4.
constexpr int FirstTypeText = 3;

TSelectionType SelectionTypeOf(IZRDataField* field)
{
    IView2D* view = FindView2D(field);
    return view ? view->GetSelection() : TSelectionType::None;
}

// The last test relies on the order of TSelectionType: a selection type from IslandHi upwards
// rules leveling out.
bool IsApplicable(IZRDataField* field, const IZRClass* form)
{
    return field && form && field->GetKind() == TFieldKind::Matrix && form->GetName() == IView2D::ObjectName
           && SelectionTypeOf(field) < TSelectionType::IslandHi;
}

} // namespace

void TFitSO::HandleEvent(int event, void* a, void*)
{
    if (event == ZRE_UPDATE_STATE)
        UpdateState();
    else if (event == ZRE_POPUP && a)
        Popup(*static_cast<PopupEventRecord*>(a));
    else if (event == ZRE_DETACH && a == FPopupField)
        FPopupField = nullptr;
}

void TFitSO::UpdateState()
{
    IZRDataField* field = ModuleHost->ActiveDataField();
    emit StateChanged(IsApplicable(field, ModuleHost->ActiveForm()), SelectionTypeOf(field) == TSelectionType::Rect);
}

void TFitSO::Popup(const PopupEventRecord& record)
{
    if (!record.Items || !IsApplicable(record.DataField, record.Form))
        return;
    // The entries read this member at the click. If the field is detached before that, HandleEvent
    // has set it to null and LevelWithKeys does nothing.
    FPopupField = record.DataField;

    const bool hasRectangle = SelectionTypeOf(FPopupField) == TSelectionType::Rect;
    QMenu* menu = record.Items->addMenu(ModuleText(0, "Leveling"));
    for (int type = 0; type < LevelingTypeCount; ++type) {
        const QIcon icon = ModuleIcon(LevelingTypes[type].IconName);
        const QString caption = ModuleText(FirstTypeText + type, LevelingTypes[type].Name);
        if (hasRectangle && LevelingTypes[type].HasInside)
            AddRectangleItems(*menu->addMenu(icon, caption), type, [this] { return FPopupField; });
        else
            menu->addAction(icon, caption, this, [this, type] { LevelWithKeys(FPopupField, type, false, true); });
    }
}

void TFitSO::AddRectangleItems(QMenu& menu, int type, const std::function<IZRDataField*()>& field)
{
    for (const bool inside : {false, true}) {
        menu.addAction(inside ? ModuleText(2, "Inside selection") : ModuleText(1, "Based on selection"), this,
                       [=, this] { LevelWithKeys(field(), type, inside, true); });
    }
}

IH<IZRDataField> TFitSO::LevelWithKeys(IZRDataField* field, int type, bool inside, bool show)
{
    if (!field || type < 0 || type >= LevelingTypeCount)
        return {};
    const IH<IZRDataField> source(field);
    const TSelection selection = TSelection::Of(FindView2D(source));
    const auto request = TLevelingRequest::For(type, inside, selection.Type, selection.Nodes);
    IH<IZRDataField> result = RunLeveling(source, request, show);
    // A failed or stopped run leaves no record, so a replay does not meet it.
    if (result)
        RecordOperation(source, GateName, request.ToRecord(source->GetDisplayName()));
    return result;
}

bool TFitSO::RepeatLeveling(IZRDataSet* target, const QString&, const QStringList& params)
{
    const TParameterList keys(params);
    const std::optional request = TLevelingRequest::FromRecord(keys);
    // Going straight to RunLeveling keeps the recorded selection in force and adds no second
    // record. An unreadable record ends here with false.
    return request && RunLeveling(RecordedField(target, keys, request->Title()), *request, true);
}

IH<IZRDataField> TFitSO::RunLeveling(IZRDataField* field, const TLevelingRequest& request, bool show)
{
    bool stopped = false;
    const TResultTexts texts{request.Title(), request.Description(), {request.FormerTitle(), request.FormerTitle()}};
    IH<IZRDataField> result = MakeResultField(field, texts, this, [&](TPZRMatrixData& matrix) {
        const TProgress progress;
        // The assignment answers Run and also keeps the answer, which later tells a stopped run
        // from a failed one.
        return request.Run(matrix, [&](double percent) { return stopped = progress.Set(percent); });
    });
    // Three points such as (0,0), (1,1) and (2,2) lie on one line and fix no plane. The other
    // conditions leave out a stopped run and a field without matrix data.
    if (!result && !stopped && TPZRMatrixData(field) && request.Points.size() == 3)
        ModuleHost->ShowStatusText("Not levelled: the plane needs three points that do not lie on one line.");
    if (result && show)
        ShowResult(result);
    return result;
}

} // namespace zr::leveling
