/*
 * Tests the binary VRX format and the text format from end to end, mostly by writing a data set,
 * reading it back and comparing bytes, texts or values. Small helpers turn text into a data set
 * and back, and the number tests go below them to the parsing functions, whose results are
 * compared bit for bit with the standard library's conversion. Failures get as much attention as
 * successes: a load that is damaged, stopped, short of memory or at fault in its text must give a
 * telling message and leave the target data set empty. Progress callbacks and the block size limit
 * act through state outside the calls under test, so scopes and restored values matter here.
 */
#include "platform/data/data_set.h"
#include "platform/data/matrix_data.h"
#include "platform/data/property.h"
#include "platform/data/table_data.h"
#include "platform/data/text_blocks.h"
#include "platform/data/text_format.h"
#include "platform/data/text_syntax.h"
#include "platform/data/vrx_format.h"
#include "platform/system/memory_block.h"
#include "platform/system/progress.h"
#include "platform/system/safe_file.h"
#include "tests/support/fixtures.h"
#include "tests/support/printers.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <numeric>
#include <random>
#include <string>

namespace zr {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A failed reading is reported but does not end the test, so the data set returned may be empty; a
// caller that goes on to use a field relies on the reading having worked.
IH<TZRDataSet> FromText(const QByteArray& text)
{
    IH<TZRDataSet> dataSet = TZRDataSet::Create();
    const TStatus status = ReadFieldsFromText(text, *dataSet, "scan.txt");
    EXPECT_TRUE(status) << status.Error().toStdString();
    return dataSet;
}

// Fields go out in the order of their age, not of the listing by type, so a text with several
// fields can come back in the order in which it was read.
QByteArray ToText(IZRDataSet* dataSet)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(WriteFieldsAsText(dataSet->ListFieldsByAge(), buffer));
    return buffer.data();
}

// Gathers the awkward cases in one small set: a NaN sample, a type name outside ASCII, a table
// without rows, two fields named "b" of different types, a property that no code knows and one
// without bytes.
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
    // Encoding again and comparing the bytes covers every stored property and their order at once;
    // the checks after it show that the fields can also be used.
    EXPECT_EQ(EncodeVrx(*loaded), bytes);
    EXPECT_TRUE(std::isnan(TPZRMatrixData(loaded->FindField("Topography", "a"))->GetValue(1, 1)));
    EXPECT_EQ(loaded->FindFieldByName("b")->GetTypeName(), "Кривая");
    EXPECT_THAT(loaded->FindField("Topography", "b")->Properties().GetPropertyNames(), ElementsAre("Unknown", "Empty"));

    // The second load meets a data set in use: its three fields join the three already there, and
    // the data set's own "Protocol" wins over the one in the file.
    TZRPropertyStr(&loaded->Properties(), "Protocol").Set("own");
    ASSERT_TRUE(DecodeVrx(bytes, *loaded, "x"));
    EXPECT_EQ(loaded->ListFields().size(), 6u);
    EXPECT_EQ(TZRPropertyStr(&loaded->Properties(), "Protocol").Get(), "own");
}

TEST(VrxFormat, AnyCutOrFlippedBitLoadsNothing)
{
    const QByteArray bytes = EncodeVrx(*MixedDataSet());
    const IH<TZRDataSet> target = TZRDataSet::Create();
    // Each round tries one flipped bit in the byte `at`, and the file cut to its first `at` bytes,
    // from nothing at all to one byte short.
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        QByteArray flipped = bytes;
        flipped[at] ^= 0x10;
        EXPECT_FALSE(DecodeVrx(flipped, *target, "x")) << at;
        EXPECT_FALSE(DecodeVrx(bytes.first(at), *target, "x")) << at;
    }
    // All the rounds shared this target, so a field or property left behind by a single one of
    // them would show here.
    EXPECT_TRUE(target->ListFields().empty());
    EXPECT_TRUE(target->Properties().GetPropertyNames().isEmpty());
}

TEST(VrxFormat, LoadsALargeFileTellingHowFarAndStopsWhenAsked)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("large.vrx");
    const IH<TZRDataSet> stored = TZRDataSet::Create();
    // 1024 x 1024 samples of 8 bytes make 8 MiB, enough for the loading to report its progress
    // more than once.
    TPZRMatrixData(TPMatrixDataBase::CreateZRMatrixData(stored, "Topography", "a", 1024, 1024, dt8r))
        ->SetValue(1023, 1023, 5);
    ASSERT_TRUE(SaveVrxFile(path, *stored));

    std::vector<double> percents;
    const IH<TZRDataSet> loaded = TZRDataSet::Create();
    {
        // The callback answers whether to stop. The comma operator notes the percentage and then
        // gives false, so the load goes on.
        const TProgressScope progress([&](double percent) { return percents.push_back(percent), false; });
        ASSERT_TRUE(LoadVrxFile(path, *loaded));
    }
    EXPECT_EQ(EncodeVrx(*loaded), EncodeVrx(*stored));
    ASSERT_GT(percents.size(), 1u);
    EXPECT_TRUE(std::ranges::is_sorted(percents));
    EXPECT_EQ(percents.back(), 100);

    // Shared by the stopped load and the cut file below, so the last check of the test speaks for
    // both.
    const IH<TZRDataSet> target = TZRDataSet::Create();
    {
        // A report of 0 lets the load go on, and the first one above it stops the load with the
        // file only partly read.
        const TProgressScope stopping([](double percent) { return percent > 0; });
        EXPECT_THAT(LoadVrxFile(path, *target).Error().toStdString(), HasSubstr(StoppedReason));
    }
    QFile cut(path);
    // One byte less is enough: the file must be refused as a whole, not loaded as far as it goes.
    ASSERT_TRUE(cut.resize(cut.size() - 1));
    EXPECT_THAT(LoadVrxFile(path, *target).Error().toStdString(), HasSubstr("damaged or cut short"));
    EXPECT_TRUE(target->ListFields().empty());
}

