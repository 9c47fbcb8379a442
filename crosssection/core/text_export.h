#pragma once

#include "crosssection/core/line_data.h"
#include "crosssection/core/path_sampling.h"

namespace zr::crosssection {

/// An unprocessed line along `path` for every matrix of `source`, with its table in `target`.
TCSLines LinesOfAllFields(const IZRDataSet& source, const TPath& path, IZRDataSet* target);

// The module's own text layouts, for a host without a text filer. Numbers are in base units.

QByteArray MergedTableText(const TPTableData& table);
/// One column for each line, beside the distances of the first.
QByteArray PathLinesText(std::span<const TCSLineData> lines);
/// One block of two columns for each line.
QByteArray TableLinesText(std::span<const TCSLineData> lines);

} // namespace zr::crosssection
