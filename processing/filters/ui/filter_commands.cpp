/*
 * Offers the median and pulse filters from the menu, as host functions with text keys, and for
 * replaying recorded operations. The first two paths meet in RunWithKeys, which filters, records
 * the items and shows the result; ProtocolHandler filters without recording. RunFilter serves all
 * three and yields an empty handle when the parameters or the matrix are unusable.
 */
#include "processing/filters/ui/filter_commands.h"

#include "framework/functions.h"
#include "framework/processing.h"
#include "framework/selection.h"
#include "platform/widgets/dialogs.h"
#include "processing/filters/ui/input_dialog.h"

#include <QMainWindow>

namespace zr::filters {

namespace {

IH<IZRDataField> RunFilter(IZRDataField* source, const std::optional<TFilterParameters>& parameters)
{
    const TPZRMatrixData matrix(source);
    if (!matrix || !parameters)
        return {};

    const QString description = ResultDescription(*parameters, matrix->GetNx(), matrix->GetNy());
    // Both former names are the same, since a filter's name holds no row that could be counted
    // from either end.
    const QString former = FormerResultName(*parameters);
    const TResultTexts texts{ResultName(*parameters), description, {former, former}};
    return MakeResultField(source, texts, nullptr, [&](TPZRMatrixData& result) {
        const TProgress progress;
        return FilterMatrix(result, *parameters, std::bind_front(&TProgress::Set, &progress));
    });
}

} // namespace

TCmdFilter::TCmdFilter(TFilterKind kind) : FKind(kind)
{
    FMenuPath = "Functions\\Filters";
    FGroup = "Filters of Quenby";
    FOwnerFile = "zrfltqb.dll";
    FProtocolKey = "zrfltqb";
    FEnabled = false;
}

TCmdFilterMedium::TCmdFilterMedium() : TCmdFilter(TFilterKind::Median)
{
    FName = "CmdFilterMedium";
    FDescription = FHint = "Medium filter of image";
    FMenuCaption = "&Medium filter";
    FMenuItemName = "Medium filter";
    FBitmapName = "RC_MODULEICON";
}

TCmdFilterPulse::TCmdFilterPulse() : TCmdFilter(TFilterKind::Pulse)
{
    FName = "CmdFilterPulse";
    FDescription = FHint = "Pulse filter of image";
    FMenuCaption = "&Pulse filter";
    FMenuItemName = "Pulse filter";
    FBitmapName = "RC_PULSE";
}

void TCmdFilter::AfterInstall()
{
    const bool pulse = FKind == TFilterKind::Pulse;
    QString keys = "\r\nKeys:\r\n/fx=# Filter matrix x-size\r\n/fy=# Filter matrix y-size";
    if (pulse)
        keys += "\r\n/ns=# Number significant counting out - (recommended: fx*fy - 2)";
    keys += "\r\n/r=#;#;#;# Work rectangle";

    const QString name = pulse ? "Filter: Pulse" : "Filter: Medium";
    TFuncInfo function{.Name = name, .Caption = name, .Help = FDescription + keys, .Icon = ModuleIcon(FBitmapName)};
    // The registered function keeps this pointer, so the command must outlive its registration.
    function.OnExecute = [this](IH<IZRDataField>& field, int, const QString& parameters) {
        return RunWithKeys(field, TParameterList::FromText(parameters)) ? FunctionDone : FunctionFailed;
    };
    FHost->FunctionGroups()->Register(TZRFuncsGroup(function));
}

void TCmdFilter::Execute(QObject*)
{
    IH<IZRDataField> field = FHost->ActiveDataField();
    TFInputData dialog(FKind, FHost->MainWindow());
    if (!field || !ShowModal(dialog))
        return;

    TParameterList items = dialog.Parameters();
    // A rectangle selected in the view joins the dialog's items, so it is recorded and replayed
    // along with the window.
    if (const std::optional<TRect> rect = TSelection::Of(FindView2D(field)).Rect())
        items.SetValue(TFilterParameters::RectKey, FormatRect(*rect));
    RunWithKeys(field, items);
}

bool TCmdFilter::RunWithKeys(IH<IZRDataField>& field, TParameterList items) const
{
    const std::optional parameters = TFilterParameters::Read(FKind, items);
    const IH<IZRDataField> result = RunFilter(field, parameters);
    if (!result)
        return false;

    // A result means that the parameters were read, so they can be used here. The median's ns is
    // blanked because ProtocolHandler tells the filters apart by it: a pulse record without ns
    // would be replayed as a median.
    items.SetValue(TFilterParameters::NsKey, FKind == TFilterKind::Pulse ? QString::number(parameters->Ns) : QString());
    // Recording comes before field turns into the result, as the record belongs to the source.
    RecordOperation(field, FProtocolKey, items);
    field = result;
    ShowResult(result);
    return true;
}

bool TCmdFilter::ProtocolHandler(IZRDataSet* target, const QString&, const QStringList& params)
{
    const TParameterList items(params);
    const TFilterKind kind = items.Value(TFilterParameters::NsKey).isEmpty() ? TFilterKind::Median : TFilterKind::Pulse;
    const std::optional parameters = TFilterParameters::Read(kind, items);
    // The test of parameters comes first because the name is built from them.
    return parameters && RunFilter(RecordedField(target, items, ResultName(*parameters)), parameters);
}

} // namespace zr::filters
