/*
 * Builds matrix and table fields from short descriptions, forges .vrx bytes and compares heights,
 * without a host. Each maker creates a data set, writes the samples through the typed data wrapper
 * and returns the wrapper's field. RepeatedFieldFile() encodes a field once and splices its bytes,
 * so it depends on the exact layout that EncodeVrx() writes.
 */
#include "tests/support/fixtures.h"

#include "platform/data/data_set.h"
#include "platform/data/table_data.h"
#include "platform/data/vrx_format.h"

#include <QtEndian>

#include <zlib.h>

#include <gmock/gmock.h>

namespace zr::test {

IH<IZRDataField> MakeMatrix(const TMatrixFixture& fixture)
{
    // Both sizes are narrowed to 16 bits here while the loops below use the full values, so a
    // fixture must stay within 65535 samples a side.
    const TSPMMatrixMinInfo info{.Nx = static_cast<std::uint16_t>(fixture.Nx),
                                 .Ny = static_cast<std::uint16_t>(fixture.Ny),
                                 .X = MakeAxisInfo("X", fixture.Unit, fixture.Step),
                                 .Y = MakeAxisInfo("Y", fixture.Unit, fixture.Step),
                                 .Z = MakeAxisInfo("Z", "nm"),
                                 .DataType = fixture.DataType};
    const IH<TZRDataSet> dataSet = TZRDataSet::Create();
    TPZRMatrixData matrix(TPMatrixDataBase::CreateZRMatrixData(dataSet, fixture.Name, fixture.Name, info));
    std::vector<double> row(fixture.Nx);
    for (int y = 0; y < fixture.Ny; ++y) {
        // With the default heights, column 2 of row 3 gets 2 + 2.0 * 3 = 8.
        for (int x = 0; x < fixture.Nx; ++x)
            row[x] = fixture.Height(x, y);
        matrix->WriteRow(y, row);
    }
    return matrix->GetField();
}

IH<IZRDataField> MakeTable(const QString& name, const std::vector<TColumnFixture>& columns)
{
    const IH<TZRDataSet> dataSet = TZRDataSet::Create();
    TPTableData table(TPTableData::CreateZRTableData(dataSet, name, name, static_cast<int>(columns.size())));
    for (int i = 0; i < table.GetNumColumns(); ++i) {
        table.SetColumnInfo(i, MakeColumnInfo(columns[i].Name, columns[i].Name, columns[i].Unit));
        table.WriteColumn(i, columns[i].Values);
    }
    return table.GetField();
}

QByteArray RepeatedFieldFile(IZRDataField& field, int count)
{
    const IH<TZRDataSet> alone = TZRDataSet::Create();
    field.CopyTo(alone);
    const QByteArray single = EncodeVrx(*alone);
    // Signature, version, no data-set properties and a count of one; then the field; then the checksum.
    constexpr qsizetype head = 8 + 4 + 4;
    constexpr qsizetype sum = 4;
    // The head is 16 bytes and the count 4, so the field starts at byte 20. Of a file of 120 bytes
    // it takes 120 - 16 - 4 - 4 = 96.
    const QByteArray fieldBytes = single.sliced(head + 4, single.size() - head - 4 - sum);
    QByteArray file = single.first(head);
    file.append(QByteArray(4, '\0'));
    qToLittleEndian<quint32>(count, file.data() + head);
    for (int i = 0; i < count; ++i)
        file.append(fieldBytes);
    QByteArray checksum(sum, '\0');
    // The checksum covers all bytes before it, the new count included, so it is computed last.
    qToLittleEndian<quint32>(
        crc32_z(0, reinterpret_cast<const Bytef*>(file.constData()), static_cast<z_size_t>(file.size())),
        checksum.data());
    return file + checksum;
}

void ExpectHeights(const TPZRMatrixData& matrix, const THeightAt& expected, double tolerance)
{
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_TRUE(matrix);
    for (int y = 0; y < matrix->GetNy(); ++y) {
        for (int x = 0; x < matrix->GetNx(); ++x) {
            ASSERT_THAT(matrix->GetValue(x, y), testing::NanSensitiveDoubleNear(expected(x, y), tolerance))
                << "at column " << x << ", row " << y;
        }
    }
}

} // namespace zr::test
