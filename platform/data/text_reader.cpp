#include "platform/data/data_set.h"
#include "platform/data/matrix_data.h"
#include "platform/data/sample_block.h"
#include "platform/data/table_data.h"
#include "platform/data/text_blocks.h"
#include "platform/data/text_format.h"
#include "platform/data/text_syntax.h"
#include "platform/data/units.h"
#include "platform/system/ansi_text.h"
#include "platform/system/memory_block.h"
#include "platform/system/numbers.h"
#include "platform/system/progress.h"
#include "platform/system/safe_file.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace zr {

namespace {

using namespace text_syntax;

constexpr char DefaultChannel[] = "Topography";
constexpr char DefaultTableType[] = "Table";
constexpr char DefaultUnit[] = "nm";
constexpr std::size_t WidestPlainTable = 8;

struct TQuantity {
    double Value = 0;
    /// The unit that stores the value.
    QString Unit;
    /// The unit as the text gives it.
    QString Written;
};

QString CommentOr(const TBlock& block, const QString& key, const QString& fallback)
{
    const QString value = block.Comments.value(key).Value;
    return value.isEmpty() ? fallback : value;
}

/// A header has no way to spell the angstrom sign.
TUnitChange StoredUnit(const QString& unit)
{
    return unit == u"\u00C5" || unit == u"\u212B" ? TUnitChange{DefaultUnit, 0.1} : TUnitChange{unit};
}

/// A number in a unit that is to become `change.Unit`. A change by a power of ten moves the decimal
/// exponent, so that the number keeps the digits that it was given.
struct TScaledReading {
    explicit TScaledReading(const TUnitChange& change)
        : Shift(DecimalExponent(change.Factor).value_or(0)), Factor(DecimalExponent(change.Factor) ? 1 : change.Factor)
    {}

