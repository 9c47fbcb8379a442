#pragma once

#include "afmclient/link/bridge.h"
#include "afmclient/parameters/groups.h"
#include "api/types.h"

#include <functional>
#include <map>

namespace zr::afmclient {

/// The kinds of attribute. The raw limits are those of a parameter counted in the instrument's own steps.
enum class TAttributeKind : quint16 { Max = 1, Min = 2, RawMax = 3, RawMin = 4 };

/// The readings that the instrument streams, as they lie on the wire.
struct TStateBlock {
    double ZExtension = 32767;
    double LoadReference = 32767;
    double Load = 32767;
    double Torsion = 32767;
    /// On the photodiode, in percent.
    double Intensity = 0;
};

enum class TReading { ZExtension, Load, Torsion, Fourth };

inline constexpr int StaticMode = 0;
inline constexpr int KelvinMode = 2;
inline constexpr int ModeCount = 3;

/// What the instrument last reported: parameters, limits and state. It outlasts a connection.
/// The instrument owns the true values, so sending one changes nothing here until it is echoed.
class TAfmDoc : public QObject {
    Q_OBJECT

public:
    explicit TAfmDoc(TAfmBridge& link);

    /// 0 until the parameter has arrived.
    double Value(TParameterId id) const;
    int IntValue(TParameterId id) const;
    bool IsOn(TParameterId id) const { return Value(id) != 0; }
    /// Stores the value as the parameter's type holds it. An unknown parameter is ignored.
    void SetValue(TParameterId id, double value);

    /// Calls `show` with every value that arrives for as long as `context` lives, and at once with one that has.
    void Observe(TParameterId id, const QObject* context, const std::function<void(double)>& show) const;
    /// The same for `LimitsChanged`; the first call comes at once in any case.
    void ObserveLimits(const QObject* context, const std::function<void()>& show) const;

    /// For a user's edits. While received values are being shown they send nothing, so that none is echoed.
    void SendDouble(TParameterId id, double value);
    /// Unsigned: 32 bits in the generator group, else 16.
    void SendInt(TParameterId id, int value);
    void SendBool(TParameterId id, bool value) { SendDouble(id, value); }
    /// Stores the value without a signal, and sends it.
    void Edit(TParameterId id, double value);

    /// 0 until the attribute has arrived.
    double GetAttribute(TParameterId id, TAttributeKind kind) const { return Attribute(id, kind, 0); }
    void SetAttribute(TParameterId id, quint16 kind, double value);
    TRange Limits(TParameterId id) const;
    /// 0 to 65535 until the instrument says otherwise.
    TRange ReadingRange(TReading reading, int mode) const;
    TRange ReadingRange(TReading reading) const { return ReadingRange(reading, Mode()); }

    /// The "AFM mode", held below `ModeCount`.
    int Mode() const;
    bool IsDynamicMode() const { return Mode() != StaticMode; }

    const TStateBlock& State() const { return FState; }
    void OnStateBlock(QByteArrayView block);

signals:
    /// Also when the value is the same as before.
    void ValueChanged(zr::afmclient::TParameterId id, double value);
    /// The instrument announced limits, or reported its mode, on which the ranges of the readings depend.
    void LimitsChanged();
    void StateChanged();

private:
    bool Store(TParameterId id, double value);
    double Attribute(TParameterId id, TAttributeKind kind, double fallback) const;

    TAfmBridge& FLink;
    std::map<TParameterId, double> FValues;
    std::map<std::pair<TParameterId, TAttributeKind>, double> FAttributes;
    TStateBlock FState;
};

/// How far `value` has come from the range's start to its end; 0 in an empty range.
constexpr double ShareOf(double value, TRange range)
{
    return range.Span() == 0 ? 0 : (value - range.Min) / range.Span();
}

} // namespace zr::afmclient
