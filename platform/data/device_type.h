#pragma once

#include "api/data.h"

namespace zr {

/// A data set's record of the instrument that measured it.
class TPDeviceType {
public:
    explicit TPDeviceType(IZRDataSet* dataSet) : FDataSet(dataSet) {}

    /// Whether the data set has the record.
    explicit operator bool() const;

    /// Empty without the record.
    QString GetDeviceName() const;
    QString GetDescription() const;
    /// Makes or replaces the record.
    void Set(const QString& deviceName, const QString& description);

private:
    IZRPropertyOwner* Owner() const { return FDataSet ? &FDataSet->Properties() : nullptr; }

    IH<IZRDataSet> FDataSet;
};

} // namespace zr
