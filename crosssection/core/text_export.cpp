/*
 * Builds one line for every matrix along a path, and lays out tables and lines as fixed-width
 * text. The three layout functions send their output through `TRecordWriter`, which supplies line
 * breaks, cell padding and rules. Lines hold display units, so `PathLinesText` and
 * `TableLinesText` divide by the display factors to write base units. `MergedTableText` writes the
 * cells as the table holds them.
 */
#include "crosssection/core/text_export.h"

#include "platform/data/matrix_data.h"
#include "platform/system/ansi_text.h"
#include "platform/system/numbers.h"

namespace zr::crosssection {
namespace {

/// Every record begins with its line break, so a file starts with an empty line and ends without a break.
class TRecordWriter {
public:
    void NewRecord() { FText += "\r\n"; }

    void Separator()
    {
        NewRecord();
        FText += QByteArray(SeparatorLength, '*');
    }

    // Padding is counted in characters before the conversion to UTF-8, so "µ" takes one place
    // although it is two bytes. Longer text is not cut and pushes the rest of its row to the
    // right.
    void Text(const QString& text, int width = CellWidth) { FText += "  " + text.leftJustified(width).toUtf8(); }
    void Title(const QString& name, const QString& unit) { Text(name + ", " + unit); }
    /// The cells of profile tables are floats, so a float's digits give a value back.
    void Number(double value) { Text(ExactText(static_cast<float>(value))); }

    // The text is moved out, so the writer is finished after this call.
    QByteArray Finish()
    {
        Separator();
        return std::move(FText);
    }

private:
    static constexpr int SeparatorLength = 87;
    // With the two leading spaces a column takes 17 characters.
    static constexpr int CellWidth = 15;

    QByteArray FText;
};

} // namespace

TCSLines LinesOfAllFields(const IZRDataSet& source, const TPath& path, IZRDataSet* target)
{
    TCSLines lines;
    for (IZRDataField* field : source.ListFieldsOfKind(TFieldKind::Matrix)) {
        const TPZRMatrixData matrix(field);
        // A field that gives no matrix data is skipped before anything in `target` is removed.
        if (!matrix)
            continue;
        // The table of an earlier export makes room, so that the names in the file stay the same.
        target->RemoveField(target->FindField(field->GetTypeName(), field->GetName()));

        // The reference is used only within this pass, since the next `emplace_back` may move the
        // lines.
        TCSLineData& line = lines.emplace_back();
        line.SourceField = field;
        // Display and base unit are the same here, so the sampled numbers go into the line without
        // a conversion.
        line.XDisplay.Unit = line.XUnit = FixedText(matrix->GetXAxis().Unit);
        line.YDisplay.Unit = line.YUnit = FixedText(matrix->GetZAxis().Unit);
        line.Table = CreateLineTable(target, field->GetTypeName(), field->GetName());
        line.Rename(ValueColumn, "CS-" + field->GetName(), FixedText(matrix->GetZAxis().Name), line.YUnit);
        line.SetCurve(SampleMatrixAlongPath(matrix, path).Curve);
    }
    return lines;
}

QByteArray MergedTableText(const TPTableData& table)
{
    // The result has an empty line, a rule, the titles, a second rule, the rows and a closing
    // rule. The first row of numbers is thus the sixth piece less one when split at the breaks:
    // index 4.
    TRecordWriter writer;
    writer.Separator();
    writer.NewRecord();
    for (int column = 0; column < table.GetNumColumns(); ++column)
        writer.Title(FixedText(table.GetColumnInfo(column)->Name), FixedText(table.GetColumnInfo(column)->Unit));
    writer.Separator();
    for (int row = 0; row < table.GetNumRows(); ++row) {
        writer.NewRecord();
        for (int column = 0; column < table.GetNumColumns(); ++column)
            writer.Number(table.GetData(column, row));
    }
    return writer.Finish();
}

QByteArray PathLinesText(std::span<const TCSLineData> lines)
{
    TRecordWriter writer;
    if (lines.empty())
        return writer.Finish();

    const TCSLineData& first = lines.front();
    writer.NewRecord();
    // The width of 0 leaves the data set's name without padding. It comes from the first line's
    // source, so that line must have one.
    writer.Text(first.SourceField->GetDataSet()->GetName(), 0);
    writer.Separator();
    writer.NewRecord();
    writer.Title("Length", first.XUnit);
    for (const TCSLineData& line : lines)
        writer.Title(line.ColumnName(ValueColumn), line.YUnit);
    writer.Separator();
    // The first line sets the number of rows, and the others are matched by row number, not by
    // distance. This suits lines sampled along one path; samples beyond the first line's end are
    // not written.
    for (int row = 0; row < first.Curve.Size(); ++row) {
        writer.NewRecord();
        writer.Number(first.Curve.X[row] / first.XDisplay.Factor);
        for (const TCSLineData& line : lines) {
            if (row < line.Curve.Size())
                writer.Number(line.Curve.Y[row] / line.YDisplay.Factor);
            else
                writer.Text({});
        }
    }
    return writer.Finish();
}

QByteArray TableLinesText(std::span<const TCSLineData> lines)
{
    TRecordWriter writer;
    for (const TCSLineData& line : lines) {
        writer.Separator();
        writer.NewRecord();
        // Each block brings its own distances, so lines of different lengths and units can follow
        // one another. Dividing by the factor turns 4 µm with a factor of 0.001 back into 4000 nm.
        writer.Title(FixedText(line.Table.GetColumnInfo(DistanceColumn)->ShortName), line.XUnit);
        writer.Title(FixedText(line.Table.GetColumnInfo(ValueColumn)->ShortName), line.YUnit);
        writer.Separator();
        for (int row = 0; row < line.Curve.Size(); ++row) {
            writer.NewRecord();
            writer.Number(line.Curve.X[row] / line.XDisplay.Factor);
            writer.Number(line.Curve.Y[row] / line.YDisplay.Factor);
        }
    }
    return writer.Finish();
}

} // namespace zr::crosssection