// The order of age is the order in which a load adds fields, which shows the numbering as it was
// given out.
QStringList NamesByAge(const IZRDataSet& dataSet)
{
    QStringList names;
    for (const IZRDataField* field : dataSet.ListFieldsByAge())
        names.append(field->GetName());
    return names;
}

// Fields of a name in use are numbered from the lowest free number, past the names of other types and those
// retired, however many there are.
TEST(VrxFormat, GivesEachOfManyFieldsOfOneNameANameOfItsOwn)
{
    // The file repeats this one field, so each of its fields asks for the name "Height". Here that
    // name is in use, (2) is retired and (3) belongs to a field of another type, so the three get
    // (4), (5) and (6).
    const IH<IZRDataField> height = test::MakeMatrix({.Nx = 2, .Ny = 2, .Name = "Height"});
    const IH<TZRDataSet> dataSet = TZRDataSet::Create();
    dataSet->AddField("Height", "Height", {});
    dataSet->AddField("Phase", "Height (3)", {});
    dataSet->RetireFieldName("Height (2)");
    ASSERT_TRUE(DecodeVrx(test::RepeatedFieldFile(*height, 3), *dataSet, "x"));
    EXPECT_EQ(NamesByAge(*dataSet), QStringList({"Height", "Height (3)", "Height (4)", "Height (5)", "Height (6)"}));

    // A name that goes is given out again; one that is retired is not.
    dataSet->RemoveField(dataSet->FindField("Height", "Height (4)"));
    // Renaming frees (5), as the removal before it freed (4).
    dataSet->FindField("Height", "Height (5)")->SetName("Other");
    // The retired names are kept in this property of the data set; without it (2) is free again.
    dataSet->Properties().DeleteProperty("RetiredFieldNames");
    ASSERT_TRUE(DecodeVrx(test::RepeatedFieldFile(*height, 3), *dataSet, "x"));
    // Four fields are left from before: "Height", "Height (3)", "Other" and "Height (6)". The new
    // ones follow them and fill the gaps 2, 4 and 5, passing over 3, which is still in use.
    EXPECT_EQ(NamesByAge(*dataSet).sliced(4), QStringList({"Height (2)", "Height (4)", "Height (5)"}));

    // Trying the numbers from 2 upwards anew for each field would take some 200 million lookups at
    // this count, so a numbering that slow makes itself felt here.
    constexpr int many = 20000;
    const IH<TZRDataSet> loaded = TZRDataSet::Create();
    ASSERT_TRUE(DecodeVrx(test::RepeatedFieldFile(*height, many), *loaded, "x"));
    const QStringList names = NamesByAge(*loaded);
    ASSERT_EQ(names.size(), many);
    EXPECT_EQ(names[1], "Height (2)");
    EXPECT_EQ(names.last(), QString("Height (%1)").arg(many));
    // The first field has no number and the second is (2), so number 777 stands at index 776.
    EXPECT_EQ(loaded->FindField("Height", "Height (777)"), loaded->ListFieldsByAge()[776]);
    EXPECT_EQ(loaded->GetFieldCount("Height"), many);
    // The names in this file already differ, so loading it into an empty data set must not number
    // them again.
    const IH<TZRDataSet> again = TZRDataSet::Create();
    ASSERT_TRUE(DecodeVrx(EncodeVrx(*loaded), *again, "x"));
    EXPECT_EQ(NamesByAge(*again), names);

    // Adding them can be stopped too, and leaves nothing.
    const IH<TZRDataSet> stopped = TZRDataSet::Create();
    const TProgressScope stopping([](double percent) { return percent > 90; });
    EXPECT_THAT(DecodeVrx(test::RepeatedFieldFile(*height, 1000), *stopped, "x").Error().toStdString(),
                HasSubstr(StoppedReason));
    EXPECT_TRUE(stopped->ListFields().empty());
}

// The checksums are right, so these reach the parser. They also pin the layout.
TEST(VrxFormat, ReadsHandWrittenFiles)
{
    // `fromHex` skips characters that are not hex digits, so the blanks may set the groups apart.
    // An empty error text means that the file was read.
    const auto error = [](const char* hex) {
        return DecodeVrx(QByteArray::fromHex(hex), *TZRDataSet::Create(), "x").Error().toStdString();
    };
    EXPECT_EQ(error("895652580d0a1a0a 01000000 00000000 00000000 79edc919"), "");
    EXPECT_THAT(error("895652580d0a1a0a 02000000 00000000 00000000 893f576e"), HasSubstr("newer version"));
    EXPECT_THAT(error("895652580d0a1a0a 01000000 ffffffff ffffffffffffffff db8e5628"), HasSubstr("do not add up"));
}

