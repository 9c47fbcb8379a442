/*
 * Connects the VRX format functions to the filer interfaces. Saving and loading turn a null data
 * set into an error status, and otherwise pass the work on and hand its status back.
 */
#include "host/services/vrx_filer.h"

#include "api/events.h"
#include "platform/data/vrx_format.h"
#include "platform/system/safe_file.h"

namespace zr::host {

namespace {

constexpr char NoDataSet[] = "there is no data set";
constexpr char BlockName[] = "received data";

} // namespace

TZRFilerInfo TVrxFiler::GetInfo() const
{
    return {TZRFilerInfo::CanLoad | TZRFilerInfo::CanSave, "vrx", VrxFilerDescription};
}

TStatus TVrxFiler::Save(const QString& path, IZRDataSet* dataSet)
{
    if (!dataSet)
        return CannotWrite(path, NoDataSet);
    const IH<IZRDataSet> alive(dataSet);
    // Read before the first event and put back after the last, so what the companions do to the
    // flag has no effect, and a save by itself leaves it as it was.
    const bool modified = dataSet->IsModified();
    dataSet->SendEvent(ZRE_STORE_STATE);
    TStatus status = SaveVrxFile(path, *dataSet);
    dataSet->SendEvent(ZRE_DROP_STATE);
    dataSet->SetModified(modified);
    return status;
}

TStatus TVrxFiler::Load(const QString& path, IZRDataSet* target)
{
    return target ? LoadVrxFile(path, *target) : CannotRead(path, NoDataSet);
}

TStatus TVrxFiler::LoadFromMemory(QByteArrayView block, IZRDataSet* target)
{
    return target ? DecodeVrx(block, *target, BlockName) : CannotRead(BlockName, NoDataSet);
}

} // namespace zr::host
