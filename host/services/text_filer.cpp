/*
 * Reads and writes text files for the host, with both `Save` and `SaveTables` reducing their input
 * to a list of fields for `SaveFields`.
 */
#include "host/services/text_filer.h"

#include "platform/data/table_data.h"
#include "platform/data/text_format.h"
#include "platform/system/safe_file.h"

#include <functional>

namespace zr::host {

TZRFilerInfo TTextFiler::GetInfo() const
{
    return {TZRFilerInfo::CanLoad | TZRFilerInfo::CanSave, "txt", "Text file"};
}

TStatus TTextFiler::Save(const QString& path, IZRDataSet* dataSet)
{
    std::vector<IZRDataField*> fields = dataSet ? dataSet->ListFieldsByAge() : std::vector<IZRDataField*>();
    // Fields without a text form, such as service layers, are dropped here because `SaveFields`
    // fails on them.
    std::erase_if(fields, std::not_fn(HasTextForm));
    return SaveFields(path, fields);
}

TStatus TTextFiler::SaveFields(const QString& path, std::span<IZRDataField* const> fields)
{
    return SaveTextFile(path, fields);
}

TStatus TTextFiler::SaveTables(const QString& path, std::span<const TPTableData* const> tables)
{
    std::vector<IZRDataField*> fields;
    for (const TPTableData* table : tables) {
        // All tables are checked before the writing starts, so one bad table leaves an earlier
        // file at `path` as it was.
        if (!table || !*table)
            return CannotWrite(path, "one of the tables is empty or damaged");
        fields.push_back(table->GetField());
    }
    return SaveFields(path, fields);
}

TStatus TTextFiler::ImportFile(const QString& path, IZRDataSet* target)
{
    return target ? LoadTextFile(path, *target) : CannotRead(path, "there is no data set");
}

} // namespace zr::host
