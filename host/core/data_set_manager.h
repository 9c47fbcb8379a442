#pragma once

#include "api/registries.h"
#include "platform/data/data_set.h"

#include <QObject>

#include <map>

namespace zr::host {

class TFactoryRegistry;

/// Makes data sets, gives them and their fields companions, and keeps the list of the open ones.
class TDataSetManager final : public QObject,
                              public IZRDataSetManager,
                              public IZRDataSetIndex,
                              private IDataSetObserver {
    Q_OBJECT

public:
    struct TOpenSet {
        IH<TZRDataSet> DataSet;
        /// Empty for a data set that is listed on its own.
        QString Group;
        /// As it was last announced.
        QString Title;
    };

    explicit TDataSetManager(const TFactoryRegistry& factories) : FFactories(factories) {}
    ~TDataSetManager() override;

    void Add(IZRDataSet* dataSet) override;
    void AddToGroup(IZRDataSet* dataSet, const QString& group) override;
    void ForEach(const std::function<void(IZRDataSet*)>& visit) const override;
    void DeleteField(IZRDataField* field) override;
    IZRDataField* FindField(const QString& displayName) const override;
    QString MakeUniqueName(const QString& base, const QString& extension) const override;

    int IdOf(IZRDataSet* dataSet) override;
    IZRDataSet* DataSetOf(int id) const override;

    IH<TZRDataSet> Create();
    const std::vector<TOpenSet>& OpenSets() const { return FOpen; }
    bool IsOpen(const IZRDataSet* dataSet) const;
    /// Closes the data set's windows and lets go of it, without asking.
    void Close(IZRDataSet* dataSet);
    /// Closes every data set that was made here, open or not.
    void CloseAll();

signals:
    /// A data set was opened or closed, or an open one gained a field or changed its title or state.
    void ListChanged();
    void FieldEdited(zr::IZRDataField* field);
    /// An open data set has a new title, as after "Save as".
    void TitleChanged(zr::IZRDataSet* dataSet, const QString& previous);
    /// These two are emitted for the data sets that are not open too.
    void FieldGone(zr::IZRDataField* field);
    void DataSetGone(zr::IZRDataSet* dataSet);

private:
    void FieldAdded(TZRDataField& field) override;
    void FieldDetached(TZRDataField& field) override;
    void FieldChanged(TZRDataField& field) override;
    void DataSetChanged(TZRDataSet& dataSet) override;
    void DataSetClosed(TZRDataSet& dataSet) override;

    void MakeCompanions(const char* ownerClass, TObjectList& companions, std::initializer_list<int> events,
                        void* owner) const;
    bool IsTitleTaken(const QString& title, const IZRDataSet* except) const;

    const TFactoryRegistry& FFactories;
    std::vector<TOpenSet> FOpen;
    /// Every data set that was made here and is not closed, by its number.
    std::map<int, TZRDataSet*> FLive;
    int FNextId = 1;
};

/// The first field that can be shown: a service layer only where there is nothing else. Null for an empty set.
IZRDataField* FirstField(const IZRDataSet& dataSet);

} // namespace zr::host
