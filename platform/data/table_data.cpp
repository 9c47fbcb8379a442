/*
 * Keeps a table of floats in the properties of a data field: a header, the column descriptions, a
 * name and one block of cells. The cells lie column after column, each with room for the full
 * capacity, of which the first rows are in use. Header() checks these parts against one another at
 * each call and gives a default header for a damaged table, which the other methods build on. A
 * change of columns or capacity goes through Reshape(), which replaces the block, so spans taken
 * before it go stale.
 */
#include "platform/data/table_data.h"

#include "platform/data/property.h"
#include "platform/data/value_range.h"
#include "platform/system/memory_block.h"

#include <algorithm>
#include <utility>

namespace zr {

namespace {

constexpr char HeaderProperty[] = "TableInfo";
constexpr char ColumnsProperty[] = "TableColumns";
constexpr char NameProperty[] = "TableName";

// The product is taken in 64 bits, so that it cannot overflow before it is compared with the
// limit.
bool IsPossibleSize(int columns, int capacity)
{
    return columns > 0 && columns <= TPTableData::MaxColumns && capacity >= 0
           && std::int64_t{columns} * capacity <= TPTableData::MaxCells;
}

// Also the byte offset of a column when given its index: with a capacity of 100, column 2 starts
// at 4 * 2 * 100 = 800.
std::size_t CellBytes(int columns, int capacity)
{
    return sizeof(float) * columns * capacity;
}

/// `records`, cut or padded with default ones to `columns`.
std::vector<std::byte> ColumnRecords(std::span<const TTableColumnInfo> records, int columns)
{
    std::vector<TTableColumnInfo> resized(records.begin(), records.end());
    resized.resize(columns);
    const auto bytes = std::as_bytes(std::span(resized));
    return {bytes.begin(), bytes.end()};
}

} // namespace

TTableColumnInfo MakeColumnInfo(const QString& name, const QString& shortName, const QString& unit,
                                TColumnAxisType axisType)
{
    TTableColumnInfo info{.AxisType = axisType};
    SetFixedText(info.Name, name);
    SetFixedText(info.ShortName, shortName);
    SetFixedText(info.Unit, unit);
    return info;
}

IZRDataField* TPTableData::CreateZRTableData(IZRDataSet* dataSet, const QString& type, const QString& name, int columns,
                                             int capacity)
{
    if (!dataSet || !IsPossibleSize(columns, capacity))
        return nullptr;
    std::vector<TPropertyValue> properties{
        {HeaderProperty, RecordBytes(THeader{.Columns = columns, .Capacity = capacity})},
        {ColumnsProperty, ColumnRecords({}, columns)}};
    properties.push_back({TableDataKind, ZeroedBlock<std::byte>(CellBytes(columns, capacity))});
    IZRDataField* field = dataSet->AddField(type, name, std::move(properties));
    TPTableData(field).SetTableName(name);
    return field;
}

TPTableData::TPTableData(IZRDataField* field) : FField(field)
{
    if (!field)
        return;
    FHeader = field->Properties().GetProperty(HeaderProperty);
    FColumns = field->Properties().GetProperty(ColumnsProperty);
    FCells = field->Properties().GetProperty(TableDataKind);
}

const TPTableData::THeader& TPTableData::Header() const
{
    static constexpr THeader noTable;
    const THeader* header = RecordIn<THeader>(FHeader);
    // The counts are checked before the sizes computed from them.
    const bool sound = header && FColumns && FCells && IsPossibleSize(header->Columns, header->Capacity)
                       && header->Rows >= 0 && header->Rows <= header->Capacity
                       && FColumns->GetSize() == sizeof(TTableColumnInfo) * header->Columns
                       && FCells->GetSize() == CellBytes(header->Columns, header->Capacity);
    return sound ? *header : noTable;
}

std::span<float> TPTableData::Cells(int column) const
{
    const THeader& header = Header();
    if (column < 0 || column >= header.Columns)
        return {};
    return {reinterpret_cast<float*>(FCells->GetData() + CellBytes(column, header.Capacity)),
            static_cast<std::size_t>(header.Rows)};
}

bool TPTableData::Reshape(int columns, int capacity)
{
    const THeader old = Header();
    if (old.Columns == 0 || !IsPossibleSize(columns, capacity))
        return false;
    if (columns == old.Columns && capacity == old.Capacity)
        return true;

    std::vector<std::byte> cells = ZeroedBlock<std::byte>(CellBytes(columns, capacity));
    // Cells() still reads by the old header here, so the header is rewritten last. Going from
    // capacity 2 to 4, column 1 moves from byte 8 to byte 16.
    for (int column = 0; column < std::min(columns, old.Columns); ++column)
        std::ranges::copy(std::as_bytes(Cells(column)), cells.data() + CellBytes(column, capacity));
    if (columns != old.Columns)
        FColumns->SetData(ColumnRecords({GetColumnInfo(0), static_cast<std::size_t>(old.Columns)}, columns));
    FCells->SetData(std::move(cells));
    // The record is fetched directly, since Header() would report no table while the new block
    // sizes disagree with the stored counts.
    THeader& header = *RecordIn<THeader>(FHeader);
    header.Columns = columns;
    header.Capacity = capacity;
    return true;
}

bool TPTableData::SetNumColumns(int columns)
{
    return Reshape(columns, GetCapacity());
}

bool TPTableData::SetCapacity(int capacity)
{
    return Reshape(GetNumColumns(), std::max(capacity, GetNumRows()));
}

bool TPTableData::SetNumRows(int rows)
{
    // A copy, since the record changes below while the fill still needs the old row count.
    const THeader old = Header();
    if (old.Columns == 0 || rows < 0)
        return false;
    // Capacity doubles where the cell limit allows, so that adding single rows seldom moves the
    // block: from 100, asking for 101 gives 200 and asking for 500 gives 500.
    if (rows > old.Capacity && !SetCapacity(std::max(rows, std::min(2 * old.Capacity, MaxCells / old.Columns))))
        return false;
    RecordIn<THeader>(FHeader)->Rows = rows;
    // Rows cut earlier leave their values in the block: going from 5 rows to 3 and back must show
    // zeros in rows 3 and 4. The new count is stored first so that Cells() reaches them.
    for (int column = 0; column < old.Columns && rows > old.Rows; ++column)
        std::ranges::fill(Cells(column).subspan(old.Rows), 0.0f);
    return true;
}

bool TPTableData::AddRows(int count)
{
    // A negative count is refused, because SetNumRows() would take the smaller total as a cut.
    return count >= 0 && count <= MaxCells && SetNumRows(GetNumRows() + count);
}

double TPTableData::GetData(int column, int row) const
{
    const std::span<const float> cells = Cells(column);
    return row >= 0 && row < std::ssize(cells) ? cells[row] : 0;
}

void TPTableData::SetData(int column, int row, double value)
{
    const THeader& header = Header();
    // Writing can add rows but no capacity: with 3 rows and room for 10, writing row 6 makes 7
    // rows, with 0 in rows 3 to 5, and writing row 10 does nothing.
    if (column < 0 || column >= header.Columns || row < 0 || row >= header.Capacity)
        return;
    if (row >= header.Rows)
        SetNumRows(row + 1);
    Cells(column)[row] = static_cast<float>(value);
}

std::span<const float> TPTableData::GetColumn(int column) const
{
    return Cells(column);
}

std::span<float> TPTableData::GetColumn(int column)
{
    return Cells(column);
}

std::vector<double> TPTableData::ReadColumn(int column) const
{
    const std::span<const float> cells = Cells(column);
    return {cells.begin(), cells.end()};
}

bool TPTableData::WriteColumn(int column, std::span<const double> values)
{
    // The length is checked before it is narrowed to an int. A short column does not cut the
    // table: 3 values in a table of 5 rows leave rows 3 and 4 as they were.
    if (!GetColumnInfo(column) || std::ssize(values) > MaxCells
        || !SetNumRows(std::max(GetNumRows(), static_cast<int>(values.size()))))
        return false;
    std::ranges::transform(values, Cells(column).begin(), [](double value) { return static_cast<float>(value); });
    return true;
}

std::optional<TRange> TPTableData::GetColumnRange(int column) const
{
    return FiniteRange(GetColumn(column));
}

const TTableColumnInfo* TPTableData::GetColumnInfo(int column) const
{
    return column >= 0 && column < GetNumColumns() ? RecordIn<TTableColumnInfo>(FColumns) + column : nullptr;
}

TTableColumnInfo* TPTableData::GetColumnInfo(int column)
{
    return const_cast<TTableColumnInfo*>(std::as_const(*this).GetColumnInfo(column));
}

void TPTableData::SetColumnInfo(int column, const TTableColumnInfo& info)
{
    if (TTableColumnInfo* record = GetColumnInfo(column))
        *record = info;
}

int TPTableData::GetDefAxisIdx(TDefAxis axis) const
{
    // The stored index is checked on reading, since SetNumColumns() may have removed the column
    // that it names.
    const int column = Header().DefAxis[static_cast<int>(axis)];
    return GetColumnInfo(column) ? column : -1;
}

void TPTableData::SetDefAxisIdx(TDefAxis axis, int column)
{
    if (*this)
        RecordIn<THeader>(FHeader)->DefAxis[static_cast<int>(axis)] = column;
}

QString TPTableData::GetTableName() const
{
    return TZRPropertyStr(*this ? &FField->Properties() : nullptr, NameProperty).Get();
}

void TPTableData::SetTableName(const QString& name)
{
    TZRPropertyStr(*this ? &FField->Properties() : nullptr, NameProperty).Set(name);
}

} // namespace zr
