/*
 * Chooses between two sources and two writers for a text export. The source is the merged table if
 * one is given, and otherwise the separate lines; the writer is the host's filer if the service is
 * found, and otherwise the program's own text written through `WriteFileSafely`.
 */
#include "crosssection/ui/text_exporter.h"

#include "crosssection/core/merged_table.h"
#include "crosssection/core/text_export.h"
#include "framework/module.h"
#include "platform/system/safe_file.h"

namespace zr::crosssection {

IZRDataField* TTextExporter::BuildMergedTable()
{
    // Dropping the old table first makes a profile with fewer than two lines return null instead
    // of a table from an earlier call.
    DropMergedTable();
    if (FProfile.GetLineCount() >= 2) {
        const IH<IZRDataSet> dataSet = ModuleHost->CreateDataSet();
        FMergedTable = crosssection::BuildMergedTable(dataSet, FProfile.Lines());
    }
    return FMergedTable;
}

TStatus TTextExporter::SaveLinesAsText(const QString& path) const
{
    // Without a preceding `BuildMergedTable`, the merged table is null and the lines are written
    // separately.
    return Save(path, FProfile.Lines(), FMergedTable);
}

TStatus TTextExporter::SaveAllFieldsAsText(const QString& path, const IZRDataSet& dataSet) const
{
    return Save(path, LinesOfAllFields(dataSet, FProfile.Path(), FProfile.DataSet()), nullptr);
}

TStatus TTextExporter::Save(const QString& path, std::span<const TCSLineData> lines, IZRDataField* merged) const
{
    auto* filer = FindService<IDataTextFile>(TextFilerName);
    if (merged)
        return filer ? filer->SaveFields(path, {&merged, 1}) : WriteFileSafely(path, MergedTableText(merged));
    if (!filer)
        return WriteFileSafely(path, FProfile.IsMatrix() ? PathLinesText(lines) : TableLinesText(lines));

    // These pointers lead into `lines`, so they hold only for the call below.
    std::vector<const TPTableData*> tables;
    for (const TCSLineData& line : lines)
        tables.push_back(&line.Table);
    return filer->SaveTables(path, tables);
}

} // namespace zr::crosssection
