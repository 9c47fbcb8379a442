/*
 * Creates, converts, reads and writes matrices kept in a data field as two properties, a header
 * and a block of samples. The row, column and single-sample calls end in `Read` or `Write`, which
 * clip the line, pick the sample type and map through the Z axis. `Header` is the gate: it
 * compares the two properties at each call and answers an empty matrix when they disagree. Changes
 * of size or type go through `SetSPMMatrixMinInfo` and, where the block is replaced, `SetSamples`.
 */
#include "platform/data/matrix_data.h"

#include "platform/data/property.h"
#include "platform/data/value_range.h"
#include "platform/system/memory_block.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zr {

namespace {

constexpr TSPMMatrixMinInfo NoMatrix;
constexpr TSPMAxisInfo RawAxis;

/// The part of a line of samples that lies inside the matrix.
struct TRun {
    /// How many of the line's samples come before it.
    std::size_t Skipped = 0;
    std::size_t Count = 0;
    /// In samples, within the block.
    std::size_t Offset = 0;
    std::size_t Stride = 1;
};

// In a matrix 4 wide and 3 high, 5 samples of row 1 from column -2 give begin 0 and end 3: skip 2,
// count 3, offset 1 * 4 + 0 = 4, stride 1.
TRun ClipLine(const TSPMMatrixMinInfo& info, TPoint first, bool isColumn, std::ptrdiff_t length)
{
    const std::ptrdiff_t along = isColumn ? first.Y : first.X;
    const int across = isColumn ? first.X : first.Y;
    const std::ptrdiff_t begin = std::max<std::ptrdiff_t>(along, 0);
    const std::ptrdiff_t end = std::min<std::ptrdiff_t>(along + length, isColumn ? info.Ny : info.Nx);
    // An empty matrix ends here with a count of 0, which keeps `Read` and `Write` from touching
    // `FData` when it is null.
    if (across < 0 || across >= (isColumn ? info.Nx : info.Ny) || begin >= end)
        return {};
    const std::size_t x = isColumn ? across : begin;
    const std::size_t y = isColumn ? begin : across;
    return {static_cast<std::size_t>(begin - along), static_cast<std::size_t>(end - begin), y * info.Nx + x,
            isColumn ? info.Nx : 1u};
}

bool IsIdentity(const TSPMAxisInfo& axis)
{
    return axis.Scale == 1 && axis.StartPoint == 0 && axis.Deskew == 0;
}

template <class T, class Map>
void Load(const T* samples, std::size_t stride, std::span<double> values, Map toValue)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = toValue(samples[i * stride]);
}

/// False when `T` cannot hold a value; some of the samples may then have been written.
template <class T, class Map>
bool Store(std::span<const double> values, T* samples, std::size_t stride, Map toRaw)
{
    using TLimits = std::numeric_limits<T>;
    if constexpr (std::is_integral_v<T>) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double raw = toRaw(values[i]);
            // Written so that NaN fails too. For a signed 2-byte type the limits are -32768.5 and
            // 32767.5, both excluded, so the rounding below cannot leave the type.
            if (!(raw > TLimits::min() - 0.5 && raw < TLimits::max() + 0.5))
                return false;
            // The cast cuts towards zero, so the added half makes it round to nearest, halves away
            // from zero: 2.5 becomes 3 and -2.5 becomes -3.
            samples[i * stride] = static_cast<T>(raw + std::copysign(0.5, raw));
        }
        return true;
    } else {
        int infinite = 0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const T sample = static_cast<T>(toRaw(values[i]));
            samples[i * stride] = sample;
            if constexpr (sizeof(T) < sizeof(double))
                infinite |= std::abs(sample) == TLimits::infinity() ? -1 : 0;
        }
        // An infinity that was handed in may be stored; only a finite value that became infinite
        // counts as a failure, as a raw 1e39 does in a 4-byte real.
        return !infinite || std::ranges::none_of(values, [&](double value) {
            return std::isfinite(value) && std::abs(toRaw(value)) > TLimits::max();
        });
    }
}

