#pragma once

#include "platform/data/matrix_data.h"

#include <QByteArray>

#include <functional>

namespace zr::test {

using THeightAt = std::function<double(int x, int y)>;

/// A matrix field to be made, with X and Y in `Unit` and heights in nm. Its type is its name.
struct TMatrixFixture {
    int Nx = 32;
    int Ny = 32;
    THeightAt Height = [](int x, int y) { return x + 2.0 * y; };
    TDataType DataType = dt4r;
    QString Name = "Topography";
    /// From one sample to the next.
    float Step = 1;
    QString Unit = "nm";
};

struct TColumnFixture {
    QString Name;
    QString Unit;
    std::vector<double> Values;
};

/// These two lie in a data set of their own that no host knows.
IH<IZRDataField> MakeMatrix(const TMatrixFixture& fixture);
IH<IZRDataField> MakeTable(const QString& name, const std::vector<TColumnFixture>& columns);

/// The bytes of a .vrx file whose data set holds `count` copies of `field`, all under its one name, as another
/// program may write them. The field's data set has no properties of its own.
QByteArray RepeatedFieldFile(IZRDataField& field, int count);

/// Fails the test at the first sample that is off by more than `tolerance`. NaN equals NaN.
void ExpectHeights(const TPZRMatrixData& matrix, const THeightAt& expected, double tolerance);

} // namespace zr::test
