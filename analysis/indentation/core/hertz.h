#pragma once

#include "analysis/indentation/core/series.h"

namespace zr::indentation {

inline constexpr double PoissonRatio = 0.45;

/// Hertz modulus of a sphere on a half-space, E = 3 (1 - v^2) F / (4 sqrt(R) d^1.5).
/// With nN and nm the result is in GPa; it is 0 where there is no contact.
double HertzModulus(double load, double depth, double tipRadius);

enum TResultColumn { ZColumn, DeflectionColumn, DepthColumn, LoadColumn, ModulusColumn, ResultColumnCount };

/// Adds the series' result table to `dataSet`. Displacement and deflection count from their least
/// values, so the series should begin at the first contact.
IZRDataField* CreateResultTable(IZRDataSet& dataSet, const TSeriesEntry& series);

} // namespace zr::indentation
