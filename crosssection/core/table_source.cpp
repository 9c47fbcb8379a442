/*
 * Picks two columns of a table and reads them as a curve, leaving out the rows listed as unused
 * for either. `ChooseColumns` settles the pair, and `ReadTableCurve` then filters the rows with
 * the flags from `UnusedRowFlags`. The list of unused rows is a property of 32-bit words, which
 * `ReadUnusedRows` parses and `UnusedRowsWords` produces, so the two must keep the same layout.
 */
#include "crosssection/core/table_source.h"

#include "platform/data/property.h"
#include "platform/system/byte_reader.h"

#include <utility>

namespace zr::crosssection {
namespace {

/// The first column of the type `wanted`, else the first that suits both axes and is not `taken`, else 0.
int FindColumn(const TPTableData& table, TColumnAxisType wanted, int taken = -1)
{
    for (const TColumnAxisType type : {wanted, TColumnAxisType::Both}) {
        for (int column = 0; column < table.GetNumColumns(); ++column) {
            // `taken` matters only for columns that suit both axes. With two such columns X gets
            // 0, and Y skips it and gets 1.
            if (table.GetColumnInfo(column)->AxisType == type && (type == wanted || column != taken))
                return column;
        }
    }
    return 0;
}

std::vector<bool> UnusedRowFlags(const TPTableData& table, TColumnPair columns)
{
    std::vector<bool> unused(table.GetNumRows());
    const TZRPropertyA<char> property(&table.GetField()->Properties(), UnusedRowsProperty);
    for (const TUnusedRows& record : ReadUnusedRows({property.Data().data(), std::ssize(property.Data())})) {
        // `std::cmp_not_equal` compares the values across signedness, so a stored column
        // 0xFFFFFFFF does not match an index of -1.
        if (std::cmp_not_equal(record.Column, columns.X) && std::cmp_not_equal(record.Column, columns.Y))
            continue;
        for (const std::uint32_t row : record.Rows) {
            // The stored rows may lie beyond the table's end; those are passed over.
            if (row < unused.size())
                unused[row] = true;
        }
    }
    return unused;
}

} // namespace

std::vector<TUnusedRows> ReadUnusedRows(QByteArrayView bytes)
{
    std::vector<TUnusedRows> records;
    TByteReader reader(bytes);
    const auto count = reader.Read<std::uint32_t>();
    // The count comes from the data, so nothing is reserved for it and the loop also ends when the
    // reader runs out. A record cut short is dropped, and those before it stay.
    while (reader && records.size() < count) {
        const auto column = reader.Read<std::uint32_t>();
        auto rows = reader.ReadArray<std::uint32_t>(reader.Read<std::uint32_t>());
        if (reader)
            records.push_back({column, std::move(rows)});
    }
    return records;
}

std::vector<std::uint32_t> UnusedRowsWords(std::span<const TUnusedRows> records)
{
    // The braces make a single word that holds the count; parentheses would make that many zeros.
    std::vector<std::uint32_t> words{static_cast<std::uint32_t>(records.size())};
    for (const TUnusedRows& record : records) {
        words.push_back(record.Column);
        words.push_back(static_cast<std::uint32_t>(record.Rows.size()));
        words.insert(words.end(), record.Rows.begin(), record.Rows.end());
    }
    return words;
}

TColumnPair ChooseColumns(const TPTableData& table, bool useDefaultAxes)
{
    TColumnPair columns{-1, -1};
    if (useDefaultAxes)
        columns = {table.GetDefAxisIdx(TDefAxis::Bottom), table.GetDefAxisIdx(TDefAxis::Left)};
    // X comes first because the search for Y has to know which column is taken. A negative default
    // is replaced on its own, without giving up the other one.
    if (columns.X < 0)
        columns.X = FindColumn(table, TColumnAxisType::X);
    if (columns.Y < 0)
        columns.Y = FindColumn(table, TColumnAxisType::Y, columns.X);
    return columns;
}

TCurve ReadTableCurve(const TPTableData& table, TColumnPair columns)
{
    const std::span<const float> x = table.GetColumn(columns.X);
    const std::span<const float> y = table.GetColumn(columns.Y);
    if (x.empty() || y.empty())
        return {};

    const std::vector<bool> unused = UnusedRowFlags(table, columns);
    TCurve curve;
    curve.X.reserve(x.size());
    curve.Y.reserve(y.size());
    // Y and the flags are read at the index of X, so the columns must be as long as the table.
    for (std::size_t row = 0; row < x.size(); ++row) {
        if (!unused[row])
            curve.Append(x[row], y[row]);
    }
    return curve;
}

} // namespace zr::crosssection
