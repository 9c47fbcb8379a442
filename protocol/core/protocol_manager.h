#pragma once

#include "api/protocol.h"
#include "framework/core/class_base.h"

#include <map>
#include <set>

namespace zr::protocol {

/// Keeps the records "gate[:index]~parameters" of each data set, under the set's name, and replays them.
class TProtManager final : public TPlainClass, public IProtocol {
public:
    void RegisterGate(const QString& name, TProtocolGate gate) override;
    void AddRecord(IZRDataSet* dataSet, const QString& gateName, const QString& paramText) override;
    void AddRecordParams(IZRDataSet* dataSet, const QString& gateName, const QStringList& params) override;
    std::optional<QStringList> GetProtocol(IZRDataSet* dataSet) const override;
    void SetProtocol(IZRDataSet* dataSet, const QStringList& records) override;
    void ClearProtocol(IZRDataSet* dataSet) override;
    QChar GetParamDelimiter() const override;
    void AssociateDataSet(IZRDataSet* source, IZRDataSet* derived) override;
    void AddListener(IZRDataSet* dataSet, IZRClass* listener) override;
    void AddReplayedResult(IZRDataField* result, const QStringList& names) override;
    IZRDataField* FindRecordedField(IZRDataSet* target, const QString& name) override;
    void StopReplay(const QString& function, const QString& missingName) override;

    /// A replay that ended at a record whose source was missing.
    struct TReplayStop {
        /// Of the record, counted from 0.
        qsizetype Step = 0;
        qsizetype Steps = 0;
        /// How many records before it were performed.
        qsizetype Replayed = 0;
        QString Function;
        QString MissingName;
    };

    /// Performs the records in order. `goOnAfter` is asked about each one that cannot be performed, except one
    /// whose source is missing: there the replay ends, and tells `stopped`.
    void PlayProtocol(IZRDataSet* dataSet, const std::function<bool(const QString& record)>& goOnAfter,
                      const std::function<void(const TReplayStop&)>& stopped = {});
    void NotifyListeners(IZRDataSet* dataSet);
    /// Drops what belongs to a data set that is being closed.
    void Forget(const IZRDataSet* dataSet);
    /// Keeps the records of a data set that has been given a new name, as when it gets a file.
    void Rename(const IZRDataSet* dataSet, const QString& previousName);
    /// Whether a recorded step made the field, which it does as the youngest field of its data set. A field
    /// that was renamed since counts as the user's own.
    bool IsMadeByStep(const IZRDataField* field) const;

private:
    struct TProtocolDSEntry {
        QStringList Lines;
        /// The derived data sets; a record's index counts in here. A closed one leaves a null.
        std::vector<IZRDataSet*> DataSets;
        std::vector<IZRClass*> Listeners;
        /// The data sets that wrote the entry under their own name. It goes with the last of them.
        std::set<const IZRDataSet*> Owners;
        /// The results of the recorded steps, with their data sets and names then. Only compared, never used.
        std::map<const IZRDataField*, std::pair<const IZRDataSet*, QString>> Made;
    };
    /// What a replay has made in one data set.
    struct TReplayedSet {
        struct TResult {
            IH<IZRDataField> Field;
            QString Type;
            /// Its name when its record was made, under each naming.
            QStringList Names;
        };
        /// The type and name of every field that was there before the replay made any.
        std::vector<std::pair<QString, QString>> Before;
        std::vector<TResult> Results;
    };
    struct TReplay {
        std::map<const IZRDataSet*, TReplayedSet> Sets;
        /// The namings under which every source found so far has the name that its record gives; empty for all.
        /// A protocol was written by one version, so this tells which naming its records follow.
        std::set<qsizetype> Namings;
        /// The function of the record being replayed and the source that it misses.
        std::optional<std::pair<QString, QString>> Missing;
    };
    using TProtocolMap = std::map<QString, TProtocolDSEntry>;
    using TGateMap = std::map<QString, TProtocolGate>;
    /// From a derived data set to the name of its source.
    using TAssociateDSMap = std::map<const IZRDataSet*, QString>;

    QString ProtocolNameOf(const IZRDataSet* dataSet) const;
    TProtocolDSEntry* FindEntry(const QString& name);
    TProtocolDSEntry* EntryForWriting(const IZRDataSet* dataSet);
    const TProtocolDSEntry* FindEntry(const QString& name) const;
    IZRDataSet* DataSetByIndex(const IZRDataSet& dataSet, int index);
    bool PlayRecord(IZRDataSet* dataSet, const QString& record);
    TReplayedSet& ReplayedSet(const IZRDataSet& dataSet, const IZRDataField* excluded = nullptr);

    TProtocolMap FProtocols;
    TGateMap FGates;
    TAssociateDSMap FAssociations;
    std::optional<TReplay> FReplay;
};

} // namespace zr::protocol
