#pragma once

#include "platform/data/table_data.h"

namespace zr::indentation {

/// A force curve: two columns of a table, and the probe that measured it.
struct TSeriesEntry {
    IH<IZRDataField> Field;
    /// The piezo's displacement, and the cantilever's deflection.
    int XColumn = 0;
    int YColumn = 1;
    /// In N/m.
    double SpringConstant = 1;
    /// In nm.
    double TipRadius = 1;
    QString Name;

    std::vector<TDPoint> Points() const { return ColumnPoints(Field, XColumn, YColumn); }
    static std::vector<TDPoint> ColumnPoints(const TPTableData& table, int xColumn, int yColumn);

    // These change the table in place.

    /// Gives both columns the prefix "n". A column without an SI unit stays as it is.
    void ConvertToNano() const;
    /// Reverses the order of the deflections.
    void MirrorX() const;
    /// Turns the deflections over within their range.
    void MirrorY() const;
    /// Keeps the rows whose displacement lies between the two, in either order; all when they are equal.
    void Cut(double bound, double otherBound) const;
};

using TSeriesVector = std::vector<TSeriesEntry>;

} // namespace zr::indentation
