/*
 * Runs a processing command on a matrix field in stages that the caller strings together: a result
 * field is made as a changed copy, the operation is logged for replay, and the result is shown.
 * The protocol and view services are looked up at each call, so the functions also work where
 * these are not loaded. A replay finds its fields again through the names that were recorded.
 */
#include "framework/processing.h"

#include "api/protocol.h"
#include "api/view2d.h"
#include "framework/module.h"
#include "platform/widgets/dialogs.h"

#include <QScopeGuard>

namespace zr {

TProgress::TProgress()
{
    ModuleHost->BeginProgress();
}

TProgress::~TProgress()
{
    ModuleHost->EndProgress();
}

bool TProgress::Set(double percent) const
{
    return ModuleHost->SetProgress(percent);
}

IH<IZRDataField> MakeResultField(IZRDataField* source, const TResultTexts& texts, IZRClass* sender,
                                 const std::function<bool(TPZRMatrixData& result)>& rewrite)
{
    if (!TPZRMatrixData(source))
        return {};
    const TWaitCursor wait;
    const IH<IZRDataSet> dataSet = source->GetDataSet();
    // Read before the host adds the field, so that an abandoned result can restore the flag and
    // does not leave the data set marked as changed.
    const bool wasModified = dataSet->IsModified();
    const QString& description = texts.Description.isEmpty() ? texts.Name : texts.Description;
    IH<IZRDataField> result = ModuleHost->CreateResultField(source, texts.Name, {}, description);
    if (!result)
        return {};

    // Runs on an early return below and on an exception from `rewrite`; only the dismissal after a
    // successful rewrite keeps the field.
    auto discard = qScopeGuard([&] {
        dataSet->RemoveField(result);
        dataSet->SetModified(wasModified);
    });
    if (TPZRMatrixData matrix(result); !matrix || !rewrite(matrix))
        return {};
    discard.dismiss();

    if (auto* protocol = FindService<IProtocol>())
        protocol->AddReplayedResult(result, QStringList(texts.Name) + texts.FormerNames);
    result->DataChanged(sender);
    return result;
}

void RecordOperation(IZRDataField* source, const QString& gate, TParameterList parameters)
{
    if (auto* protocol = FindService<IProtocol>()) {
        parameters.SetValue(TParameterList::DataFieldKey, source->GetDisplayName());
        protocol->AddRecordParams(source->GetDataSet(), gate, parameters.Items());
    }
}

IZRDataField* RecordedField(IZRDataSet* target, const TParameterList& parameters, const QString& function)
{
    const QString name = parameters.Value(TParameterList::DataFieldKey);
    if (!target || name.isEmpty())
        return nullptr;
    IProtocol* protocol = FindService<IProtocol>();
    // Without the protocol there is no replay to stop, so a miss is just null.
    if (!protocol)
        return target->FindFieldByName(name);
    IZRDataField* field = protocol->FindRecordedField(target, name);
    if (!field)
        protocol->StopReplay(function, name);
    return field;
}

void ShowResult(IZRDataField* result)
{
    // The new view and the pages that follow it compute their pictures and figures at once.
    const TWaitCursor wait;
    if (auto* views = FindService<IView2DServiceObject>(); !views || !views->ShowView(result))
        ModuleHost->SetActiveDataField(result);
}

} // namespace zr
