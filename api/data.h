#pragma once

#include "api/counted.h"
#include "api/object.h"

#include <QStringList>

#include <cstddef>
#include <functional>
#include <vector>

namespace zr {

/// The data kinds. Each is also the name of the property that holds a field's content, so that
/// `IZRPropertyOwner::Has` tells the kind.
inline constexpr char MatrixDataKind[] = "MatrixData";
inline constexpr char TableDataKind[] = "TableData";
inline constexpr char ServiceLayerKind[] = "ServiceLayer";

enum class TFieldKind { Other, Matrix, Table, ServiceLayer };

/// Among which fields a display name is unique.
enum class TNameScope { DataSet, Program };

/// A named block of bytes.
class IZRDataProperty : public IZRCounted {
public:
    virtual std::size_t GetSize() const = 0;
    /// Keeps the leading bytes and fills new ones with zeros. The block may move.
    virtual void SetSize(std::size_t bytes) = 0;
    /// The writable block, aligned for every plain type.
    virtual std::byte* GetData() = 0;
    /// Takes `bytes` as the new block, without a copy.
    virtual void SetData(std::vector<std::byte> bytes) = 0;

protected:
    ~IZRDataProperty() = default;
};

/// A property by value, from which a field is made.
struct TPropertyValue {
    QString Name;
    std::vector<std::byte> Bytes;
};

class IZRPropertyOwner {
public:
    /// A new property of zeros; an existing one is resized.
    virtual IH<IZRDataProperty> CreateProperty(const QString& name, std::size_t bytes) = 0;
    /// Empty when there is none.
    virtual IH<IZRDataProperty> GetProperty(const QString& name) const = 0;
    virtual void DeleteProperty(const QString& name) = 0;
    virtual bool Has(const QString& name) const = 0;
    /// In the order of their creation.
    virtual QStringList GetPropertyNames() const = 0;

protected:
    ~IZRPropertyOwner() = default;
};

/// The objects that a field owns: its view clients and form wrappers, and apart from them its companions.
class IZRObjectList {
public:
    /// Names may repeat. Answers the object, which the list now owns; a detached field takes none and answers null.
    virtual IZRClass* Add(const QString& name, std::unique_ptr<IZRClass> object) = 0;
    /// Destroys the object at once, also when called from one of the object's own methods.
    virtual void Remove(IZRClass* object) = 0;
    /// The first object of that name, or null.
    virtual IZRClass* Find(const QString& name) const = 0;
    /// Destroys the companion at once, like `Remove`.
    virtual void RemoveCompanion(IZRClass* companion) = 0;
    /// The companion whose `IZRClass::GetName` is `name`, or null.
    virtual IZRClass* FindCompanion(const QString& name) const = 0;

protected:
    ~IZRObjectList() = default;
};

/// A matrix, a table or a service layer. A reference on a field is also one on its data set.
class IZRDataField : public IZRCounted {
public:
    virtual IZRPropertyOwner& Properties() = 0;
    virtual IZRObjectList& Objects() = 0;

    /// Never null, also after the field was removed.
    virtual IZRDataSet* GetDataSet() const = 0;
    virtual TFieldKind GetKind() const = 0;
    /// Whether the field was removed from its data set, or the set was closed. Its content stays readable.
    virtual bool IsDetached() const = 0;

    virtual QString GetName() const = 0;
    virtual void SetName(const QString& name) = 0;
    /// The channel, such as "Topography", by which a data set groups its fields.
    virtual QString GetTypeName() const = 0;
    virtual void SetTypeName(const QString& typeName) = 0;
    /// How the field was made; for a measured field, its type name.
    virtual QString GetDescription() const = 0;
    virtual void SetDescription(const QString& description) = 0;
    virtual QString GetDisplayName(TNameScope scope = TNameScope::DataSet) const = 0;

    /// Adds a copy with all properties, the companions' state among them, to `target`. An empty
    /// `name` stands for the field's own; as in `IZRDataSet::AddField`, a name in use is made unique.
    virtual IZRDataField* CopyTo(IZRDataSet* target, const QString& name = {}) = 0;
    /// Marks the data set as modified and sends `ZRE_DATA_CHANGED` to the field's companions and objects.
    virtual void DataChanged(IZRClass* sender = nullptr) = 0;

protected:
    ~IZRDataField() = default;
};

/// Fields, grouped by type name. Types and the fields of a type keep the order of their creation.
/// Every lookup answers null where there is no such field.
class IZRDataSet : public IZRCounted {
public:
    virtual IZRPropertyOwner& Properties() = 0;

    /// The path of the data set's file, or a plain name while it has none.
    virtual QString GetName() const = 0;
    virtual void SetName(const QString& name) = 0;
    /// The short name for captions and lists, unique among the open data sets.
    virtual QString GetTitle() const = 0;
    /// Whether there is unsaved data. Adding, removing, renaming and `DataChanged` set it; whoever
    /// writes a property in place does so too.
    virtual bool IsModified() const = 0;
    virtual void SetModified(bool modified) = 0;

    virtual int GetTypeCount() const = 0;
    virtual QStringList ListFieldTypes() const = 0;
    /// The `index`-th type whose first field is of the data kind `kind`; empty when there is none.
    virtual QString FieldTypeOfKind(const QString& kind, int index) const = 0;

    virtual int GetFieldCount(const QString& type) const = 0;
    virtual int GetFieldCountAt(int typeIndex) const = 0;
    virtual IZRDataField* GetField(const QString& type, int index) const = 0;
    virtual IZRDataField* FieldAt(int typeIndex, int index) const = 0;
    virtual IZRDataField* FindField(const QString& type, const QString& name) const = 0;
    /// By the display name within the data set.
    virtual IZRDataField* FindFieldByName(const QString& displayName) const = 0;
    /// All fields, type by type.
    virtual std::vector<IZRDataField*> ListFields() const = 0;
    virtual std::vector<IZRDataField*> ListFields(const QString& type) const = 0;
    virtual std::vector<IZRDataField*> ListFieldsOfKind(TFieldKind kind) const = 0;
    /// All fields, the oldest first. Adding them to another set in this order gives the same display names.
    virtual std::vector<IZRDataField*> ListFieldsByAge() const = 0;
    /// `visit` may add and remove fields.
    virtual void ForEachField(const std::function<void(IZRDataField*)>& visit) const = 0;

    /// `base`, or `base` with a number, so that no field of any type has or had that name.
    virtual QString MakeUniqueFieldName(const QString& base) const = 0;
    /// Makes a field that is complete from the start, so that its companions find its kind. Where
    /// the type already has a field of that name, the name is made unique.
    virtual IZRDataField* AddField(const QString& type, const QString& name,
                                   std::vector<TPropertyValue> properties) = 0;
    /// Detaches the field, which closes its windows, as if it had never been there. For a removal
    /// by the user there is `IZRDataSetManager::DeleteField`.
    virtual void RemoveField(IZRDataField* field) = 0;

    /// To the set's companions, then to each field's companions and objects.
    virtual void SendEvent(int event, void* a = nullptr, void* b = nullptr) = 0;

protected:
    ~IZRDataSet() = default;
};

} // namespace zr
