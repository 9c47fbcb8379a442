#include "platform/data/data_set.h"
#include "platform/data/matrix_data.h"
#include "platform/data/sample_block.h"
#include "platform/data/table_data.h"
#include "platform/data/text_blocks.h"
#include "platform/data/text_format.h"
#include "platform/data/text_syntax.h"
#include "platform/data/units.h"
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
    QString Unit;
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

std::optional<TQuantity> ReadQuantity(const TBlock& block, const QString& key)
{
    if (!block.Comments.contains(key))
        return std::nullopt;
    static const QRegularExpression form(R"(^([-+]?[\d.,]+(?:[eE][-+]?\d+)?)\s*(.*)$)");
    const TComment comment = block.Comments[key];
    const QRegularExpressionMatch match = form.match(comment.Value);
    const TUnitChange unit = StoredUnit(match.captured(2));
    const TScaledReading reading(unit);
    const QByteArray number = match.captured(1).toLatin1();
    const std::optional<double> value =
        ParseCell({number.constData(), static_cast<std::size_t>(number.size())}, reading.Shift);
    if (!value || !std::isfinite(static_cast<float>(*value * reading.Factor)))
        throw TSyntaxError{comment.Line, QString("\"%1\" is not a length").arg(comment.Value)};
    return TQuantity{*value * reading.Factor, unit.Unit};
}

TSPMAxisInfo ReadAxis(const TBlock& block, const QString& name, const QString& extentKey, const QString& offsetKey,
                      int count)
{
    const TQuantity extent =
        ReadQuantity(block, extentKey).value_or(TQuantity{static_cast<double>(count), DefaultUnit});
    TSPMAxisInfo axis = MakeAxisInfo(name, extent.Unit, AxisScale(extent.Value, count));
    if (const std::optional<TQuantity> offset = ReadQuantity(block, offsetKey))
        axis.StartPoint = static_cast<float>(offset->Value * UnitFactor(offset->Unit, extent.Unit).value_or(1));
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
    block.reserve(size);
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

TTableColumnInfo ReadTitle(const QString& title)
{
    const qsizetype comma = title.lastIndexOf(',');
    const QString name = title.left(comma).trimmed();
    return MakeColumnInfo(name, name, comma < 0 ? QString() : title.sliced(comma + 1).trimmed());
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
        table.SetColumnInfo(column, ReadTitle(block.Titles.value(column, QString("Column %1").arg(column + 1))));
        columns.push_back(table.GetColumn(column));
    }
    std::vector<double> row(block.Columns);
    ReadRows(
        block, 0, [&](std::size_t) { return std::span(row); },
        [&](std::size_t at, std::span<double> cells) {
            for (std::size_t column = 0; column < cells.size(); ++column) {
                const auto cell = static_cast<float>(cells[column]);
                if (std::isfinite(cells[column]) && std::isinf(cell))
                    throw TSyntaxError{block.RowTexts[at].Line,
                                       QString("the table's value %1 is too large").arg(ExactText(cells[column]))};
                columns[column][at] = cell;
            }
        });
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
        }
    } catch (const TNotText&) {
        return notText();
    } catch (const TSyntaxError& error) {
        // A null byte after the line at fault still tells that the file is no text.
        if (text.contains('\0'))
            return notText();
        if (error.Reason == StoppedReason)
            return CannotRead(sourceName, StoppedReason);
        return CannotRead(sourceName, QString("line %1: %2").arg(error.Line).arg(error.Reason));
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