TEST(TextFormat, ReadsAMatrixAsOtherProgramsWriteIt)
{
    // One text with many habits at once: CRLF line ends, decimal commas, a micro sign as a single
    // byte outside UTF-8, a unit written against its number, blanks and tabs mixed, an empty line
    // between the rows and no line end after the last.
    const IH<TZRDataSet> dataSet =
        FromText("# Channel: Height\r\n# any remark\r\n# Width: 1,5 \xB5m\r\n# Height: 8um\r\n"
                 "# Value units: m\r\n1e-9  2,5e-9\t+3e-9\r\n\r\n-4e-9 0 0");
    // The text gives no name of its own, so the field takes the channel for both its type and its
    // name.
    const TPZRMatrixData matrix = dataSet->FindField("Height", "Height");
    ASSERT_TRUE(matrix);
    EXPECT_EQ(matrix->GetMatrixDataType(), dt8r);
    // Metres are stored as nanometres, so 1e-9 reads as 1.
    EXPECT_THAT(matrix->ReadValues(), testing::Pointwise(testing::DoubleEq(), {1.0, 2.5, 3.0, -4.0, 0.0, 0.0}));
    // The comments give the size of the whole matrix and the axis keeps the step: 1.5 µm over 3
    // columns is 0.5, and 8 µm over 2 rows is 4.
    EXPECT_EQ(matrix->GetXAxis().Scale, 0.5);
    EXPECT_EQ(matrix->GetYAxis().Scale, 4);
    EXPECT_EQ(FixedText(matrix->GetXAxis().Unit), "µm");
    EXPECT_EQ(FixedText(matrix->GetZAxis().Unit), "nm");
}

TEST(TextFormat, TellsTablesFromMatrices)
{
    // Pairs a text with the columns of the table it should become, 0 standing for a matrix. Bare
    // numbers make a table up to 8 columns and a matrix at 9; a comment with value units makes a
    // matrix of even 2. A byte order mark before the headings is skipped, headings may be parted
    // by a blank after the unit, and the information after the last table is no data.
    const std::pair<QByteArray, int> tableColumns[] = {
        {"1 2 3 4 5 6 7 8\n", 8},       {"1 2 3 4 5 6 7 8 9\n", 0},
        {"# Value units: V\n1 2\n", 0}, {"\xEF\xBB\xBFZ, nm\n1\n", 1},
        {"Z, nm Force, nN\n1 2\n", 2},  {"a\tb\n1 2\n\nInformation for S1:\nRadius, nm: 10", 2}};
    for (const auto& [text, columns] : tableColumns) {
        const IH<TZRDataSet> dataSet = FromText(text);
        ASSERT_EQ(dataSet->ListFields().size(), 1u) << text.constData();
        // A wrapper on a field that is not a table has no columns, so the same check tells
        // matrices as well.
        EXPECT_EQ(TPTableData(dataSet->FieldAt(0, 0)).GetNumColumns(), columns) << text.constData();
    }
}

TEST(TextFormat, WritesBackWhatItRead)
{
    // Texts that must come back letter for letter. The heading "A, b," has commas of its own, the
    // second text is a table without headings, and the third holds three fields, one of them a
    // table without rows. Table cells are float32, so 0.1 has to be written from the float's
    // shortest form and not as 0.10000000149011612; 16777216 is 2^24, up to which a float holds
    // every integer.
    const QByteArray texts[] = {
        "Z, nm\tPhase, °\tA, b,\tN\n0.1\t-1e-20\tnan\t16777216\n", "# Columns: 2\n1\t2\n3\t4\n",
        "# Channel: Topography\n# Name: Levelled\n# Width: 10 µm\n# Height: 0.7 µm\n# X offset: -2.5 µm\n# Value "
        "units:\n"
        "0.1\t0.30000000000000004\tinf\n\n# Channel: Curve\nZ, nm\n\n# Channel: Curve\n# Name: Back\nZ, nm\n1\n"};
    for (const QByteArray& text : texts)
        EXPECT_EQ(ToText(FromText(text)).toStdString(), text.toStdString());
}

// A value keeps the digits it was given: a change of unit by a power of ten moves the decimal
// exponent, and the number is converted once, correctly rounded.
TEST(TextFormat, ReadsNumbersExactlyInAnyUnit)
{
    struct TCase {
        const char* Word;
        // The power of ten that the change of unit adds to the exponent: 9 from metres to
        // nanometres, -1 from ångströms.
        int Shift;
        double Value;
    };
    // Multiplying a converted double by 1e9 would round a second time and could miss the last bit
    // of 13.696. With the exponent moved first, 1.3696e-08 is converted as 1.3696e1. Digits beyond
    // a double's precision and exponents near its limits are among the cases.
    const TCase cases[] = {{"1.3696e-08", 9, 13.696},
                           {"1,3696E-8", 9, 13.696},
                           {"+30.38646e-06", 9, 30386.46},
                           {"-0.5", 9, -5e8},
                           {"12.5", -1, 1.25},
                           {"0.30000000000000004", 0, 0.30000000000000004},
                           {"123456789012345678", 0, 123456789012345678.0},
                           {"1e-300", 9, 1e-291},
                           {"2.5e+3", 0, 2500},
                           {"7", 0, 7},
                           {"7", 9, 7e9},
                           {"-42", 0, -42},
                           {"999999999999999", 0, 999999999999999.0},
                           {"98765432109876543210", 0, 98765432109876543210.0},
                           {"5.", 0, 5},
                           {".5", 0, 0.5}};
    for (const auto& [word, shift, value] : cases)
        EXPECT_EQ(text_syntax::ParseCell(word, shift), value) << word;
    // NaN equals nothing, itself included, so it cannot stand in the list above.
    EXPECT_TRUE(std::isnan(*text_syntax::ParseCell("nan", 9)));
    EXPECT_EQ(text_syntax::ParseCell("-inf", 9), -INFINITY);
    // -0 compares equal to 0; only the sign bit tells whether the minus was kept.
    EXPECT_TRUE(std::signbit(*text_syntax::ParseCell("-0")));
    // The last word's exponent is the largest 64-bit signed integer, so adding the shift of 9 to
    // it would overflow; it has to be refused before that.
    for (const char* bad : {"", "-", ".", "1e", "1e+", "e5", "1.2.3", "--1", "+-1", "1,2,3", "1e400", "0x10", "12a",
                            "1e9223372036854775807"})
        EXPECT_FALSE(text_syntax::ParseCell(bad, 9)) << bad;

    // The second comment on units begins a second matrix. Its values are in ångströms, so 12.5
    // becomes 1.25 nm, while those of the first are in metres.
    const IH<TZRDataSet> dataSet = FromText("# Value units: m\n1.3696e-08\t2,5e-9\n# Value units: \xC3\x85\n12.5 3\n");
    EXPECT_THAT(TPZRMatrixData(dataSet->FieldAt(0, 0))->ReadValues(), ElementsAre(13.696, 2.5));
    EXPECT_THAT(TPZRMatrixData(dataSet->FieldAt(0, 1))->ReadValues(), ElementsAre(1.25, 0.3));
}

