#pragma once

#include "analysis/histogram/core/angle_distribution.h"
#include "analysis/histogram/core/height_distribution.h"
#include "analysis/histogram/core/histogram_settings.h"
#include "framework/core/roughness.h"

#include <array>

namespace zr::histogram {

/// Of one column's finite cells; nothing for a field that is no table.
std::optional<TRoughnessStats> CalcRoughnessStatsOfColumn(const TPTableData& table, int column);

/// What a histogram window knows of its field: a matrix, or a table with the heights in column 1.
class TAnalysis {
public:
    /// `area` restricts the distributions of a matrix, but not its roughness.
    TAnalysis(IZRDataField* field, std::optional<TRect> area, const THistogramSettings& settings);

    THistogramSettings Settings;
    /// M1 and M2, in Z units.
    std::array<double, 2> Markers{};
    /// Whether only the points between the markers count for the angles.
    bool RestrictToMarkers = false;

    /// After a change of the members above.
    void Recalculate();
    void RecalculateAngles();

    bool IsMatrix() const { return static_cast<bool>(FMatrix); }
    const QString& Unit() const { return FUnit; }
    TRange BetweenMarkers() const { return {std::ranges::min(Markers), std::ranges::max(Markers)}; }
    const THeightDistribution& Heights() const { return FHeights; }
    const TAngleDistribution& Angles() const { return FAngles; }

    /// In three groups: at the markers, between them, and the roughness.
    std::vector<QStringList> HeightLines() const;
    QStringList TiltLines() const;
    QStringList OrientationLines() const;
    QString DistributionsAsText(const QString& dataSetName) const;

private:
    TRect Area() const { return FMatrix->ClampArea(FArea); }

    TPZRMatrixData FMatrix;
    TPTableData FTable;
    std::optional<TRect> FArea;
    QString FUnit;
    TRoughnessStats FStats;
    THeightDistribution FHeights;
    TAngleDistribution FAngles;
};

} // namespace zr::histogram
