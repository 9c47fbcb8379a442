/*
 * Holds the factory values of the cubic correction, checks its curves, and moves the record to and
 * from raw bytes and INI files. Export and Import both walk the fields through ForEachKey, so they
 * agree on the key names. Check only reports and changes nothing.
 */
#include "afmclient/parameters/nonlinearity.h"

#include "platform/system/ini_file.h"

#include <algorithm>
#include <cmath>

namespace zr::afmclient {

namespace {

constexpr char Section[] = "Advanced cubic correction";

/// Also false for a coefficient that is not finite.
bool KeepsEndPoint(double a, double b, double c)
{
    constexpr double end = 65535;
    constexpr double tolerance = 15;
    // The factory's first curve gives about -17633.60 + 2787.35 + 80381.23 = 65534.98 at the end,
    // which misses by less than one unit and passes. Truncation lets a miss of 15.9 pass too; a
    // NaN fails because its comparison is false.
    return std::abs(std::trunc(a * end * end * end + b * end * end + c * end - end)) <= tolerance;
}

/// Calls `visit(key, field)` for every field of the file.
template <class Record, class Visit>
void ForEachKey(Record& record, Visit visit)
{
    for (int direction = 0; direction < Record::DirectionCount; ++direction) {
        // Keys are built as "adv_cubfdxrangey" or "adv_cubfdxax01"; changing a part makes existing
        // files fall back to factory values.
        const QString stem = QString("adv_cubfd") + Record::AxisNames[direction];
        for (int axis = 0; axis < Record::RangeCount; ++axis)
            visit(stem + "range" + Record::AxisNames[axis], record.Ranges[direction][axis]);
        for (int i = 0; i < Record::CoefficientCount; ++i)
            visit(stem + Record::CoefficientNames[i], record.Coefficients[direction][i]);
    }
}

} // namespace

TNcCubicRecord TNcCubicRecord::Factory()
{
    constexpr float axis[] = {-6.265e-11F, 6.49e-07F, 1.226539F, -7.42e-11F, 1.254e-05F, 0.496868F};
    TNcCubicRecord record{.Ranges = {{13000, 18000}, {18000, 13000}}};
    for (auto& coefficients : record.Coefficients) {
        // The six numbers are one axis, forward then backward; the remainder repeats them for y,
        // so index 6 takes number 0 again.
        for (int i = 0; i < CoefficientCount; ++i)
            coefficients[i] = axis[i % std::size(axis)];
    }
    return record;
}

void TNcCubicRecord::Overwrite(QByteArrayView block)
{
    // Bytes past the record's 112 are dropped.
    std::copy_n(block.begin(), std::min(block.size(), Bytes().size()), reinterpret_cast<char*>(this));
}

QStringList TNcCubicRecord::Check() const
{
    QStringList warnings;
    for (int direction = 0; direction < DirectionCount; ++direction) {
        const auto& values = Coefficients[direction];
        // Three neighbouring coefficients make one curve, so a direction has four to check.
        for (int a = 0; a < CoefficientCount; a += 3) {
            if (!KeepsEndPoint(values[a], values[a + 1], values[a + 2])) {
                warnings << QString("Check %1, %2 and %3 parameters for fast scan direction %4")
                                .arg(CoefficientNames[a], CoefficientNames[a + 1], CoefficientNames[a + 2],
                                     AxisNames[direction]);
            }
        }
    }
    return warnings;
}

TStatus TNcCubicRecord::Export(const QString& path) const
{
    TIniFile file(path);
    ForEachKey(*this, [&file]<class T>(const QString& key, T value) {
        if constexpr (std::is_integral_v<T>)
            file.WriteInteger(Section, key, value);
        else
            file.WriteFloat(Section, key, double{value});
    });
    return file.Save();
}

TStatus TNcCubicRecord::Import(const QString& path)
{
    const TIniFile file(path);
    // Tested before the record is touched, so a failed read leaves it whole.
    if (!file.ReadStatus())
        return file.ReadStatus();
    *this = Factory();
    // Each field already holds its factory value and is passed as the default for its own key.
    ForEachKey(*this, [&file]<class T>(const QString& key, T& value) {
        if constexpr (std::is_integral_v<T>)
            value = file.ReadInteger(Section, key, value);
        else
            value = static_cast<float>(file.ReadFloat(Section, key, value));
    });
    return TStatus::Ok();
}

} // namespace zr::afmclient