// The quick reading of short numbers (digits, a point, an exponent) gives the same double as a
// correctly rounded conversion of the same decimal, bit for bit, in every unit; what it cannot read
// exactly it leaves to the careful reading.
TEST(TextFormat, ReadsFullPrecisionExactlyInEveryUnit)
{
    // The decimal of `word` with its exponent moved by `shift`, read by the standard's correctly rounded conversion.
    const auto reference = [](std::string word, int shift) {
        // `from_chars` knows only the point as a decimal mark.
        std::ranges::replace(word, ',', '.');
        const std::size_t mark = std::min(word.find_first_of("eE"), word.size());
        const int exponent = mark < word.size() ? std::stoi(word.substr(mark + 1)) : 0;
        // The shift is added to the exponent in the text, so the decimal stays exact and the
        // conversion below is the only rounding: "1.5e-9" with 9 becomes "1.5e0".
        const std::string normal = word.substr(0, mark) + "e" + std::to_string(exponent + shift);
        // `from_chars` leaves this alone when the number is out of range, so a decimal too small
        // for a double, such as 5e-324 moved by -1, gives 0.
        double value = 0;
        std::from_chars(normal.data(), normal.data() + normal.size(), value);
        return value;
    };
    // From 2^53 = 9007199254740992 on, doubles are 2 apart, so a number ending in 993 lies midway
    // between those ending in 992 and 994. A tie goes to the even one, 992, but a digit far to the
    // right, as in 993.0000001, must turn it to 994. A reader that drops late digits fails on
    // these.
    std::vector<std::string> words = {// Halfway between two doubles, and just either side of it.
                                      "9007199254740993", "9007199254740995", "9007199254740993.0000001",
                                      "9007199254740992.9999999", "-4503599627370496.5", "4503599627370497.5e-9",
                                      "1.7976931348623157e-09", "0.00000000000000000001234567890123456",
                                      "-0,1234567890123456789", "1234567890123456789e-27", "9999999999999999999e27",
                                      "5e-324", "0.0000000e5", "-0e-9",
                                      // Zeros that lead, which add no digit.
                                      "0.00010019795609359286", "-000.000123456789012345678", "00012345678901234567.8"};
    // A fixed seed gives the same words in every run, so a failure can be repeated.
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        // The powers of two run from -100 to 99, which spreads the values over some sixty decimal
        // orders.
        const double value = std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random), i % 200 - 100);
        char text[40];
        words.emplace_back(text, std::to_chars(text, text + sizeof text, value).ptr);
        // 18 digits after the point make 19 in all, more than the 17 that settle a double, so
        // these words call for a correct rounding of digits that a double cannot hold.
        words.emplace_back(text, std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 18).ptr);
    }
    for (const std::string& word : words) {
        for (const int shift : {0, 9, -1, 10, -7}) {
            const std::optional<double> read = text_syntax::ParseCell(word, shift);
            ASSERT_TRUE(read) << word;
            // Comparing bits tells -0 from 0, which a comparison of values would not.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(reference(word, shift)))
                << word << " with " << shift;
        }
    }
    // The same words in one row, between blanks and tabs, each read from the row itself.
    std::string row;
    // Blanks and tabs take turns, so that both of them end numbers of every kind.
    for (std::size_t i = 0; i < words.size(); ++i)
        row += (i == 0 ? "" : i % 2 != 0 ? " " : "\t") + words[i];
    for (const int shift : {0, 9, -7}) {
        std::vector<double> cells(words.size());
        text_syntax::ReadRow({row, 1}, cells, shift);
        for (std::size_t i = 0; i < words.size(); ++i)
            EXPECT_EQ(std::bit_cast<std::uint64_t>(cells[i]), std::bit_cast<std::uint64_t>(reference(words[i], shift)))
                << words[i] << " with " << shift;
    }
}

