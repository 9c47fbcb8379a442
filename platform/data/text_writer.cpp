/*
 * Turns matrices and tables into lines of text on a device: comment lines of the form "# Key:
 * value" where they are needed, then rows of numbers with tabs between them. WriteFieldsAsText
 * takes one writer through the fields in their order, and each line goes out through a single
 * write that remembers a failure, so that success is asked for once, at the end. For matrices a
 * TSampleText chooses the digits, as few as it finds to lead back to the stored sample.
 */
#include "platform/data/matrix_data.h"
#include "platform/data/sample_type.h"
#include "platform/data/table_data.h"
#include "platform/data/text_format.h"
#include "platform/data/text_syntax.h"
#include "platform/system/ansi_text.h"
#include "platform/system/numbers.h"
#include "platform/system/safe_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

namespace zr {

namespace {

using namespace text_syntax;

/// The length of an axis, with no more digits than it takes to get its scale back.
QString ExtentText(const TSPMAxisInfo& axis, int count)
{
    const double extent = static_cast<double>(axis.Scale) * count;
    // Tries 6 to 14 digits and takes the first text that gives the same float scale. A scale of
    // 0.1f with 3 samples has the extent 0.30000000447, but "0.3" already divides back to 0.1f.
    // With a count of 0 the quotient is NaN, which equals nothing, so the loop runs out.
    for (int digits = std::numeric_limits<float>::digits10; digits < std::numeric_limits<double>::digits10; ++digits) {
        const double rounded = QString::number(extent, 'g', digits).toDouble();
        if (AxisScale(rounded, count) == axis.Scale)
            return ExactText(rounded);
    }
    return ExactText(extent);
}

QString ColumnTitle(const TTableColumnInfo& info, int column)
{
    // Tabs and line breaks inside a name become single blanks here, since a tab left in would look
    // like the start of another column.
    QString name = FixedText(info.Name).simplified();
    if (name.isEmpty())
        name = QString("Column %1").arg(column + 1);
    // The unit is what follows the last comma, so a name with a comma needs one more.
    const QString unit = FixedText(info.Unit).simplified();
    // The name "a, b" without a unit becomes "a, b,", whose empty last part keeps "b" from passing
    // for the unit.
    return unit.isEmpty() && !name.contains(',') ? name : QString(name + ", " + unit).trimmed();
}

class TTextWriter {
public:
    explicit TTextWriter(QIODevice& device) : FDevice(device) {}

    bool Failed() const { return FFailed; }

    void WriteLine(const QString& text) { Write(text.toStdString() + '\n'); }

    void WriteMatrix(const TPMatrixDataBase& matrix)
    {
        WriteNames(*matrix.GetField());
        WriteExtent(Width, matrix.GetXAxis(), matrix.GetNx());
        WriteExtent(Height, matrix.GetYAxis(), matrix.GetNy());
        WriteOffset(XOffset, matrix.GetXAxis());
        WriteOffset(YOffset, matrix.GetYAxis());
        WriteComment(ValueUnits, FixedText(matrix.GetZAxis().Unit));
        const TSampleText sampleText(matrix);
        // Both forms of a row are needed: the value is what gets written, the raw sample is what
        // its text is cached under or checked against.
        std::vector<double> raw(matrix.GetNx());
        std::vector<double> values(matrix.GetNx());
        for (int y = 0; y < matrix.GetNy(); ++y) {
            matrix.ReadRawRow(y, raw);
            matrix.ReadRow(y, values);
            FRow.clear();
            for (std::size_t x = 0; x < values.size(); ++x) {
                sampleText.Append(FRow, raw[x], values[x]);
                FRow.push_back('\t');
            }
            // The tab after the last sample becomes the line end, which needs a row of at least
            // one sample.
            FRow.back() = '\n';
            Write(FRow);
        }
    }

    /// A table that has the file to itself starts with its titles, as a spreadsheet expects.
    void WriteTable(const TPTableData& table, bool named)
    {
        if (named)
            WriteNames(*table.GetField());
        QStringList titles;
        std::vector<std::span<const float>> columns;
        for (int column = 0; column < table.GetNumColumns(); ++column) {
            titles.append(ColumnTitle(*table.GetColumnInfo(column), column));
            columns.push_back(table.GetColumn(column));
        }
        const QString line = titles.join('\t');
        if (line.startsWith('#') || line.endsWith(':') || !LooksLikeTitles(line.toStdString()))
            WriteComment(Columns, QString::number(titles.size()));
        WriteLine(line);

        std::vector<float> cells(columns.size());
        // The first column sets the number of rows, so there must be at least one column, and none
        // may be shorter than the first.
        for (std::size_t row = 0; row < columns.front().size(); ++row) {
            std::ranges::transform(columns, cells.begin(), [row](auto column) { return column[row]; });
            WriteRow(cells);
        }
    }

private:
    void Write(const std::string& text)
    {
        // A short write counts as a failure, and after the first one nothing more is sent to the
        // device.
        FFailed = FFailed || FDevice.write(text.data(), std::ssize(text)) != std::ssize(text);
    }

    void WriteComment(const QString& key, const QString& value)
    {
        // Both places are filled in one pass, so a "%1" inside a value stays as it is. Simplifying
        // keeps the comment on one line, and trimming drops the blank after the colon when the
        // value is empty.
        WriteLine(QString("# %1: %2").arg(key, value.simplified()).trimmed());
    }

