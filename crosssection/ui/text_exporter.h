#pragma once

#include "api/status.h"
#include "crosssection/core/profile.h"

namespace zr::crosssection {

/// Writes a profile's lines as text, through the host's text filer where there is one.
class TTextExporter {
public:
    explicit TTextExporter(const TProfile& profile) : FProfile(profile) {}

    /// Puts two or more lines into one table, which `SaveLinesAsText` then writes. Null where there is none.
    IZRDataField* BuildMergedTable();
    void DropMergedTable() { FMergedTable = {}; }

    TStatus SaveLinesAsText(const QString& path) const;
    /// Every matrix of `dataSet` along the profile's path.
    TStatus SaveAllFieldsAsText(const QString& path, const IZRDataSet& dataSet) const;

private:
    TStatus Save(const QString& path, std::span<const TCSLineData> lines, IZRDataField* merged) const;

    const TProfile& FProfile;
    /// It lies in a data set of its own, which goes with it.
    IH<IZRDataField> FMergedTable;
};

} // namespace zr::crosssection
