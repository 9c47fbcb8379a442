#pragma once

#include "crosssection/core/curve.h"
#include "platform/data/table_data.h"

#include <QByteArrayView>

namespace zr::crosssection {

/// The property of a table field that lists, for some columns, the rows that hold no sample of their own.
/// Its 32-bit words are the number of records, then for each the column, the number of rows and the rows.
inline constexpr char UnusedRowsProperty[] = "UnusedTableRows";

struct TUnusedRows {
    std::uint32_t Column = 0;
    std::vector<std::uint32_t> Rows;

    bool operator==(const TUnusedRows&) const = default;
};

/// The records up to the first one that the bytes do not hold in full.
std::vector<TUnusedRows> ReadUnusedRows(QByteArrayView bytes);
std::vector<std::uint32_t> UnusedRowsWords(std::span<const TUnusedRows> records);

struct TColumnPair {
    int X = 0;
    int Y = 0;
};

/// The columns to show at first: those that the table names, if `useDefaultAxes`, else by their axis types.
TColumnPair ChooseColumns(const TPTableData& table, bool useDefaultAxes);

/// Two columns, without the rows that are unused in either.
TCurve ReadTableCurve(const TPTableData& table, TColumnPair columns);

} // namespace zr::crosssection
