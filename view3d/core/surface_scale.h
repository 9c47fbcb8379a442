#pragma once

#include "api/matrix_info.h"
#include "platform/data/units.h"

#include <QStringList>

#include <optional>

namespace zr {
struct TRoughnessStats;
}

namespace zr::view3d {

/// What one side of the surface stands for, and how its labels read.
class TAxisScale {
public:
    TAxisScale() = default;
    /// `range` runs from the origin of the axes to the far end, in `unit`.
    TAxisScale(QString name, TRange range, const QString& unit);

    bool StartsAtZero() const { return FShown.Range.Min == 0; }
    /// The value at `share` of the way along the axis, in the unit of `Title`.
    QString Label(double share) const;
    /// "X,µm"
    QString Title() const;
    /// The length of the side with a readable prefix, such as "2.5µm".
    QString LengthText() const;
    /// The length in `unit`; the bare number where that measures something else.
    double LengthIn(const QString& unit) const;
    const QString& Unit() const { return FUnit; }

private:
    QString FName;
    QString FUnit;
    double FLength = 0;
    TScaledRange FShown;
};

/// The proportions and the physical sizes of a surface.
struct TSurfaceScale {
    TSurfaceScale() = default;
    /// `heightSteps` lie between the lowest and the highest of the samples that `header` describes.
    TSurfaceScale(const TSPMMatrixMinInfo& header, int heightSteps);

    /// The longer side over the height range; nothing for a flat surface.
    std::optional<double> SideToHeight() const;
    /// The sizes with the vertical exaggeration at that `surfaceScale`, and the roughness.
    QStringList InfoLines(double surfaceScale, const TRoughnessStats& stats) const;

    /// In scene units: 1 for the side with more samples.
    double ExtentX = 1;
    double ExtentY = 1;
    TAxisScale X;
    TAxisScale Y;
    /// Counted from the lowest point.
    TAxisScale Z;
};

} // namespace zr::view3d
