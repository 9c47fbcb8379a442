/*
 * Collects the modules' functions and runs one by name on the active field. A result can reach Run
 * in two ways: the function puts another field in its argument, or the host calls ResultPlaced
 * while the function runs.
 */
#include "host/core/function_registry.h"

#include "host/core/active_data.h"
#include "host/core/guard.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace zr::host {

void TFunctionRegistry::Register(const IZRFuncsGroup& group)
{
    for (int i = 0; i < group.GetCount(); ++i) {
        // Entries that are null or have nothing to execute are left out, so Run can call OnExecute
        // unchecked.
        if (const TFuncInfo* function = group.GetFunc(i); function && function->OnExecute)
            FLog.Append(FFunctions, *function);
    }
}

TStatus TFunctionRegistry::Run(const QString& name, const QString& parameters)
{
    const auto function = std::ranges::find(FFunctions, name, &TFuncInfo::Name);
    if (function == FFunctions.end())
        return TStatus::Failure(QString("There is no function \"%1\".").arg(name));
    const IH<IZRDataField> source = FActive.Field();
    if (!source)
        return TStatus::Failure(QString("There is no active field for \"%1\" to work on.").arg(name));

    IH<IZRDataField> field = source;
    IH<IZRDataField> placed;
    // Points ResultPlaced at this run's variable and restores the former value on every way out,
    // so a function may run another one without mixing up their results.
    const QScopedValueRollback running(FPlaced, &placed);
    // Starts as failed, so an exception, which leaves it unassigned, counts as a failure too.
    int outcome = FunctionFailed;
    const TStatus ran = Attempt([&] { outcome = function->OnExecute(field, function->Tag, parameters); });
    if (outcome != FunctionDone) {
        return TStatus::Failure(
            QString("\"%1\" failed on \"%2\". %3").arg(name, source->GetDisplayName(), ran.Error()).trimmed());
    }

    // A field named by the function goes before one the host placed. With neither, as when the
    // source was edited in place, the run succeeds and the active field stays.
    const IH<IZRDataField> result = field && field != source ? field : placed;
    if (!result || result->IsDetached())
        return TStatus::Ok();
    return Attempt([&] {
        result->DataChanged();
        FActive.SetField(result);
    });
}

void TFunctionRegistry::ResultPlaced(IZRDataField* field)
{
    if (FPlaced)
        *FPlaced = field;
}

} // namespace zr::host
