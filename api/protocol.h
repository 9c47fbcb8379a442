#pragma once

#include <QStringList>

#include <functional>
#include <optional>

namespace zr {

class IZRClass;
class IZRDataField;
class IZRDataSet;

/// Performs a recorded operation again on `target`. It gets the record's parameters as text and
/// split into items, and answers whether it succeeded.
using TProtocolGate = std::function<bool(IZRDataSet* target, const QString& paramText, const QStringList& params)>;

/// The log of the processing operations on each data set.
class IProtocol {
public:
    static constexpr char ServiceName[] = "TProtocolManager";

    /// Replaces an earlier gate of that name.
    virtual void RegisterGate(const QString& name, TProtocolGate gate) = 0;
    virtual void AddRecord(IZRDataSet* dataSet, const QString& gateName, const QString& paramText) = 0;
    virtual void AddRecordParams(IZRDataSet* dataSet, const QString& gateName, const QStringList& params) = 0;
    /// Nothing for a data set that never had a protocol.
    virtual std::optional<QStringList> GetProtocol(IZRDataSet* dataSet) const = 0;
    virtual void SetProtocol(IZRDataSet* dataSet, const QStringList& records) = 0;
    virtual void ClearProtocol(IZRDataSet* dataSet) = 0;
    virtual QChar GetParamDelimiter() const = 0;
    /// From now on the records of `derived` go into the protocol of `source`.
    virtual void AssociateDataSet(IZRDataSet* source, IZRDataSet* derived) = 0;
    /// The listener gets `ZRE_PROTOCOL_QUERY` before the protocol is saved.
    virtual void AddListener(IZRDataSet* dataSet, IZRClass* listener) = 0;

    // A record names its source by the name that the field had when the record was made, which an earlier
    // step of the same protocol may have given it. A gate finds its source through the replay, which knows
    // what its steps made and under which names.

    /// Tells the replay under way that the record being replayed made `result`. `names` are the names that
    /// such a result had before the host made them unique: first the one that it is given now, then, one for
    /// each, those that earlier versions gave it. Outside a replay nothing happens.
    virtual void AddReplayedResult(IZRDataField* result, const QStringList& names) = 0;
    /// The field of `target` that the record being replayed calls `name`: a result of this replay, under any
    /// naming, before a field that has that name; null when there is none.
    virtual IZRDataField* FindRecordedField(IZRDataSet* target, const QString& name) = 0;
    /// Ends the replay under way after the record being replayed, since its source `missingName` cannot be
    /// found; the replay says so, with the step and its `function`.
    virtual void StopReplay(const QString& function, const QString& missingName) = 0;

protected:
    ~IProtocol() = default;
};

} // namespace zr
