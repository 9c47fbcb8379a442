#pragma once

#include "api/data.h"
#include "api/types.h"

#include <cstdint>
#include <optional>
#include <span>

namespace zr {

/// Along which axis of a chart a column may be drawn.
enum class TColumnAxisType : std::uint8_t { Both, X, Y };

/// The axes for which a table may name a column.
enum class TDefAxis { Bottom, Left, Right };

/// One column of a table, as it is stored. The texts are windows-1251: use `FixedText` and `SetFixedText`.
struct TTableColumnInfo {
    TColumnAxisType AxisType = TColumnAxisType::Both;
    char Name[50] = {};
    char ShortName[50] = {};
    char Unit[50] = {};
    std::uint8_t Reserved = 0;
    /// A note on the column. The cells are in `Unit` as they stand, and nothing multiplies them by it.
    float Scale = 1;
};

static_assert(sizeof(TTableColumnInfo) == 156 && offsetof(TTableColumnInfo, Scale) == 152);

TTableColumnInfo MakeColumnInfo(const QString& name, const QString& shortName, const QString& unit,
                                TColumnAxisType axisType = TColumnAxisType::Both);

/// A field seen as a table of float32 cells. It holds a reference on the field, so a companion must not keep one.
///
/// Nothing is cached, so any number of wrappers may work on one field. Cells outside the table read
/// as 0 and are not written; an invalid wrapper behaves as a table without columns and rows.
/// Writing announces nothing: call `IZRDataField::DataChanged` when the work is done.
class TPTableData {
public:
    static constexpr int MaxColumns = 65535;
    static constexpr int MaxCells = 1 << 29;

    /// A new field **without rows**, with room for `capacity` of them, and `name` as its table name.
    /// Null without a data set or columns, or beyond the limits above.
    static IZRDataField* CreateZRTableData(IZRDataSet* dataSet, const QString& type, const QString& name, int columns,
                                           int capacity = 0);

    TPTableData(IZRDataField* field = nullptr);
    TPTableData(const IH<IZRDataField>& field) : TPTableData(field.Get()) {}

    /// Whether the field is a table whose header, columns and cells agree.
    explicit operator bool() const { return GetNumColumns() > 0; }
    IZRDataField* GetField() const { return FField; }

    int GetNumColumns() const { return Header().Columns; }
    int GetNumRows() const { return Header().Rows; }
    int GetCapacity() const { return Header().Capacity; }

    /// New cells are 0. These answer false, and change nothing, for a size that the table cannot have.
    bool SetNumColumns(int columns);
    bool SetNumRows(int rows);
    /// Adding rows one by one takes constant time each.
    bool AddRows(int count);
    /// Never below the number of rows.
    bool SetCapacity(int capacity);
    /// Gives the spare room back.
    void Pack() { SetCapacity(0); }
    /// Removes the rows, and keeps the columns and the room.
    void Clear() { SetNumRows(0); }

    double GetData(int column, int row) const;
    /// Writing into the spare room adds the rows up to that one.
    void SetData(int column, int row, double value);

    /// A column's cells in place, one for each row. They move when the capacity or the columns change.
    std::span<const float> GetColumn(int column) const;
    std::span<float> GetColumn(int column);
    /// A copy of them.
    std::vector<double> ReadColumn(int column) const;
    /// Writes from row 0 on, and adds rows where there are too few.
    bool WriteColumn(int column, std::span<const double> values);
    /// The lowest and the highest finite cell.
    std::optional<TRange> GetColumnRange(int column) const;

    /// The record in place, until the number of columns changes; null where there is no such column.
    const TTableColumnInfo* GetColumnInfo(int column) const;
    TTableColumnInfo* GetColumnInfo(int column);
    void SetColumnInfo(int column, const TTableColumnInfo& info);

    /// A column of the table, or -1 for none.
    int GetDefAxisIdx(TDefAxis axis) const;
    void SetDefAxisIdx(TDefAxis axis, int column);

    QString GetTableName() const;
    void SetTableName(const QString& name);

private:
    struct THeader {
        std::int32_t Columns = 0;
        std::int32_t Rows = 0;
        /// Each column takes this many cells of the block.
        std::int32_t Capacity = 0;
        std::int32_t DefAxis[3] = {-1, -1, -1};
    };

    /// The default header while there is none that agrees with the other properties.
    const THeader& Header() const;
    std::span<float> Cells(int column) const;
    bool Reshape(int columns, int capacity);

    IH<IZRDataField> FField;
    IH<IZRDataProperty> FHeader;
    IH<IZRDataProperty> FColumns;
    IH<IZRDataProperty> FCells;
};

} // namespace zr
