#include "platform/data/data_set.h"
#include "platform/data/matrix_data.h"
#include "platform/data/table_data.h"
#include "platform/data/text_blocks.h"
#include "platform/data/text_format.h"
#include "platform/data/text_syntax.h"
#include "platform/data/units.h"
#include "platform/system/numbers.h"
#include "platform/system/safe_file.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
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

std::optional<TQuantity> ReadQuantity(const TBlock& block, const QString& key)
{
    if (!block.Comments.contains(key))
        return std::nullopt;
    static const QRegularExpression form(R"(^([-+]?[\d.,]+(?:[eE][-+]?\d+)?)\s*(.*)$)");
    const TComment comment = block.Comments[key];
    const QRegularExpressionMatch match = form.match(comment.Value);
    const std::optional<double> value = ParseReal(match.captured(1));
    if (!value || !std::isfinite(static_cast<float>(*value)))
        throw TSyntaxError{comment.Line, QString("\"%1\" is not a length").arg(comment.Value)};
    const TUnitChange unit = StoredUnit(match.captured(2));
    return TQuantity{*value * unit.Factor, unit.Unit};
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

void AddMatrix(const TBlock& block, IZRDataSet& dataSet)
{
    if (std::cmp_greater(std::max(block.Columns, block.Rows()), TPMatrixDataBase::MaxSize))
        throw TSyntaxError{block.FirstLine,
                           QString("a matrix has at most %1 rows and columns").arg(TPMatrixDataBase::MaxSize)};
    const QString unitText = block.Comments.contains(ValueUnits) ? block.Comments[ValueUnits].Value : DefaultUnit;
    const TUnitChange unit = unitText == "m" ? ConvertPhisicalValue(unitText, DefaultUnit) : StoredUnit(unitText);

    const auto nx = static_cast<std::uint16_t>(block.Columns);
    const auto ny = static_cast<std::uint16_t>(block.Rows());
    const TSPMMatrixMinInfo info{nx,
                                 ny,
                                 ReadAxis(block, "X", Width, XOffset, nx),
                                 ReadAxis(block, "Y", Height, YOffset, ny),
                                 MakeAxisInfo("Z", unit.Unit),
                                 dt8r};
    const QString type = CommentOr(block, Channel, DefaultChannel);
    TPZRMatrixData matrix = TPMatrixDataBase::CreateZRMatrixData(&dataSet, type, CommentOr(block, Name, type), info);
    std::ranges::transform(block.Cells, SamplesAs<double>(matrix->GetSamples()).begin(),
                           [factor = unit.Factor](double value) { return value * factor; });
}

TTableColumnInfo ReadTitle(const QString& title)
{
    const qsizetype comma = title.lastIndexOf(',');
    const QString name = title.left(comma).trimmed();
    return MakeColumnInfo(name, name, comma < 0 ? QString() : title.sliced(comma + 1).trimmed());
}

void AddTable(const TBlock& block, const QString& defaultName, IZRDataSet& dataSet)
{
    if (std::cmp_greater(block.Columns, TPTableData::MaxColumns)
        || std::cmp_greater(block.Cells.size(), TPTableData::MaxCells))
        throw TSyntaxError{block.FirstLine, "the table is too large"};
    const auto overflows = [](double cell) { return std::isfinite(cell) && std::isinf(static_cast<float>(cell)); };
    if (const auto cell = std::ranges::find_if(block.Cells, overflows); cell != block.Cells.end())
        throw TSyntaxError{block.FirstLine, QString("the table's value %1 is too large").arg(ExactText(*cell))};

    const QString name = CommentOr(block, Name, CommentOr(block, Channel, defaultName));
    TPTableData table = TPTableData::CreateZRTableData(&dataSet, CommentOr(block, Channel, DefaultTableType), name,
                                                       static_cast<int>(block.Columns));
    table.SetNumRows(static_cast<int>(block.Rows()));
    for (int column = 0; column < table.GetNumColumns(); ++column) {
        table.SetColumnInfo(column, ReadTitle(block.Titles.value(column, QString("Column %1").arg(column + 1))));
        const std::span<float> cells = table.GetColumn(column);
        for (std::size_t row = 0; row < cells.size(); ++row)
            cells[row] = static_cast<float>(block.Cells[row * block.Columns + column]);
    }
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
    if (text.contains('\0'))
        return CannotRead(sourceName, "it is not a text file in UTF-8 or windows-1251");

    // The fields are built aside, so that `target` gets them complete, and all or none.
    const IH<TZRDataSet> fields = TZRDataSet::Create();
    try {
        const std::vector<TBlock> blocks = SplitIntoBlocks(text);
        // Any word would pass for the title of one column without rows.
        if (std::ranges::all_of(blocks, [](const TBlock& block) { return block.Cells.empty() && block.Columns < 2; }))
            return CannotRead(sourceName, "it holds no numbers");
        for (const TBlock& block : blocks) {
            if (IsTable(block))
                AddTable(block, QFileInfo(sourceName).completeBaseName(), *fields);
            else
                AddMatrix(block, *fields);
        }
    } catch (const TSyntaxError& error) {
        return CannotRead(sourceName, QString("line %1: %2").arg(error.Line).arg(error.Reason));
    }
    for (IZRDataField* field : fields->ListFieldsByAge())
        field->CopyTo(&target);
    return TStatus::Ok();
}

TStatus LoadTextFile(const QString& path, IZRDataSet& target)
{
    QByteArray text;
    const TStatus read = ReadWholeFile(path, text);
    return read ? ReadFieldsFromText(text, target, path) : read;
}

} // namespace zr