    int Shift;
    double Factor;
};

/// The unit as the record keeps it, in `room` bytes of windows-1251 ending in a zero; a unit that would be cut,
/// or lose a character, is refused with its line.
QString KeptUnit(const QString& unit, std::size_t room, qsizetype line)
{
    const QByteArray stored = ToAnsi(unit);
    if (FromAnsi(stored) != QString(unit).replace(u'\u03BC', u'\u00B5'))
        throw TSyntaxError{line, QString("the unit \"%1\" cannot be kept: it has a character that the stored "
                                         "code page, windows-1251, lacks")
                                     .arg(Visible(unit))};
    if (std::cmp_greater(stored.size(), room - 1))
        throw TSyntaxError{line, QString("the unit \"%1\" cannot be kept: it is longer than the %2 bytes stored")
                                     .arg(Visible(unit))
                                     .arg(room - 1)};
    return unit;
}

/// The quantity of a comment, "3 nm", as a number in the unit that stores it. A bare number is in `bareUnit`.
std::optional<TQuantity> ReadQuantity(const TBlock& block, const QString& key, const QString& bareUnit = {})
{
    if (!block.Comments.contains(key))
        return std::nullopt;
    static const QRegularExpression form(R"(^([-+]?[\d.,]+(?:[eE][-+]?\d+)?)\s*(.*)$)");
    const TComment comment = block.Comments[key];
    const QRegularExpressionMatch match = form.match(comment.Value);
    const QString written = match.captured(2).isEmpty() ? bareUnit : match.captured(2);
    const TUnitChange unit = StoredUnit(written);
    const TScaledReading reading(unit);
    const QByteArray number = match.captured(1).toLatin1();
    const TNumber<double> value =
        ReadNumber<double>({number.constData(), static_cast<std::size_t>(number.size())}, reading.Shift);
    if (!match.hasMatch() || value.Status == TNumberStatus::NotANumber)
        throw TSyntaxError{comment.Line, QString("\"%1\" is not a length").arg(Visible(comment.Value))};
    // A length that is not zero must not become one, however small it is.
    const qsizetype mark = number.toLower().indexOf('e');
    const QByteArrayView digits = QByteArrayView(number).first(mark < 0 ? number.size() : mark);
    const bool vanished =
        value.Value == 0 && std::ranges::any_of(digits, [](char digit) { return digit >= '1' && digit <= '9'; });
    if (value.Status == TNumberStatus::OutOfRange || vanished)
        throw TSyntaxError{comment.Line, QString("\"%1\" is out of range").arg(Visible(comment.Value))};
    return TQuantity{value.Value * reading.Factor, KeptUnit(unit.Unit, sizeof(TSPMAxisInfo::Unit), comment.Line),
                     written};
}

/// `value` as the float that a record stores, which must not overflow, nor turn to 0 where it was not.
float StoredFloat(double value, const TComment& comment)
{
    const auto stored = static_cast<float>(value);
    if (!std::isfinite(stored) || (stored == 0 && value != 0))
        throw TSyntaxError{comment.Line, QString("\"%1\" is out of range").arg(Visible(comment.Value))};
    return stored;
}

TSPMAxisInfo ReadAxis(const TBlock& block, const QString& name, const QString& extentKey, const QString& offsetKey,
                      int count)
{
    const std::optional<TQuantity> extent = ReadQuantity(block, extentKey);
    const QString unit = extent ? extent->Unit : DefaultUnit;
    TSPMAxisInfo axis = MakeAxisInfo(name, unit);
    // The record keeps the scale, so that is what must fit, not the extent.
    axis.Scale = extent ? StoredFloat(extent->Value / count, block.Comments[extentKey]) : 1.0F;
    // A bare offset is in the unit that the extent is written in, "-5" beside "20 Å" being -0.5 nm.
    if (const std::optional<TQuantity> offset = ReadQuantity(block, offsetKey, extent ? extent->Written : unit)) {
        const TComment& comment = block.Comments[offsetKey];
        const std::optional<double> factor = UnitFactor(offset->Unit, unit);
        if (!factor)
            throw TSyntaxError{comment.Line, QString("\"%1\" is not a length in %2").arg(Visible(comment.Value), unit)};
        axis.StartPoint = StoredFloat(offset->Value * *factor, comment);
    }
    return axis;
}

/// A field read from the text, to be added to the data set once the whole text has been read.
struct TReadField {
    QString Type;
    QString Name;
    TSPMMatrixMinInfo Info;
    std::vector<std::byte> Samples;
    /// A table, in a data set aside; the matrix's members are unused then.
    IZRDataField* Table = nullptr;
};

/// Reads the rows of `block` one by one, each into the cells that `cellsOf` gives for it, which
/// `store` then gets.
template <class Cells, class Store>
void ReadRows(const TBlock& block, int decimalShift, Cells cellsOf, Store store)
{
    for (std::size_t row = 0; row < block.Rows(); ++row) {
        const std::span<double> cells = cellsOf(row);
        ReadRow(block.RowTexts[row], cells, decimalShift);
        store(row, cells);
        if (row % 64 == 63 && ReportProgress(100.0 * static_cast<double>(row) / static_cast<double>(block.Rows())))
            throw TSyntaxError{block.RowTexts[row].Line, StoppedReason};
    }
}

/// An empty block with room for `size` bytes of samples of a large matrix. Huge pages spare the
/// system one page fault for every 4 KiB, which would take as long as reading the numbers.
std::vector<std::byte> SampleRoom(std::size_t size)
{
    std::vector<std::byte> block;
    ReserveBlock(block, size);
    constexpr std::uintptr_t hugePage = std::uintptr_t{1} << 21;
    const auto start = reinterpret_cast<std::uintptr_t>(block.data());
    const std::uintptr_t first = (start + hugePage - 1) & ~(hugePage - 1);
    const std::uintptr_t last = (start + size) & ~(hugePage - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    return block;
}

TReadField ReadMatrix(const TBlock& block)
{
    if (std::cmp_greater(std::max(block.Columns, block.Rows()), TPMatrixDataBase::MaxSize))
        throw TSyntaxError{block.FirstLine,
                           QString("a matrix has at most %1 rows and columns").arg(TPMatrixDataBase::MaxSize)};
    const QString unitText = block.Comments.contains(ValueUnits) ? block.Comments[ValueUnits].Value : DefaultUnit;
    KeptUnit(StoredUnit(unitText).Unit, sizeof(TSPMAxisInfo::Unit), block.Comments.value(ValueUnits).Line);
    const TUnitChange unit = unitText == "m" ? ConvertPhisicalValue(unitText, DefaultUnit) : StoredUnit(unitText);
    const TScaledReading reading(unit);

    const auto nx = static_cast<std::uint16_t>(block.Columns);
    const auto ny = static_cast<std::uint16_t>(block.Rows());
    TReadField field{.Type = CommentOr(block, Channel, DefaultChannel),
                     .Info = {nx, ny, ReadAxis(block, "X", Width, XOffset, nx),
                              ReadAxis(block, "Y", Height, YOffset, ny), MakeAxisInfo("Z", unit.Unit), dt8r}};
    field.Name = CommentOr(block, Name, field.Type);
    // Each row is read into a small buffer that stays in the cache and then appended, so that the
    // large block is written once.
    field.Samples = SampleRoom(SampleBlockSize(field.Info));
    std::vector<double> row(nx);
    ReadRows(
        block, reading.Shift, [&](std::size_t) { return std::span(row); },
        [&](std::size_t, std::span<double> cells) {
            if (reading.Factor != 1)
                std::ranges::transform(cells, cells.begin(), [&](double value) { return value * reading.Factor; });
            const auto bytes = std::as_bytes(cells);
            field.Samples.insert(field.Samples.end(), bytes.begin(), bytes.end());
        });
    return field;
}

TTableColumnInfo ReadTitle(const QString& title, qsizetype line)
{
    const qsizetype comma = title.lastIndexOf(',');
    const QString name = title.left(comma).trimmed();
    const QString unit = comma < 0 ? QString() : title.sliced(comma + 1).trimmed();
    return MakeColumnInfo(name, name, KeptUnit(unit, sizeof(TTableColumnInfo::Unit), line));
}

TReadField ReadTable(const TBlock& block, const QString& defaultName, IZRDataSet& aside)
{
    if (std::cmp_greater(block.Columns, TPTableData::MaxColumns)
        || std::cmp_greater(block.Columns * block.Rows(), TPTableData::MaxCells))
        throw TSyntaxError{block.FirstLine, "the table is too large"};

    const QString name = CommentOr(block, Name, CommentOr(block, Channel, defaultName));
    TPTableData table = TPTableData::CreateZRTableData(&aside, CommentOr(block, Channel, DefaultTableType), name,
                                                       static_cast<int>(block.Columns));
    table.SetNumRows(static_cast<int>(block.Rows()));
    std::vector<std::span<float>> columns;
    for (int column = 0; column < table.GetNumColumns(); ++column) {
        table.SetColumnInfo(
            column, ReadTitle(block.Titles.value(column, QString("Column %1").arg(column + 1)), block.FirstLine));
        columns.push_back(table.GetColumn(column));
    }
    std::vector<float> row(block.Columns);
    for (std::size_t at = 0; at < block.Rows(); ++at) {
        ReadRow(block.RowTexts[at], row);
        for (std::size_t column = 0; column < row.size(); ++column)
            columns[column][at] = row[column];
        if (at % 64 == 63 && ReportProgress(100.0 * static_cast<double>(at) / static_cast<double>(block.Rows())))
            throw TSyntaxError{block.RowTexts[at].Line, StoppedReason};
    }
    return {.Table = table.GetField()};
}

bool IsTable(const TBlock& block)
{
    const auto has = [&block](const char* key) { return block.Comments.contains(key); };
    const bool describesMatrix = has(Channel) || has(Width) || has(Height) || has(ValueUnits);
    return !block.Titles.isEmpty() || (!describesMatrix && block.Columns <= WidestPlainTable);
}

} // namespace

TStatus ReadFieldsFromText(QByteArrayView text, IZRDataSet& target, const QString& sourceName)
{
    const auto notText = [&sourceName] {
        return CannotRead(sourceName, "it is not a text file in UTF-8 or windows-1251");
    };
    // The fields are read aside, so that `target` gets them complete, and all or none. A matrix's
    // samples are read straight into the block that becomes its property.
    const IH<TZRDataSet> tables = TZRDataSet::Create();
    std::vector<TReadField> fields;
    try {
        const std::vector<TBlock> blocks = SplitIntoBlocks(text);
        // Any word would pass for the title of one column without rows.
        if (std::ranges::all_of(blocks, [](const TBlock& block) { return block.Rows() == 0 && block.Columns < 2; }))
            return CannotRead(sourceName, "it holds no numbers");
        std::size_t rows = 0;
        const std::size_t allRows = std::max<std::size_t>(
            1, std::accumulate(blocks.begin(), blocks.end(), std::size_t{0},
                               [](std::size_t sum, const TBlock& block) { return sum + block.Rows(); }));
        for (const TBlock& block : blocks) {
            const TProgressScope part(100.0 * static_cast<double>(rows) / static_cast<double>(allRows),
                                      100.0 * static_cast<double>(rows + block.Rows()) / static_cast<double>(allRows));
            fields.push_back(IsTable(block) ? ReadTable(block, QFileInfo(sourceName).completeBaseName(), *tables)
                                            : ReadMatrix(block));
            rows += block.Rows();
            // A text of many small fields is long in its fields rather than in the rows of one.
            if (ReportProgress(100))
                throw TSyntaxError{block.FirstLine, StoppedReason};
        }
    } catch (const TNotText&) {
        return notText();
    } catch (const TNoMemory& error) {
        return CannotRead(sourceName, error.Reason());
    } catch (const TSyntaxError& error) {
        // A null byte after the line at fault still tells that the file is no text.
        if (text.contains('\0'))
            return notText();
        if (error.Reason == StoppedReason)
            return CannotRead(sourceName, StoppedReason);
        const QString place = error.Column == 0 ? QString("line %1").arg(error.Line)
                                                : QString("line %1, column %2").arg(error.Line).arg(error.Column);
        return CannotRead(sourceName, place + ": " + error.Reason);
    }
    for (TReadField& field : fields) {
        if (field.Table)
            field.Table->CopyTo(&target);
        else
            TPMatrixDataBase::CreateZRMatrixData(&target, field.Type, field.Name, field.Info, std::move(field.Samples));
    }
    return TStatus::Ok();
}

TStatus LoadTextFile(const QString& path, IZRDataSet& target)
{
    QByteArray text;
    {
        const TProgressScope reading(0, 20);
        if (const TStatus read = ReadWholeFile(path, text); !read)
            return read;
    }
    const TProgressScope decoding(20, 100);
    return ReadFieldsFromText(text, target, path);
}

} // namespace zr