    void WriteNames(const IZRDataField& field)
    {
        WriteComment(Channel, field.GetTypeName());
        if (field.GetName() != field.GetTypeName())
            WriteComment(Name, field.GetName());
    }

    void WriteExtent(const QString& key, const TSPMAxisInfo& axis, int count)
    {
        WriteComment(key, ExtentText(axis, count) + ' ' + FixedText(axis.Unit));
    }

    void WriteOffset(const QString& key, const TSPMAxisInfo& axis)
    {
        if (const auto offset = static_cast<float>(AxisIndexToValue(axis, 0)); offset != 0)
            WriteComment(key, ExactText(offset) + ' ' + FixedText(axis.Unit));
    }

    /// Each number in the shortest form that reads back to it.
    template <class T>
    void WriteRow(const std::vector<T>& values)
    {
        FRow.clear();
        for (const T value : values) {
            char text[32];
            FRow.append(text, std::to_chars(std::begin(text), std::end(text), value).ptr).push_back('\t');
        }
        FRow.back() = '\n';
        Write(FRow);
    }

    QIODevice& FDevice;
    std::string FRow;
    bool FFailed = false;
};

} // namespace

// FPlainFloats is worked out from FType and FAxis, and members are initialised in the order of
// their declaration, so the class must declare those two first.
TSampleText::TSampleText(const TPMatrixDataBase& matrix)
    : FType(matrix.GetMatrixDataType()), FAxis(matrix.GetZAxis()),
      FPlainFloats(FType == dt4r && FAxis.Scale == 1 && FAxis.StartPoint == 0 && FAxis.Deskew == 0)
{
    // Integers of one or two bytes have at most 65536 different samples, so each gets a slot for
    // its text. For other types the cache stays empty, which is how Append tells them apart.
    VisitSampleType(FType, [&]<class T>(T) {
        if constexpr (std::is_integral_v<T> && sizeof(T) <= 2) {
            FLowest = std::numeric_limits<T>::lowest();
            FCache.resize(std::size_t{1} << (8 * sizeof(T)));
        }
    });
}

// Fills the cache although it is const, so threads must not share one object without a lock.
void TSampleText::Append(std::string& out, double raw, double value) const
{
    char text[32];
    char* const end = std::end(text);
    if (!FCache.empty()) {
        // The slot depends on the raw sample alone, so equal samples must come with equal values.
        // For 16-bit signed samples -32768 has slot 0 and 0 has slot 32768.
        TCachedText& cached = FCache[static_cast<std::size_t>(raw - FLowest)];
        // A length of 0 marks a slot not yet filled, as a number's text has at least one
        // character.
        if (cached.Length == 0) {
            const char* const last = std::to_chars(cached.Digits.begin(), cached.Digits.end(), value).ptr;
            cached.Length = static_cast<std::uint8_t>(last - cached.Digits.data());
        }
        out.append(cached.Digits.data(), cached.Length);
        return;
    }
    if (FType != dt4r || !std::isfinite(value)) {
        out.append(text, std::to_chars(text, end, value).ptr);
        return;
    }
    // Here the value is the sample itself, so the shortest float text will do: "0.1" rather than
    // the double's 0.10000000149011612.
    if (FPlainFloats) {
        out.append(text, std::to_chars(text, end, static_cast<float>(raw)).ptr);
        return;
    }
    // Below a float's decimal digits no text tells a float sample apart from its neighbours.
    for (int digits = value == 0 ? 1 : std::numeric_limits<float>::digits10;
         digits < std::numeric_limits<double>::max_digits10; ++digits) {
        char* const last = std::to_chars(text, end, value, std::chars_format::general, digits).ptr;
        double written = 0;
        std::from_chars(text, last, written);
        if (GivesBack(written, raw)) {
            out.append(text, last);
            return;
        }
    }
    out.append(text, std::to_chars(text, end, value).ptr);
}

QString TSampleText::Text(double raw, double value) const
{
    std::string text;
    Append(text, raw, value);
    return QString::fromLatin1(text.data(), std::ssize(text));
}

bool TSampleText::GivesBack(double written, double raw) const
{
    if (FAxis.Scale == 0)
        return written == AxisIndexToValue(FAxis, raw);
    // Both sides are compared as floats, so that rounding in the double arithmetic does not ask
    // for digits the sample cannot hold.
    return static_cast<float>(AxisValueToIndex(FAxis, written)) == static_cast<float>(raw);
}

bool HasTextForm(IZRDataField* field)
{
    return TPZRMatrixData(field) || TPTableData(field);
}

bool WriteFieldsAsText(std::span<IZRDataField* const> fields, QIODevice& device)
{
    // All fields are checked before the first byte is written, so a refusal leaves the device
    // untouched. No fields at all pass the check and write nothing.
    if (!std::ranges::all_of(fields, HasTextForm))
        return false;
    TTextWriter writer(device);
    for (std::size_t index = 0; index < fields.size(); ++index) {
        if (index > 0)
            writer.WriteLine({});
        if (const TPZRMatrixData matrix = fields[index])
            writer.WriteMatrix(*matrix);
        else
            writer.WriteTable(fields[index], fields.size() > 1);
    }
    return !writer.Failed();
}

TStatus SaveTextFile(const QString& path, std::span<IZRDataField* const> fields)
{
    if (fields.empty())
        return CannotWrite(path, "there is no matrix or table to write");
    return WriteFileSafely(path, [fields](QIODevice& file) { return WriteFieldsAsText(fields, file); });
}

} // namespace zr