TEST(TextFormat, ReadsShortFormsQuicklyAndExactly)
{
    struct TCase {
        std::string Word;
        int Shift;
        /// The same decimal, spelt for a correctly rounded conversion.
        std::string Decimal;
    };
    std::vector<TCase> cases;
    // Each mantissa beside the same number as an integer with a power of ten, so that the expected
    // decimal can be put together by adding exponents alone.
    const char* const mantissas[][2] = {{"2.9835", "29835e-4"},
                                        {"-1.3696", "-13696e-4"},
                                        {"7", "7e0"},
                                        {"0,000123", "123e-6"},
                                        {"123456789.012345", "123456789012345e-6"},
                                        {"-0.1", "-1e-1"},
                                        {"9.99999999999999", "999999999999999e-14"},
                                        {"5.", "5e0"},
                                        {".25", "25e-2"}};
    for (const auto& [mantissa, decimal] : mantissas) {
        for (const char* exponent : {"", "e-05", "E+3", "e22", "e-22", "e-8", "e0", "E-07", "e+05"}) {
            for (const int shift : {0, 9, -1, 10, -7}) {
                const std::string_view written(exponent);
                // Leaves out the "e" or "E"; `stoi` takes the sign and leading zeros as they are.
                // A word without an exponent counts as power 0.
                const int power = written.empty() ? 0 : std::stoi(std::string(written.substr(1)));
                const std::string_view digits(decimal);
                const std::size_t mark = digits.find('e');
                const int own = std::stoi(std::string(digits.substr(mark + 1)));
                // For "2.9835" with "e-05" and a shift of 9 the exponents -4, -5 and 9 add up to
                // 0, so the decimal is "29835e0".
                cases.push_back({std::string(mantissa) + exponent, shift,
                                 std::string(digits.substr(0, mark)) + "e" + std::to_string(own + power + shift)});
            }
        }
    }
    // Counts the words that the quick reading takes, for the check after the loops.
    int quick = 0;
    for (const auto& [word, shift, decimal] : cases) {
        double expected = 0;
        std::from_chars(decimal.data(), decimal.data() + decimal.size(), expected);
        double value = 0;
        const char* const end = word.data() + word.size();
        // Only a result at the very end of the word counts as read. Where the quick reading
        // declines, nothing is asked of `value`.
        if (text_syntax::QuickNumber(word.data(), end, shift, value) == end) {
            ++quick;
            EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected))
                << word << " with " << shift;
        }
        // The full reading must be right for every word, whether the quick one took it or not.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*text_syntax::ParseCell(word, shift)),
                  std::bit_cast<std::uint64_t>(expected))
            << word << " with " << shift;
        // Inside a row, where the bytes after the number can be read too, it ends at the blank, with the same bits.
        for (const char* next : {"\t12345", " 1.5e-05\t7"}) {
            const std::string row = word + next;
            double inRow = 0;
            // This variant may look at bytes beyond the number. It still has to stop at the blank
            // or tab, and must not take digits of the next number for its own.
            const char* const after = text_syntax::QuickNumber<true>(row.data(), row.data() + row.size(), shift, inRow);
            if (after) {
                EXPECT_EQ(after, row.data() + word.size()) << word << " with " << shift;
                EXPECT_EQ(std::bit_cast<std::uint64_t>(inRow), std::bit_cast<std::uint64_t>(expected))
                    << word << " with " << shift;
            }
            // Both variants must accept the same words: what follows a number may not decide
            // whether it is read quickly.
            EXPECT_EQ(after != nullptr, text_syntax::QuickNumber(word.data(), end, shift, value) == end) << word;
        }
    }
    // In rows, where each number's exponent is compared with the one before it, every number keeps its own: the
    // cases as they come, by mantissa, where the exponent changes from one number to the next, and sorted by their
    // exponent, where the same one follows itself, numbers with none among them.
    for (const int shift : {0, 9, -7}) {
        // Pointers into `cases`, which must not grow while they are in use.
        std::vector<const TCase*> inRow;
        for (const TCase& each : cases) {
            if (each.Shift == shift)
                inRow.push_back(&each);
        }
        for (const bool byExponent : {false, true}) {
            if (byExponent) {
                // Sorts by the text of the exponent, which puts the words without one first, as
                // theirs is empty. The `min` is needed because `substr` throws for a start beyond
                // the end, which `npos` would be.
                std::ranges::stable_sort(inRow, {}, [](const TCase* each) {
                    return each->Word.substr(std::min(each->Word.find_first_of("eE"), each->Word.size()));
                });
            }
            std::string row;
            for (const TCase* each : inRow)
                row += (row.empty() ? "" : row.size() % 2 != 0 ? " " : "\t") + each->Word;
            std::vector<double> cells(inRow.size());
            text_syntax::ReadRow({row, 1}, cells, shift);
            for (std::size_t i = 0; i < inRow.size(); ++i) {
                double expected = 0;
                std::from_chars(inRow[i]->Decimal.data(), inRow[i]->Decimal.data() + inRow[i]->Decimal.size(),
                                expected);
                EXPECT_EQ(std::bit_cast<std::uint64_t>(cells[i]), std::bit_cast<std::uint64_t>(expected))
                    << inRow[i]->Word << " with " << shift;
            }
        }
    }
    // The forms the program writes, in nm and in m, all take the quick way.
    EXPECT_GT(quick, std::ssize(cases) / 2);
    for (const char* written : {"2.9835e-05", "-1.3696e-08", "29835", "0.5", "-6.359375"}) {
        double value = 0;
        const char* const end = written + std::strlen(written);
        EXPECT_EQ(text_syntax::QuickNumber(written, end, 9, value), end) << written;
    }
    // Too many digits to be exact, an exponent beyond one exact step, or a word that goes on past its digits:
    // the careful reading's work, also where the bytes after them can be read.
    for (const std::string careful : {"1.2345678901234567e-09", "1e23", "1e-23", "1e00005", "1.2345x", "1e-05x",
                                      "1.23456789012345678", "2.9835e-0x5"}) {
        for (const std::string& text : {careful, careful + "\t1234"}) {
            double value = 0;
            const char* const end = text.data() + text.size();
            EXPECT_EQ(text_syntax::QuickNumber(text.data(), end, 0, value), nullptr) << text;
        }
    }
}

