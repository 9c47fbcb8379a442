#include "platform/data/data_set.h"
#include "platform/data/matrix_data.h"
#include "platform/data/property.h"
#include "platform/data/table_data.h"
#include "platform/data/text_format.h"
#include "platform/data/vrx_format.h"
#include "tests/support/printers.h"

#include <QBuffer>

#include <gmock/gmock.h>

#include <cmath>

namespace zr {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

IH<TZRDataSet> FromText(const QByteArray& text)
{
    IH<TZRDataSet> dataSet = TZRDataSet::Create();
    const TStatus status = ReadFieldsFromText(text, *dataSet, "scan.txt");
    EXPECT_TRUE(status) << status.Error().toStdString();
    return dataSet;
}

QByteArray ToText(IZRDataSet* dataSet)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(WriteFieldsAsText(dataSet->ListFieldsByAge(), buffer));
    return buffer.data();
}

IH<TZRDataSet> MixedDataSet()
{
    IH<TZRDataSet> dataSet = TZRDataSet::Create();
    TZRPropertyStr(&dataSet->Properties(), "Protocol").Set("step");
    TPZRMatrixData(TPMatrixDataBase::CreateZRMatrixData(dataSet, "Topography", "a", 2, 2, dt4r))->SetValue(1, 1, NAN);
    TPTableData::CreateZRTableData(dataSet, "Кривая", "b", 1);
    dataSet->AddField("Topography", "b", {{"Unknown", {std::byte{7}}}, {"Empty", {}}});
    return dataSet;
}

TEST(VrxFormat, KeepsEverythingAndAddsToWhatIsThere)
{
    const QByteArray bytes = EncodeVrx(*MixedDataSet());
    const IH<TZRDataSet> loaded = TZRDataSet::Create();
    ASSERT_TRUE(DecodeVrx(bytes, *loaded, "x"));
    EXPECT_EQ(EncodeVrx(*loaded), bytes);
    EXPECT_TRUE(std::isnan(TPZRMatrixData(loaded->FindField("Topography", "a"))->GetValue(1, 1)));
    EXPECT_EQ(loaded->FindFieldByName("b")->GetTypeName(), "Кривая");
    EXPECT_THAT(loaded->FindField("Topography", "b")->Properties().GetPropertyNames(), ElementsAre("Unknown", "Empty"));

    TZRPropertyStr(&loaded->Properties(), "Protocol").Set("own");
    ASSERT_TRUE(DecodeVrx(bytes, *loaded, "x"));
    EXPECT_EQ(loaded->ListFields().size(), 6u);
    EXPECT_EQ(TZRPropertyStr(&loaded->Properties(), "Protocol").Get(), "own");
}

TEST(VrxFormat, AnyCutOrFlippedBitLoadsNothing)
{
    const QByteArray bytes = EncodeVrx(*MixedDataSet());
    const IH<TZRDataSet> target = TZRDataSet::Create();
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        QByteArray flipped = bytes;
        flipped[at] ^= 0x10;
        EXPECT_FALSE(DecodeVrx(flipped, *target, "x")) << at;
        EXPECT_FALSE(DecodeVrx(bytes.first(at), *target, "x")) << at;
    }
    EXPECT_TRUE(target->ListFields().empty());
    EXPECT_TRUE(target->Properties().GetPropertyNames().isEmpty());
}

// The checksums are right, so these reach the parser. They also pin the layout.
TEST(VrxFormat, ReadsHandWrittenFiles)
{
    const auto error = [](const char* hex) {
        return DecodeVrx(QByteArray::fromHex(hex), *TZRDataSet::Create(), "x").Error().toStdString();
    };
    EXPECT_EQ(error("895652580d0a1a0a 01000000 00000000 00000000 79edc919"), "");
    EXPECT_THAT(error("895652580d0a1a0a 02000000 00000000 00000000 893f576e"), HasSubstr("newer version"));
    EXPECT_THAT(error("895652580d0a1a0a 01000000 ffffffff ffffffffffffffff db8e5628"), HasSubstr("do not add up"));
}