/// `source`, a block that `from` describes, cut or padded with zeros to `nx` by `ny` samples.
std::vector<std::byte> Resized(std::span<const std::byte> source, const TSPMMatrixMinInfo& from, int nx, int ny)
{
    const std::size_t size = SampleSize(from.DataType);
    std::vector<std::byte> block = ZeroedBlock<std::byte>(size * nx * ny);
    for (int y = 0; y < std::min<int>(ny, from.Ny); ++y)
        std::copy_n(&source[size * from.Nx * y], size * std::min<int>(nx, from.Nx), &block[size * nx * y]);
    return block;
}

} // namespace

TSPMAxisInfo MakeAxisInfo(const QString& name, const QString& unit, double scale)
{
    TSPMAxisInfo axis;
    SetFixedText(axis.Name, name);
    SetFixedText(axis.Unit, unit);
    axis.Scale = static_cast<float>(scale);
    return axis;
}

IZRDataField* TPMatrixDataBase::CreateZRMatrixData(IZRDataSet* dataSet, const QString& type, const QString& name,
                                                   int nx, int ny, TDataType dataType)
{
    // Checked before the casts to 16 bits, where 65537 would turn into 1.
    if (nx < 1 || ny < 1 || nx > MaxSize || ny > MaxSize)
        return nullptr;
    return CreateZRMatrixData(
        dataSet, type, name,
        {.Nx = static_cast<std::uint16_t>(nx), .Ny = static_cast<std::uint16_t>(ny), .DataType = dataType});
}

IZRDataField* TPMatrixDataBase::CreateZRMatrixData(IZRDataSet* dataSet, const QString& type, const QString& name,
                                                   const TSPMMatrixMinInfo& info, std::vector<std::byte> samples)
{
    const std::size_t size = SampleBlockSize(info);
    if (!dataSet || size == 0 || (!samples.empty() && samples.size() != size))
        return nullptr;
    if (samples.empty())
        samples = ZeroedBlock<std::byte>(size);
    // The block is pushed separately because elements of an initializer list can only be copied,
    // while `push_back` can move the samples.
    std::vector<TPropertyValue> properties{{MatrixInfoProperty, RecordBytes(info)}};
    properties.push_back({MatrixDataKind, std::move(samples)});
    return dataSet->AddField(type, name, std::move(properties));
}

std::vector<std::byte> TPMatrixDataBase::ConvertZRMatrixData(TSPMMatrixMinInfo& info, std::span<const std::byte> source,
                                                             TDataType to)
{
    std::vector<std::byte> samples = ZeroedBlock<std::byte>(std::size_t{info.Nx} * info.Ny * SampleSize(to));
    // An empty answer marks failure, and `SetSamples` turns it into false.
    if (!ConvertSamples(info, source, to, samples))
        samples.clear();
    return samples;
}

TPMatrixDataBase::TPMatrixDataBase(IZRDataField* field) : FField(field)
{
    if (!field)
        return;
    FInfo = field->Properties().GetProperty(MatrixInfoProperty);
    FData = field->Properties().GetProperty(MatrixDataKind);
}

// The reference leads into the stored record, so a caller that still needs the old header after a
// write must copy it. A 100 by 50 header of 2-byte samples agrees only with a block of 10000
// bytes.
const TSPMMatrixMinInfo& TPMatrixDataBase::Header() const
{
    const auto* info = RecordIn<TSPMMatrixMinInfo>(FInfo);
    const std::size_t size = info ? SampleBlockSize(*info) : 0;
    return size > 0 && FData && FData->GetSize() == size ? *info : NoMatrix;
}

std::span<const std::byte> TPMatrixDataBase::GetSamples() const
{
    return {FData ? FData->GetData() : nullptr, SampleBlockSize(Header())};
}

std::span<std::byte> TPMatrixDataBase::GetSamples()
{
    return {FData ? FData->GetData() : nullptr, SampleBlockSize(Header())};
}

bool TPMatrixDataBase::SetSamples(const TSPMMatrixMinInfo& info, std::vector<std::byte> samples)
{
    // `GetNx` is above 0 only when both properties exist, so the two dereferences below need no
    // test of their own.
    if (GetNx() == 0 || samples.empty() || samples.size() != SampleBlockSize(info))
        return false;
    *RecordIn<TSPMMatrixMinInfo>(FInfo) = info;
    FData->SetData(std::move(samples));
    return true;
}