// Each value in the fewest digits that give its sample back, whatever the sample type.
TEST(TextFormat, WritesTheFewestDigitsThatReadBack)
{
    const IH<TZRDataSet> dataSet = TZRDataSet::Create();
    // Adds a matrix of one row with a column for each sample. The samples are stored raw, before
    // the scale, so the text should show their product with it.
    const auto add = [&](TDataType type, float scale, std::vector<double> raw) {
        const auto nx = static_cast<std::uint16_t>(raw.size());
        TPZRMatrixData matrix = TPMatrixDataBase::CreateZRMatrixData(
            dataSet, "Topography", "m",
            {nx, 1, MakeAxisInfo("X", "nm"), MakeAxisInfo("Y", "nm"), MakeAxisInfo("Z", "nm", scale), type});
        matrix->WriteRawRow(0, raw);
    };
    // The scales work out as -407 / 64 = -6.359375, 2000000001 * 0.25 = 500000000.25 and, for the
    // float nearest to 0.1, half of it as 0.05. The integer products need all their digits, while
    // a float is written with no more than tell it from its neighbours.
    add(dt8r, 1, {13.696, 0.1 + 0.2, -1e-300});
    add(dt4r, 1, {13.696, 0.1, 16777216});
    add(dt2s, 1.0F / 64, {-407, 1587, 0});
    add(dt4s, 0.25F, {-7, 2000000001});
    add(dt4r, 0.5F, {0.1, 3});
    QStringList rows = QString::fromUtf8(ToText(dataSet)).split('\n');
    // Leaves the rows of values, one for each matrix, in the order in which they were added.
    rows.removeIf([](const QString& row) { return row.startsWith('#') || row.isEmpty(); });
    EXPECT_THAT(rows, ElementsAre("13.696\t0.30000000000000004\t-1e-300", "13.696\t0.1\t16777216",
                                  "-6.359375\t24.796875\t0", "-1.75\t500000000.25", "0.05\t1.5"));
}

// An integer sample's text reads back as its value, not merely as a text that rounds to the same sample.
TEST(TextFormat, GivesBackTheValueOfEveryIntegerSample)
{
    for (const TDataType type : {dt1s, dt1us, dt2s, dt2us}) {
        const IH<TZRDataSet> dataSet = TZRDataSet::Create();
        // Neither 0.01 nor 3.7 has an exact binary form, so the values are not short decimals by
        // nature and a careless shortening would change some of them.
        TSPMAxisInfo z = MakeAxisInfo("Z", "nm", 0.01F);
        z.StartPoint = 3.7F;
        TPZRMatrixData matrix = TPMatrixDataBase::CreateZRMatrixData(
            dataSet, "Topography", "m", {256, 256, MakeAxisInfo("X", "nm"), MakeAxisInfo("Y", "nm"), z, type});
        // Every sample that the type holds.
        const auto [lowest, count] = VisitSampleType(type, []<class T>(T) {
            return std::pair<double, double>(std::numeric_limits<T>::lowest(), double{std::numeric_limits<T>::max()}
                                                                                   - std::numeric_limits<T>::lowest()
                                                                                   + 1);
        });
        std::vector<double> raw(256);
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x)
                raw[x] = lowest + std::fmod(y * 256 + x, count);
            matrix->WriteRawRow(y, raw);
        }
        const IH<TZRDataSet> loaded = FromText(ToText(dataSet));
        // Compares the doubles exactly; a tolerance would hide the very difference that this test
        // is about.
        EXPECT_EQ(TPZRMatrixData(loaded->FieldAt(0, 0))->ReadValues(), matrix->ReadValues()) << int{type};
    }
}

TEST(TextFormat, TellsHowFarItIsAndStopsWhenAsked)
{
    const QTemporaryDir folder;
    QStringList rows;
    // Nine numbers in a row make this a matrix without any comment to say so.
    for (int row = 0; row < 1000; ++row)
        rows.append(QString("%1 %2 3 4 5 6 7 8 9").arg(row).arg(-row));
    ASSERT_TRUE(WriteTextFile(folder.filePath("m.txt"), rows));

    std::vector<double> percents;
    {
        // Gives false after noting the percentage, so the load goes on.
        const TProgressScope progress([&](double percent) { return percents.push_back(percent), false; });
        ASSERT_TRUE(LoadTextFile(folder.filePath("m.txt"), *TZRDataSet::Create()));
    }
    ASSERT_GT(percents.size(), 10u);
    EXPECT_TRUE(std::ranges::is_sorted(percents));
    // The first report has to come early and the last one near the end, so that the progress
    // covers the whole load and not just a part of it.
    EXPECT_LE(percents.front(), 20);
    EXPECT_GT(percents.back(), 90);
    EXPECT_LE(percents.back(), 100);

    const IH<TZRDataSet> target = TZRDataSet::Create();
    // Stops about halfway, when rows have been dealt with already; even so nothing may reach the
    // target.
    const TProgressScope stopping([](double percent) { return percent > 50; });
    EXPECT_THAT(LoadTextFile(folder.filePath("m.txt"), *target).Error().toStdString(), HasSubstr(StoppedReason));
    EXPECT_TRUE(target->ListFields().empty());
}

