/*
 * Turns a force curve into a table of depth, load and elastic modulus by the Hertz model for a
 * spherical tip. CreateResultTable shifts both columns to start at zero, derives the other values
 * row by row, and calls HertzModulus for the last one.
 */
#include "analysis/indentation/core/hertz.h"

#include <cmath>

namespace zr::indentation {

// A depth of 4, a radius of 9 and a load of 32 give a contact term of 8 * 3 = 24 and a modulus of
// 1 - PoissonRatio². With nm and nN the result is in GPa. A depth or radius that is not positive
// gives 0.
double HertzModulus(double load, double depth, double tipRadius)
{
    const double contact = tipRadius > 0 && depth > 0 ? std::pow(depth, 1.5) * std::sqrt(tipRadius) : 0;
    return contact > 0 ? 0.75 * (1 - PoissonRatio * PoissonRatio) * load / contact : 0;
}

IZRDataField* CreateResultTable(IZRDataSet& dataSet, const TSeriesEntry& series)
{
    const TPTableData source(series.Field);
    TPTableData result(TPTableData::CreateZRTableData(
        &dataSet, "Indention analysis", "Indention analysis - " + series.Name, ResultColumnCount, source.GetNumRows()));
    result.SetColumnInfo(ZColumn, MakeColumnInfo("Z", "Z", "nm"));
    result.SetColumnInfo(DeflectionColumn, MakeColumnInfo("Deflection", "Zdef", "nm"));
    result.SetColumnInfo(DepthColumn, MakeColumnInfo("Depth", "Depth", "nm"));
    result.SetColumnInfo(LoadColumn, MakeColumnInfo("Load", "Load", "nN"));
    result.SetColumnInfo(ModulusColumn, MakeColumnInfo("E", "E", "GPa"));

    // A column without a range falls back on the minimum of a default TRange.
    const double leastZ = source.GetColumnRange(series.XColumn).value_or(TRange()).Min;
    const double leastDeflection = source.GetColumnRange(series.YColumn).value_or(TRange()).Min;
    for (int row = 0; const TDPoint& point : series.Points()) {
        // Each cell is computed from the earlier ones as they are stored, so that a reader can check it.
        const auto store = [&](TResultColumn column, double value) {
            result.SetData(column, row, value);
            return result.GetData(column, row);
        };
        const double z = store(ZColumn, point.x - leastZ);
        const double deflection = store(DeflectionColumn, point.y - leastDeflection);
        // A z of 10 and a deflection of 4 give a depth of 6; a spring constant of 0.5 then makes
        // the load 2.
        const double depth = store(DepthColumn, std::abs(z - deflection));
        const double load = store(LoadColumn, deflection * series.SpringConstant);
        store(ModulusColumn, HertzModulus(load, depth, series.TipRadius));
        ++row;
    }
    return result.GetField();
}

} // namespace zr::indentation