bool TPMatrixDataBase::SetSPMMatrixMinInfo(const TSPMMatrixMinInfo& info)
{
    const TSPMMatrixMinInfo old = Header();
    if (old.Nx == 0 || SampleBlockSize(info) == 0)
        return false;
    const bool sameSize = info.Nx == old.Nx && info.Ny == old.Ny;
    if (info.DataType == old.DataType) {
        if (!sameSize)
            return SetSamples(info, Resized(GetSamples(), old, info.Nx, info.Ny));
        *RecordIn<TSPMMatrixMinInfo>(FInfo) = info;
        return true;
    }

    const auto allFinite = [](auto samples) {
        return std::ranges::all_of(samples, [](auto sample) { return std::isfinite(sample); });
    };
    // Looks at the samples as they are before the resize, so a NaN in a part that would be cut off
    // also makes the call fail.
    if (!IsRealType(info.DataType) && !VisitSamples(allFinite))
        return false;
    // Conversion needs a header that describes its source: the new size and axes, but still the
    // old type. It comes back with the new type and, where the samples were shifted or spread,
    // another Z axis.
    TSPMMatrixMinInfo header = info;
    header.DataType = old.DataType;
    std::vector<std::byte> samples =
        sameSize ? ConvertZRMatrixData(header, GetSamples(), info.DataType)
                 : ConvertZRMatrixData(header, Resized(GetSamples(), old, info.Nx, info.Ny), info.DataType);
    return SetSamples(header, std::move(samples));
}

bool TPMatrixDataBase::SetMatrixDataType(TDataType type)
{
    TSPMMatrixMinInfo info = Header();
    info.DataType = type;
    return SetSPMMatrixMinInfo(info);
}

void TPMatrixDataBase::SetUpdating(bool updating)
{
    const TDataType type = GetMatrixDataType();
    // A 4-byte real has 24 bits of precision and holds integers of 1 or 2 bytes exactly; 4-byte
    // integers need the 53 bits of `dt8r`. The end of a rewrite changes nothing.
    if (updating && !IsRealType(type))
        SetMatrixDataType(SampleSize(type) < 4 ? dt4r : dt8r);
}

void TPMatrixDataBase::Read(TLine line, std::span<double> values, bool raw) const
{
    const TSPMMatrixMinInfo& info = Header();
    const TRun run = ClipLine(info, line.First, line.IsColumn, std::ssize(values));
    if (run.Count < values.size())
        std::ranges::fill(values, 0.0);
    if (run.Count == 0)
        return;

    const TSPMAxisInfo axis = raw ? RawAxis : info.Z;
    const std::span<double> inside = values.subspan(run.Skipped, run.Count);
    VisitSampleType(info.DataType, [&]<class T>(T) {
        const T* samples = reinterpret_cast<const T*>(FData->GetData()) + run.Offset;
        if (IsIdentity(axis))
            Load(samples, run.Stride, inside, [](double sample) { return sample; });
        else
            Load(samples, run.Stride, inside, [axis](double sample) { return AxisIndexToValue(axis, sample); });
    });
}

void TPMatrixDataBase::Write(TLine line, std::span<const double> values, bool raw)
{
    // Must stay a reference: widening rewrites this record in place, and the loop at the end reads
    // the new `DataType` through it. With a copy, the block would be written as the old type.
    const TSPMMatrixMinInfo& info = Header();
    const TRun run = ClipLine(info, line.First, line.IsColumn, std::ssize(values));
    if (run.Count == 0)
        return;

    const TSPMAxisInfo& axis = raw ? RawAxis : info.Z;
    const double start = axis.StartPoint;
    const double deskew = axis.Deskew;
    // A zero scale has no inverse; with 0 here a finite value is stored as -deskew rather than as
    // infinity or NaN. With scale 0.5, start 10 and no deskew, a height of 12 gives (12 - 10) * 2
    // = 4.
    const double perStep = axis.Scale == 0 ? 0 : 1.0 / axis.Scale;
    const std::span<const double> inside = values.subspan(run.Skipped, run.Count);
    // After a failure the whole run is stored again in the wider type, which replaces samples
    // already written. A raw 1e39 takes a 2-byte integer matrix through `dt4r`, where it would
    // become infinite, to `dt8r`; NaN stops at `dt4r`.
    const auto store = [&]<class T>(T) {
        T* samples = reinterpret_cast<T*>(FData->GetData()) + run.Offset;
        if (IsIdentity(axis))
            return Store(inside, samples, run.Stride, [](double value) { return value; });
        return Store(inside, samples, run.Stride, [=](double value) { return (value - start) * perStep - deskew; });
    };
    // Ends with `dt8r` at the latest, which holds everything.
    while (!VisitSampleType(info.DataType, store))
        SetMatrixDataType(SampleSize(info.DataType) < 4 ? dt4r : dt8r);
}

