#pragma once

#include "api/data.h"
#include "api/types.h"

#include <cstdint>
#include <span>

namespace zr {

/// The type name of the fields that are service layers.
inline constexpr char ServiceLayerType[] = "Service layer";

/// The point list of one object of a service layer. Whatever changes it marks the data set as
/// modified; writing what is already there does not. Points outside the list read as (0, 0).
class TPslSelPoints {
public:
    TPslSelPoints() = default;

    explicit operator bool() const { return FPoints && FPoints->GetSize() % sizeof(TDPoint) == 0; }

    int GetCount() const;
    /// New points are (0, 0).
    void SetCount(int count);
    TDPoint GetPoint(int index) const;
    void SetPoint(int index, TDPoint point);
    TSelPoints GetPoints() const;
    void SetPoints(std::span<const TDPoint> points);

private:
    friend class TPServiceLayer;

    std::span<TDPoint> Points() const;

    IH<IZRDataField> FLayer;
    IH<IZRDataProperty> FPoints;
};

struct TServiceLayerEntry {
    QString FullName;
    IZRDataField* Field = nullptr;
};

/// A field seen as a service layer: a named list of objects, each with a type name and points. It
/// holds a reference on the field. Changes mark the data set as modified; an invalid wrapper has no objects.
class TPServiceLayer {
public:
    /// A new layer without objects, numbered after the set's highest; null without a data set.
    static IZRDataField* CreateServiceLayer(IZRDataSet* dataSet, const QString& name);
    /// The valid layers, the oldest first.
    static std::vector<TServiceLayerEntry> GetServiceLayerList(IZRDataSet* dataSet);
    /// Such as "2: Grains". It tells the layers of a data set apart.
    static QString ServiceLayerFullName(int sysNum, const QString& name);

    TPServiceLayer(IZRDataField* field = nullptr) : FField(field) {}
    TPServiceLayer(const IH<IZRDataField>& field) : FField(field) {}
    TPServiceLayer(IZRDataSet* dataSet, const QString& fullName);

    explicit operator bool() const { return Header() != nullptr; }
    IZRDataField* GetField() const { return FField; }

    /// The name that the user gave, which is the field's.
    QString GetName() const;
    /// 1 to 65535; 0 for an invalid layer.
    int GetSysNum() const;
    /// Such as "Layer 2".
    QString GetSysName() const;
    QString ServiceLayerFullName() const;

    /// Objects are numbered **from 1**.
    int GetCountObjects() const;
    /// Appends an object without points, and answers its number, or 0 when it cannot.
    int AddObject(const QString& typeName);
    QString GetObjectType(int index) const;
    void SetObjectType(int index, const QString& typeName);
    /// Invalid where there is no such object, or its points are damaged.
    TPslSelPoints GetObjectA(int index) const;

private:
    struct THeader {
        std::uint16_t SysNum = 0;
        std::uint16_t Objects = 0;
    };

    THeader* Header() const;
    bool HasObject(int index) const { return index >= 1 && index <= GetCountObjects(); }

    IH<IZRDataField> FField;
};

} // namespace zr
