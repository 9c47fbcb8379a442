#pragma once

#include "framework/core/roughness.h"
#include "platform/data/units.h"
#include "view2d/core/image_figures.h"
#include "view2d/core/surface_gauge.h"

#include <memory>

namespace zr::view2d {

/// A matrix with what a view knows of it: its ranges in readable units, and the figures of the whole image,
/// which are worked out when first asked for. Make a new one when the data changes.
class TShownMatrix {
public:
    TShownMatrix() = default;
    /// `zRange` is in the Z axis's own unit.
    TShownMatrix(IZRDataField* field, TRange zRange);

    const TPZRMatrixData& Matrix() const { return FMatrix; }
    const TSPMMatrixMinInfo& Info() const { return FMatrixInfo; }
    int Nx() const { return FMatrixInfo.Nx; }
    int Ny() const { return FMatrixInfo.Ny; }
    TRange ZRange() const { return FZRange; }

    const TScaledRange& X() const { return FX; }
    const TScaledRange& Y() const { return FY; }
    const TScaledRange& Z() const { return FZ; }
    /// The three extents and the size.
    QString Title() const;

    /// The unit of all lengths in a report, and a gauge that measures in it.
    const QString& ReportUnit() const { return FX.Unit; }
    TSurfaceGauge Gauge() const { return {*FMatrix, FReportScales}; }

    /// The figures of the whole image, worked out once: at the first call of `Areas` or `Stats`, or before by
    /// `WorkOnFigures`.
    const TExtent& Areas() const;
    const TRoughnessStats& Stats() const;
    double NominalArea() const { return FFigures ? FFigures->NominalArea() : 0; }
    bool FiguresReady() const { return !FFigures || FFigures->Done(); }
    /// Works some more on the figures, about as many samples; true once they are ready.
    bool WorkOnFigures(std::size_t samples) const { return !FFigures || FFigures->Advance(samples); }

private:
    TPZRMatrixData FMatrix;
    TSPMMatrixMinInfo FMatrixInfo;
    TRange FZRange;
    TScaledRange FX;
    TScaledRange FY;
    TScaledRange FZ;
    TReportScales FReportScales;
    /// Shared by the copies, which show the same data.
    std::shared_ptr<TImageFigures> FFigures;
};

/// `value` with that many decimals; a dash where it is no finite number.
QString Fixed(double value, int decimals = 3);

} // namespace zr::view2d