TEST(TextFormat, ReadsAMatrixAsOtherProgramsWriteIt)
{
    const IH<TZRDataSet> dataSet =
        FromText("# Channel: Height\r\n# any remark\r\n# Width: 1,5 \xB5m\r\n# Height: 8um\r\n"
                 "# Value units: m\r\n1e-9  2,5e-9\t+3e-9\r\n\r\n-4e-9 0 0");
    const TPZRMatrixData matrix = dataSet->FindField("Height", "Height");
    ASSERT_TRUE(matrix);
    EXPECT_EQ(matrix->GetMatrixDataType(), dt8r);
    EXPECT_THAT(matrix->ReadValues(), testing::Pointwise(testing::DoubleEq(), {1.0, 2.5, 3.0, -4.0, 0.0, 0.0}));
    EXPECT_EQ(matrix->GetXAxis().Scale, 0.5);
    EXPECT_EQ(matrix->GetYAxis().Scale, 4);
    EXPECT_EQ(FixedText(matrix->GetXAxis().Unit), "µm");
    EXPECT_EQ(FixedText(matrix->GetZAxis().Unit), "nm");
}

TEST(TextFormat, TellsTablesFromMatrices)
{
    const std::pair<QByteArray, int> tableColumns[] = {
        {"1 2 3 4 5 6 7 8\n", 8},       {"1 2 3 4 5 6 7 8 9\n", 0},
        {"# Value units: V\n1 2\n", 0}, {"\xEF\xBB\xBFZ, nm\n1\n", 1},
        {"Z, nm Force, nN\n1 2\n", 2},  {"a\tb\n1 2\n\nInformation for S1:\nRadius, nm: 10", 2}};
    for (const auto& [text, columns] : tableColumns) {
        const IH<TZRDataSet> dataSet = FromText(text);
        ASSERT_EQ(dataSet->ListFields().size(), 1u) << text.constData();
        EXPECT_EQ(TPTableData(dataSet->FieldAt(0, 0)).GetNumColumns(), columns) << text.constData();
    }
}

TEST(TextFormat, WritesBackWhatItRead)
{
    const QByteArray texts[] = {
        "Z, nm\tPhase, °\tA, b,\tN\n0.1\t-1e-20\tnan\t16777216\n", "# Columns: 2\n1\t2\n3\t4\n",
        "# Channel: Topography\n# Name: Levelled\n# Width: 10 µm\n# Height: 0.7 µm\n# X offset: -2.5 µm\n# Value "
        "units:\n"
        "0.1\t0.30000000000000004\tinf\n\n# Channel: Curve\nZ, nm\n\n# Channel: Curve\n# Name: Back\nZ, nm\n1\n"};
    for (const QByteArray& text : texts)
        EXPECT_EQ(ToText(FromText(text)).toStdString(), text.toStdString());
}

TEST(TextFormat, ReportsTheLineAndAddsNothing)
{
    const std::pair<QByteArray, std::string> cases[] = {{"1 2\n# c\n3 4x\n", "line 3: \"4x\""},
                                                        {"x 2 3\n1 2 3\n", "line 1: \"x\""},
                                                        {"1\n2\noops\n3\n", "line 3"},
                                                        {"a\tb\n1 2\n\nc\td\n1\n", "line 5: expected 2"},
                                                        {"# Width: wide\n1 2\n", "line 1"},
                                                        {"1 1e60\n", "too large"},
                                                        {"Hello\n", "no numbers"},
                                                        {"", "no numbers"}};
    for (const auto& [text, message] : cases) {
        const IH<TZRDataSet> target = TZRDataSet::Create();
        EXPECT_THAT(ReadFieldsFromText(text, *target, "scan.txt").Error().toStdString(), HasSubstr(message));
        EXPECT_TRUE(target->ListFields().empty());
    }
}

} // namespace
} // namespace zr
