#pragma once

#include "framework/core/roughness.h"
#include "view2d/core/surface_gauge.h"

#include <QtGlobal>

#include <vector>

namespace zr::view2d {

/// The figures of a whole image, its nominal and surface area and its roughness, which take three passes over the
/// samples. They are worked out some rows at a time, so that a large image need not hold up the program; the
/// figures are those that one pass over all would give.
class TImageFigures {
public:
    TImageFigures(TPZRMatrixData matrix, TReportScales scales);
    Q_DISABLE_COPY_MOVE(TImageFigures)

    bool Done() const { return FStage == TStage::Done; }
    /// Works through about as many samples more; true once all is done.
    bool Advance(std::size_t samples);
    /// Known from the start.
    double NominalArea() const { return FAreas.Nominal; }
    /// They finish the work first.
    const TExtent& Areas();
    const TRoughnessStats& Stats();

private:
    enum class TStage { Area, Mean, Moments, Done };

    const TPZRMatrixData FMatrix;
    TSurfaceGauge FGauge;
    TStage FStage = TStage::Area;
    int FRow = 0;
    TExtent FAreas;
    TRoughnessSums FSums;
    TRoughnessStats FStats;
    std::vector<double> FValues;
};

} // namespace zr::view2d
