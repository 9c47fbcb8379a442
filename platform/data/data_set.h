#pragma once

#include "platform/data/data_field.h"

#include <QHash>
#include <QSet>
#include <QVarLengthArray>

#include <span>

namespace zr {

/// What the host needs to know of a data set that it made.
class IDataSetObserver {
public:
    /// The field is complete, and can be given its companions.
    virtual void FieldAdded(TZRDataField& field) = 0;
    /// The field was removed or its set closed. Its objects and companions are gone; it is still readable.
    virtual void FieldDetached(TZRDataField& field) = 0;
    /// The field's values, name, type or description changed.
    virtual void FieldChanged(TZRDataField& field) = 0;
    /// The data set's name, title or modified state changed.
    virtual void DataSetChanged(TZRDataSet& dataSet) = 0;
    /// The data set was closed, or lost its last reference. Nothing more is heard of it.
    virtual void DataSetClosed(TZRDataSet& dataSet) = 0;

protected:
    ~IDataSetObserver() = default;
};

class TZRDataSet final : public IZRDataSet {
public:
    /// Modules ask the host instead, so that the fields get their companions.
    static IH<TZRDataSet> Create(IDataSetObserver* observer = nullptr);

    int AddRef() override;
    int Release() override;

    IZRPropertyOwner& Properties() override { return FProperties; }
    TObjectList& Companions() { return FCompanions; }

    QString GetName() const override { return FName; }
    /// Also sets the title back to the name without its folder.
    void SetName(const QString& name) override;
    QString GetTitle() const override { return FTitle; }
    void SetTitle(const QString& title);
    bool IsModified() const override { return FModified; }
    void SetModified(bool modified) override;

    int GetTypeCount() const override;
    QStringList ListFieldTypes() const override;
    QString FieldTypeOfKind(const QString& kind, int index) const override;

    int GetFieldCount(const QString& type) const override;
    int GetFieldCountAt(int typeIndex) const override;
    IZRDataField* GetField(const QString& type, int index) const override;
    IZRDataField* FieldAt(int typeIndex, int index) const override;
    IZRDataField* FindField(const QString& type, const QString& name) const override;
    IZRDataField* FindFieldByName(const QString& displayName) const override;
    std::vector<IZRDataField*> ListFields() const override;
    std::vector<IZRDataField*> ListFields(const QString& type) const override;
    std::vector<IZRDataField*> ListFieldsOfKind(TFieldKind kind) const override;
    std::vector<IZRDataField*> ListFieldsByAge() const override;
    void ForEachField(const std::function<void(IZRDataField*)>& visit) const override;

    QString MakeUniqueFieldName(const QString& base) const override;
    IZRDataField* AddField(const QString& type, const QString& name, std::vector<TPropertyValue> properties) override;
    void RemoveField(IZRDataField* field) override;
    /// Keeps `MakeUniqueFieldName` from giving the name out. The names are a property, and so go into the file.
    void RetireFieldName(const QString& name);

    void SendEvent(int event, void* a = nullptr, void* b = nullptr) override;

    /// Detaches and destroys every object and companion, and with them the references that views
    /// hold. The content stays readable for whoever still has one.
    void Close();
    bool IsClosed() const { return FClosed; }

private:
    friend class TZRDataField;

    explicit TZRDataSet(IDataSetObserver* observer) : FObserver(observer) {}
    ~TZRDataSet() = default;

    /// The fields by type and by name, each list oldest first. An added field goes onto the end of its lists;
    /// any other change makes the index stale, and the next look-up builds it afresh.
    struct TFieldIndex {
        /// In the order of their oldest fields.
        QStringList Types;
        QHash<QString, std::vector<TZRDataField*>> ByType;
        /// Most names have one field, which needs no memory of its own.
        QHash<QString, QVarLengthArray<TZRDataField*, 1>> ByName;

        void Add(TZRDataField& field);
    };

    const TFieldIndex& Index() const;
    /// A field was removed, renamed or given another type.
    void IndexChanged();
    std::span<TZRDataField* const> FieldsNamed(const QString& name) const;
    const std::vector<TZRDataField*>& FieldsOfType(const QString& type) const;
    const QSet<QString>& RetiredNameSet() const;

    std::vector<IH<TZRDataField>> HoldFields() const;
    QStringList RetiredNames() const;
    bool IsNameShared(const TZRDataField& field) const;
    void Detach(TZRDataField& field);
    void FieldChanged(TZRDataField& field);
    void DropRemovedField(TZRDataField& field);

    IDataSetObserver* FObserver;
    int FReferences = 0;
    bool FModified = false;
    bool FClosed = false;
    QString FName;
    QString FTitle;
    TPropertyOwner FProperties;
    TObjectList FCompanions;
    std::vector<std::unique_ptr<TZRDataField>> FFields;
    mutable TFieldIndex FIndex;
    mutable bool FIndexStale = false;
    /// For a base name, a number below which every numbered name of it is taken. Names only come while it is
    /// kept: it is forgotten when one goes.
    mutable QHash<QString, int> FFirstFreeNumbers;
    /// The retired names, as parsed from the property's bytes.
    mutable QByteArray FRetiredBytes;
    mutable QSet<QString> FRetired;
    /// Removed fields on which somebody still has a reference.
    std::vector<std::unique_ptr<TZRDataField>> FRemovedFields;
};

} // namespace zr