// Each number is rounded once, into the type that stores it, whatever its unit and length.
TEST(TextFormat, ReadsEachNumberIntoItsStoredTypeOnce)
{
    // Through a double this lands on 1 + 2^-24, the midpoint of two floats, and then on 1.
    const IH<TZRDataSet> table = FromText("A\tB\n1.0000000596046448\t0.1\n");
    // 1 + 2^-24 is 1.000000059604644775..., so the decimal lies a little above the midpoint and
    // one rounding goes up to the next float.
    EXPECT_THAT(TPTableData(table->FieldAt(0, 0)).ReadColumn(0),
                ElementsAre(static_cast<double>(std::nextafter(1.0F, 2.0F))));
    // A cell holds the float nearest to 0.1, which as a double is not 0.1 itself.
    EXPECT_THAT(TPTableData(table->FieldAt(0, 0)).ReadColumn(1), ElementsAre(static_cast<double>(0.1F)));

    // Too small for a double reads as the nearest it has; longer than 64 characters reads in any unit.
    const QByteArray longOne = "1." + QByteArray(70, '0') + "e-9";
    // The change from ångströms to nanometres makes the first number 4.9e-325, less than half of
    // the smallest double, so it becomes 0 and not an error. The long one is 1 followed by 70
    // zeros after the point, and in metres comes to exactly 1 nm.
    const IH<TZRDataSet> matrices =
        FromText("# Value units: \xC3\x85\n4.9e-324 -4.9e-324 1e-400\n# Value units: m\n" + longOne + " 1,5e-9\n");
    EXPECT_THAT(TPZRMatrixData(matrices->FieldAt(0, 0))->ReadValues(), ElementsAre(0.0, -0.0, 0.0));
    EXPECT_THAT(TPZRMatrixData(matrices->FieldAt(0, 1))->ReadValues(), ElementsAre(1.0, 1.5));

    // A scale near the float's limit, and an offset in another unit, come back as written.
    const IH<TZRDataSet> dataSet = TZRDataSet::Create();
    // The matrix is 4 columns wide, so its width is 4e38 in size, beyond the float's limit of
    // about 3.4e38. The reading can give the step back only if it divides before it rounds to a
    // float. The step's sign has to survive too.
    TPZRMatrixData matrix = TPMatrixDataBase::CreateZRMatrixData(
        dataSet, "Topography", "Topography",
        {4, 1, MakeAxisInfo("X", "nm", -1e38), MakeAxisInfo("Y", "nm"), MakeAxisInfo("Z", "nm"), dt8r});
    const IH<TZRDataSet> back = FromText(ToText(dataSet));
    ASSERT_TRUE(TPZRMatrixData(back->FieldAt(0, 0)));
    EXPECT_EQ(TPZRMatrixData(back->FieldAt(0, 0))->GetXAxis().Scale, -1e38F);
    const IH<TZRDataSet> offset = FromText("# Width: 2 nm\n# X offset: -1.5 \xC2\xB5m\n1 2\n");
    // Offsets are stored in the axis unit, here the nm of the width, so -1.5 µm becomes -1500.
    EXPECT_EQ(TPZRMatrixData(offset->FieldAt(0, 0))->GetXAxis().StartPoint, -1500);
    // A bare offset is in the unit that the width is written in.
    const IH<TZRDataSet> bare = FromText("# Width: 20 \xC3\x85\n# X offset: -5\n# Y offset: 7\n1 2\n");
    // -5 Å is -0.5 nm. The Y offset has no height to take a unit from, so it counts as nm and
    // stays 7.
    EXPECT_EQ(TPZRMatrixData(bare->FieldAt(0, 0))->GetXAxis().StartPoint, -0.5F);
    EXPECT_EQ(TPZRMatrixData(bare->FieldAt(0, 0))->GetYAxis().StartPoint, 7);
}

