/*
 * Keeps a device's name and description as two text properties of a data set. Set writes both and
 * marks the set modified, or does nothing without a set.
 */
#include "platform/data/device_type.h"

#include "platform/data/property.h"

namespace zr {

namespace {

constexpr char NameProperty[] = "DeviceName";
constexpr char DescriptionProperty[] = "DeviceDescription";

} // namespace

TPDeviceType::operator bool() const
{
    // Presence decides, not content: a description alone does not count.
    return FDataSet && FDataSet->Properties().Has(NameProperty);
}

QString TPDeviceType::GetDeviceName() const
{
    return TZRPropertyStr(Owner(), NameProperty).Get();
}

QString TPDeviceType::GetDescription() const
{
    return TZRPropertyStr(Owner(), DescriptionProperty).Get();
}

void TPDeviceType::Set(const QString& deviceName, const QString& description)
{
    if (!FDataSet)
        return;
    TZRPropertyStr(Owner(), NameProperty).Set(deviceName);
    TZRPropertyStr(Owner(), DescriptionProperty).Set(description);
    FDataSet->SetModified(true);
}

} // namespace zr
