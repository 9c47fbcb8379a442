/*
 * Holds the client's copy of the instrument's parameters, their attributes and the latest state,
 * and passes changes on. Values from the link are converted to the parameter's type, stored and
 * then announced to observers; outgoing values go through SendDouble. Sending alone does not
 * change the stored value, whereas Edit stores it first.
 */
#include "afmclient/parameters/document.h"

#include "platform/system/numbers.h"

#include <cmath>

namespace zr::afmclient {

TAfmDoc::TAfmDoc(TAfmBridge& link) : FLink(link)
{
    connect(&link, &TAfmBridge::ValueReceived, this, &TAfmDoc::SetValue);
    connect(&link, &TAfmBridge::AttributeReceived, this, &TAfmDoc::SetAttribute);
    connect(&link, &TAfmBridge::LimitsAnnounced, this, &TAfmDoc::LimitsChanged);
    connect(&link, &TAfmBridge::NotificationReceived, this, [this](TBlockKey key, QByteArrayView block) {
        if (key == TBlockKey::State)
            OnStateBlock(block);
    });
}

// A value that has not been stored yet reads as 0.
double TAfmDoc::Value(TParameterId id) const
{
    const auto found = FValues.find(id);
    return found == FValues.end() ? 0 : found->second;
}

int TAfmDoc::IntValue(TParameterId id) const
{
    return TruncToInt(Value(id));
}

bool TAfmDoc::Store(TParameterId id, double value)
{
    const TParameter* parameter = FindParameter(id);
    if (parameter)
        FValues[id] = ConvertValue(value, parameter->Type);
    return parameter != nullptr;
}

void TAfmDoc::SetValue(TParameterId id, double value)
{
    if (!Store(id, value))
        return;
    // Reading ranges depend on the mode. The new mode is already stored here, so observers of the
    // limits compute with it.
    if (id == TDocCommon::AfmMode)
        emit LimitsChanged();
    emit ValueChanged(id, Value(id));
}

void TAfmDoc::Observe(TParameterId id, const QObject* context, const std::function<void(double)>& show) const
{
    connect(this, &TAfmDoc::ValueChanged, context, [id, show](TParameterId changed, double value) {
        if (changed == id)
            show(value);
    });
    // Without a stored value `show` waits for the first one instead of being given a 0.
    if (FValues.contains(id))
        show(Value(id));
}

void TAfmDoc::ObserveLimits(const QObject* context, const std::function<void()>& show) const
{
    connect(this, &TAfmDoc::LimitsChanged, context, show);
    show();
}

void TAfmDoc::SendDouble(TParameterId id, double value)
{
    // While the link applies values, controls may change in response; sending then would echo them
    // back.
    if (!FLink.ApplyingValues())
        FLink.SendValue(id, value);
}

void TAfmDoc::SendInt(TParameterId id, int value)
{
    const bool wide = id.Group == TDocGenerator::Amplitude.Group;
    SendDouble(id, ConvertValue(value, wide ? TValueType::Long : TValueType::Word));
}

void TAfmDoc::Edit(TParameterId id, double value)
{
    // Sends the value as converted for storing. ValueChanged is not emitted, so observers do not
    // hear of an edit from here.
    if (Store(id, value))
        SendDouble(id, Value(id));
}

void TAfmDoc::SetAttribute(TParameterId id, quint16 kind, double value)
{
    FAttributes[{id, static_cast<TAttributeKind>(kind)}] = value;
}

double TAfmDoc::Attribute(TParameterId id, TAttributeKind kind, double fallback) const
{
    const auto found = FAttributes.find({id, kind});
    return found == FAttributes.end() ? fallback : found->second;
}

TRange TAfmDoc::Limits(TParameterId id) const
{
    return {GetAttribute(id, TAttributeKind::Min), GetAttribute(id, TAttributeKind::Max)};
}

TRange TAfmDoc::ReadingRange(TReading reading, int mode) const
{
    // Each mode has a block of four numbers: mode 2 begins at 8. Until the attributes arrive, the
    // range is 0 to 65535.
    const TParameterId id{TDocLimits::Group, static_cast<quint16>(4 * mode + static_cast<int>(reading))};
    return {Attribute(id, TAttributeKind::Min, 0), Attribute(id, TAttributeKind::Max, 65535)};
}

int TAfmDoc::Mode() const
{
    return TruncToIndex(Value(TDocCommon::AfmMode), 0, ModeCount - 1);
}

void TAfmDoc::OnStateBlock(QByteArrayView block)
{
    TByteReader reader(block);
    const auto state = reader.Read<TStateBlock>();
    // One sum tests all five readings, since a single NaN or infinity makes it not finite. A
    // rejected block leaves the previous state in place and emits nothing.
    if (!reader
        || !std::isfinite(state.ZExtension + state.LoadReference + state.Load + state.Torsion + state.Intensity))
        return;
    FState = state;
    emit StateChanged();
}

} // namespace zr::afmclient