TEST(TextFormat, ReportsTheLineAndAddsNothing)
{
    // Each text with a part of the message it must give. Range depends on where a number is
    // stored: 1e60 fits a double but not the float32 cell of a table, 1e300 in metres passes the
    // double's limit once it is in nm, and an offset of 3e38 µm passes the float's. The texts with
    // a null byte state their length, because a `QByteArray` made from the literal alone would end
    // at that byte.
    const std::pair<QByteArray, std::string> cases[] = {
        {"1 2\n# c\n3 4x\n", "line 3, column 2: \"4x\" is not a number"},
        {"x 2 3\n1 2 3\n", "line 1, column 1: \"x\""},
        {"1\n2\noops\n3\n", "line 3"},
        {"a\tb\n1 2\n\nc\td\n1\n", "line 5: expected 2"},
        {"# Width: wide\n1 2\n", "line 1"},
        {"1 1e60\n", "line 1, column 2: \"1e60\" is out of range"},
        {"# Value units: m\n1 2\n3 4e\n", "line 3, column 2: \"4e\""},
        {"# Value units: m\n1 1e300\n", "column 2: \"1e300\" is out of range"},
        {"1 2\n3 4 5\n", "line 2: expected 2 values, found 3"},
        // Where the comments declare a matrix, every row is data.
        {"# Width: 3 nm\nN/A N/A N/A\n1 2 3\n", "line 2, column 1: \"N/A\""},
        {"# Value units: nm\n1 1.#QNAN 3\n", "line 2, column 2: \"1.#QNAN\""},
        // Quantities are checked in the unit that stores them.
        {"# Width: 3 nm\n# X offset: 3e38 \xC2\xB5m\n1 2 3\n", "line 2: \"3e38 µm\" is out of range"},
        {"# Width: 1e-50 nm\n1 2\n", "line 1: \"1e-50 nm\" is out of range"},
        {"# Height: 1e-400 nm\n1 2\n", "line 1: \"1e-400 nm\" is out of range"},
        {"# Width: 2 nm\n# X offset: 5 V\n1 2\n", "line 2: \"5 V\" is not a length in nm"},
        // A unit that would be cut or lose a character.
        {"# Width: 2 micrometres\n1 2\n",
         "line 1: the unit \"micrometres\" cannot be kept: it is longer than the 9 bytes"},
        {"# Value units: k\xCE\xA9\n1 2\n", "line 1: the unit \"kΩ\" cannot be kept"},
        {"R, k\xCE\xA9\tI, nA\n1 2\n", "line 1: the unit \"kΩ\" cannot be kept"},
        // Invisible characters are shown.
        {"1 2\x01\n", "line 1, column 2: \"2\\x01\""},
        {"1 2\xC2\xA0\n", "line 1, column 2: \"2\\xA0\""},
        // A long text is quoted in part, and says so.
        {"1 2 " + QByteArray(500, '9') + "x\n", "column 3: \"" + std::string(40, '9') + "…\" is not a number"},
        {"1 2 " + QByteArray(39, '9') + QByteArray("\xD0\xB6").repeated(101) + "\n",
         "\"" + std::string(39, '9') + "\xD0\xB6…\""},
        {"# Width: 3 " + QByteArray(500, 'q') + "\n1 2\n", "the unit \"" + std::string(40, 'q') + "…\" cannot be kept"},
        {"Hello\n", "no numbers"},
        {"", "no numbers"},
        // A null byte anywhere, even after a line at fault.
        {QByteArray("# Name: a\0b\n1 2\n", 16), "not a text file"},
        {QByteArray("1 2\n3 4\0\n", 9), "not a text file"},
        {QByteArray("1 2\n3\n5 \0\n", 10), "not a text file"}};
    for (const auto& [text, message] : cases) {
        // A new target for each text, so that one failure cannot hide behind another.
        const IH<TZRDataSet> target = TZRDataSet::Create();
        EXPECT_THAT(ReadFieldsFromText(text, *target, "scan.txt").Error().toStdString(), HasSubstr(message));
        EXPECT_TRUE(target->ListFields().empty());
    }
}

// A block that cannot be had fails the file that asked for it, with the bytes it asked for, and
// adds nothing; the reading after it, with memory to spare, goes as ever.
TEST(FileFormats, SayHowMuchMemoryAFileAskedFor)
{
    const IH<IZRDataField> matrix = test::MakeMatrix({.Nx = 16, .Ny = 16, .DataType = dt8r});
    // Encoded before the limit is set, so that only the reading runs into it.
    const QByteArray vrx = EncodeVrx(*matrix->GetDataSet());
    // Refuses larger blocks from here on and gives the former limit, which has to be put back
    // below.
    const std::size_t usual = SetLargestBlock(1000);
    QByteArray rows;
    for (int row = 0; row < 2; ++row)
        rows += QByteArray("1 ").repeated(63) + "1\n";
    // Each reading needs a block above 1000 bytes: 16 x 16 samples of 8 bytes are 2048, and 2 rows
    // of 64 are 1024. The table's 300 cells of 4 bytes come to 1200, but it grows as rows arrive,
    // so the size it asks for is left open.
    const std::pair<std::function<TStatus(IZRDataSet&)>, std::string> cases[] = {
        {[&](IZRDataSet& target) { return DecodeVrx(vrx, target, "scan.vrx"); },
         "Cannot read \"scan.vrx\": there is not enough memory for a block of 2048 bytes (2 KiB)."},
        {[&](IZRDataSet& target) { return ReadFieldsFromText("# Width: 64 nm\n" + rows, target, "scan.txt"); },
         "Cannot read \"scan.txt\": there is not enough memory for a block of 1024 bytes (1 KiB)."},
        {[&](IZRDataSet& target) {
             return ReadFieldsFromText("Z, nm\n" + QByteArray("1\n").repeated(300), target, "t.txt");
         },
         "Cannot read \"t.txt\": there is not enough memory for a block of"}};
    for (const auto& [read, message] : cases) {
        const IH<TZRDataSet> target = TZRDataSet::Create();
        EXPECT_THAT(read(*target).Error().toStdString(), HasSubstr(message));
        EXPECT_TRUE(target->ListFields().empty());
    }
    // The limit outlives this test, so it is restored before anything else loads. The checks above
    // are EXPECT and not ASSERT, which would leave the test before it got here.
    SetLargestBlock(usual);
    // The same texts and bytes again: with the usual limit they load, so the limit alone made them
    // fail, and the failure left nothing behind that hinders a later reading.
    for (const auto& [read, message] : cases) {
        const IH<TZRDataSet> target = TZRDataSet::Create();
        EXPECT_TRUE(read(*target));
        EXPECT_EQ(target->ListFields().size(), 1U);
    }
}

} // namespace
} // namespace zr
