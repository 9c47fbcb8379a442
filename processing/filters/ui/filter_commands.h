#pragma once

#include "framework/command.h"
#include "processing/filters/core/matrix_filter.h"

namespace zr::filters {

/// A filter as a menu item, a function and a replay gate.
class TCmdFilter : public TVisibleCmdEx {
public:
    void Execute(QObject* sender) override;
    /// Both filters share one gate, and replay each other's records: one with "/ns" is the impulse-noise filter's.
    bool ProtocolHandler(IZRDataSet* target, const QString& paramText, const QStringList& params) override;

protected:
    explicit TCmdFilter(TFilterKind kind);

private:
    void AfterInstall() override;
    /// Filters, records and shows. `field` becomes the result.
    bool RunWithKeys(IH<IZRDataField>& field, TParameterList items) const;

    TFilterKind FKind;
};

class TCmdFilterMedium final : public TCmdFilter {
public:
    TCmdFilterMedium();
};

class TCmdFilterPulse final : public TCmdFilter {
public:
    TCmdFilterPulse();
};

} // namespace zr::filters
