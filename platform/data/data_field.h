/*
 * Declares the field class, which counts references together with its data set and keeps
 * companions apart from ordinary objects. Callers reach the objects through the privately
 * inherited list interface, and the set manages the field's state as a friend.
 */
#pragma once

#include "platform/data/object_list.h"
#include "platform/data/property_owner.h"

namespace zr {

class TZRDataSet;

/// Made and owned by its data set.
class TZRDataField final : public IZRDataField, private IZRObjectList {
public:
    TZRDataField(TZRDataSet& dataSet, QString typeName, QString name, std::vector<TPropertyValue> properties);

    int AddRef() override;
    int Release() override;

    IZRPropertyOwner& Properties() override { return FProperties; }
    // Hands out the field itself and not FObjects, so that additions pass the check for a detached
    // field and removals hold a reference.
    IZRObjectList& Objects() override { return *this; }
    TObjectList& Companions() { return FCompanions; }

    IZRDataSet* GetDataSet() const override;
    TFieldKind GetKind() const override;
    bool IsDetached() const override { return FDetached; }

    QString GetName() const override { return FName; }
    void SetName(const QString& name) override;
    QString GetTypeName() const override { return FTypeName; }
    void SetTypeName(const QString& typeName) override;
    QString GetDescription() const override;
    void SetDescription(const QString& description) override;
    QString GetDisplayName(TNameScope scope = TNameScope::DataSet) const override;

    IZRDataField* CopyTo(IZRDataSet* target, const QString& name = {}) override;
    void DataChanged(IZRClass* sender = nullptr) override;

    /// To the companions, then to the objects: a view finds its palette up to date.
    void SendEvent(int event, void* a = nullptr, void* b = nullptr);

private:
    friend class TZRDataSet;

    IZRClass* Add(const QString& name, std::unique_ptr<IZRClass> object) override;
    void Remove(IZRClass* object) override;
    IZRClass* Find(const QString& name) const override;
    void RemoveCompanion(IZRClass* companion) override;
    IZRClass* FindCompanion(const QString& name) const override;

    void Rename(const QString& typeName, const QString& name);

    TZRDataSet& FDataSet;
    // Counts outside references only. The set's own pointer is not among them, so a field in its
    // set may well stand at 0.
    int FReferences = 0;
    // Set when the field is removed or its set closed, or from the start if it is added to a
    // closed set; never cleared again.
    bool FDetached = false;
    QString FTypeName;
    QString FName;
    TPropertyOwner FProperties;
    TObjectList FCompanions;
    TObjectList FObjects;
};

} // namespace zr
