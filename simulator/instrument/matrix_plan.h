#pragma once

#include "api/matrix_info.h"
#include "simulator/instrument/channels.h"
#include "simulator/instrument/wire.h"

namespace zr::simulator {

struct TPlannedField {
    QString Type;
    QString Name;
    TSPMMatrixMinInfo Info;
    TChannel Channel = TChannel::Topography;
    bool Backward = false;
    bool Lifted = false;
    /// Counted from 0.
    int Layer = 0;
};

/// Everything that a matrix process will measure. It follows from the settings at the start alone.
class TMatrixPlan {
public:
    TMatrixPlan(TProcess process, TParameters parameters, TStage stage = {});

    const std::vector<TPlannedField>& Fields() const { return FFields; }
    /// The stored sample at column `x` and row `y` of the field at `fieldIndex`.
    quint16 SampleAt(int fieldIndex, int x, int y) const;

    int LineCount() const { return FByColumns ? FNx : FNy; }
    int PointsPerLine() const { return FByColumns ? FNy : FNx; }
    /// The column and row of the `point`-th sample that is measured in a line.
    TPoint PlaceOf(int line, int point) const;

private:
    void PlanFields(TSPMMatrixMinInfo info);
    TSPMMatrixMinInfo PlanAxes() const;
    TPass PassAt(const TPlannedField& field, int x, int y) const;
    double SpectrumAt(const TPlannedField& field, int x, int y) const;
    /// The value that runs from `first` to `last` over `count` steps.
    double Ramp(TParameterId first, TParameterId last, int step, int count) const;

    TProcess FProcess;
    TParameters FParameters;
    TStage FStage;
    int FNx = 0;
    int FNy = 0;
    bool FByColumns = false;
    bool FFlipX = false;
    bool FFlipY = false;
    std::vector<TPlannedField> FFields;
};

} // namespace zr::simulator