double TPMatrixDataBase::GetValue(int x, int y) const
{
    double value = 0;
    ReadRow(y, {&value, 1}, x);
    return value;
}

void TPMatrixDataBase::SetValue(int x, int y, double value)
{
    WriteRow(y, {&value, 1}, x);
}

double TPMatrixDataBase::GetRawValue(int x, int y) const
{
    double value = 0;
    ReadRawRow(y, {&value, 1}, x);
    return value;
}

void TPMatrixDataBase::SetRawValue(int x, int y, double value)
{
    WriteRawRow(y, {&value, 1}, x);
}

void TPMatrixDataBase::ReadRow(int y, std::span<double> values, int firstColumn) const
{
    Read({{firstColumn, y}, false}, values, false);
}

void TPMatrixDataBase::WriteRow(int y, std::span<const double> values, int firstColumn)
{
    Write({{firstColumn, y}, false}, values, false);
}

void TPMatrixDataBase::ReadRawRow(int y, std::span<double> values, int firstColumn) const
{
    Read({{firstColumn, y}, false}, values, true);
}

void TPMatrixDataBase::WriteRawRow(int y, std::span<const double> values, int firstColumn)
{
    Write({{firstColumn, y}, false}, values, true);
}

void TPMatrixDataBase::ReadColumn(int x, std::span<double> values, int firstRow) const
{
    // `true` makes `ClipLine` step a whole row at a time: column 2 of a matrix 4 wide lies at
    // offsets 2, 6, 10.
    Read({{x, firstRow}, true}, values, false);
}

void TPMatrixDataBase::WriteColumn(int x, std::span<const double> values, int firstRow)
{
    Write({{x, firstRow}, true}, values, false);
}

void TPMatrixDataBase::ReadRawColumn(int x, std::span<double> values, int firstRow) const
{
    Read({{x, firstRow}, true}, values, true);
}

void TPMatrixDataBase::WriteRawColumn(int x, std::span<const double> values, int firstRow)
{
    Write({{x, firstRow}, true}, values, true);
}

std::vector<double> TPMatrixDataBase::ReadValues() const
{
    // `std::size_t` keeps the products out of `int`: 65535 by 65535 is 4294836225 samples.
    const std::size_t nx = GetNx();
    const int ny = GetNy();
    std::vector<double> values(nx * ny);
    for (int y = 0; y < ny; ++y)
        ReadRow(y, std::span(values).subspan(y * nx, nx));
    return values;
}

TRect TPMatrixDataBase::ClampArea(std::optional<TRect> area) const
{
    return area ? area->ClampedTo(GetNx(), GetNy()) : TRect::OfSize(GetNx(), GetNy());
}

std::optional<TRange> TPMatrixDataBase::GetRange(std::optional<TRect> area) const
{
    const TSPMMatrixMinInfo& info = Header();
    if (info.Nx == 0)
        return std::nullopt;
    const TRect rect = ClampArea(area);
    // Searches the raw samples and maps just the two ends, which is enough because the axis is
    // linear.
    const std::optional<TRange> raw = VisitSamples([&](auto samples) {
        std::optional<TRange> range;
        for (std::size_t y = rect.Top; std::cmp_less_equal(y, rect.Bottom); ++y)
            range = UniteRanges(range, FiniteRange(samples.subspan(y * info.Nx + rect.Left, rect.Columns())));
        return range;
    });
    if (!raw)
        return std::nullopt;
    // A negative scale swaps the ends, so they are ordered again: raw 1 to 5 with scale -2, start
    // 0 and no deskew gives -2 and -10, hence -10 to -2.
    const double ends[] = {AxisIndexToValue(info.Z, raw->Min), AxisIndexToValue(info.Z, raw->Max)};
    return FiniteRange<double>(ends);
}

} // namespace zr
