/*
 * Keeps a layer of point lists in the properties of a data field: a header with the layer's number
 * and object count, and for each object a type text and an array of points under names built from
 * the object's number. The layer and its point lists hold references and no copies, so each call
 * reads the stored bytes anew, and invalid ones read as empty. A layer hands out a point list
 * through GetObjectA(), and edits to it go straight into the property.
 */
#include "platform/data/service_layer.h"

#include "platform/data/property.h"

#include <algorithm>

namespace zr {

namespace {

constexpr int HighestNumber = 65535;

QString TypeProperty(int index)
{
    return QString("Object%1.Type").arg(index);
}

QString PointsProperty(int index)
{
    return QString("Object%1.Points").arg(index);
}

} // namespace

std::span<TDPoint> TPslSelPoints::Points() const
{
    if (!*this)
        return {};
    // A view into the property's bytes, which a change of the count may move, so it must be
    // fetched anew after SetCount().
    return {RecordIn<TDPoint>(FPoints), FPoints->GetSize() / sizeof(TDPoint)};
}

int TPslSelPoints::GetCount() const
{
    return static_cast<int>(Points().size());
}

void TPslSelPoints::SetCount(int count)
{
    if (!*this || count < 0 || count == GetCount())
        return;
    FPoints->SetSize(sizeof(TDPoint) * count);
    FLayer->GetDataSet()->SetModified(true);
}

TDPoint TPslSelPoints::GetPoint(int index) const
{
    return index >= 0 && index < GetCount() ? Points()[index] : TDPoint{};
}

void TPslSelPoints::SetPoint(int index, TDPoint point)
{
    if (index < 0 || index >= GetCount() || Points()[index] == point)
        return;
    Points()[index] = point;
    FLayer->GetDataSet()->SetModified(true);
}

TSelPoints TPslSelPoints::GetPoints() const
{
    const std::span<const TDPoint> points = Points();
    return {points.begin(), points.end()};
}

void TPslSelPoints::SetPoints(std::span<const TDPoint> points)
{
    SetCount(static_cast<int>(points.size()));
    // Each point goes through SetPoint(), which skips equal ones, so writing the same list again
    // leaves the data set unmodified.
    for (int index = 0; index < std::ssize(points); ++index)
        SetPoint(index, points[index]);
}

IZRDataField* TPServiceLayer::CreateServiceLayer(IZRDataSet* dataSet, const QString& name)
{
    if (!dataSet)
        return nullptr;
    int number = 1;
    // One above the highest number in use: layers 1 and 4 give 5, and the gap is not filled.
    for (const TServiceLayerEntry& layer : GetServiceLayerList(dataSet))
        number = std::max(number, TPServiceLayer(layer.Field).GetSysNum() + 1);
    // Without the cap, 65536 would wrap to 0 in the 16-bit field, which Header() takes for an
    // invalid layer.
    const THeader header{.SysNum = static_cast<std::uint16_t>(std::min(number, HighestNumber))};
    return dataSet->AddField(ServiceLayerType, name, {{ServiceLayerKind, RecordBytes(header)}});
}

std::vector<TServiceLayerEntry> TPServiceLayer::GetServiceLayerList(IZRDataSet* dataSet)
{
    std::vector<TServiceLayerEntry> layers;
    if (!dataSet)
        return layers;
    for (IZRDataField* field : dataSet->ListFieldsByAge()) {
        if (const TPServiceLayer layer = field)
            layers.push_back({layer.ServiceLayerFullName(), field});
    }
    return layers;
}

QString TPServiceLayer::ServiceLayerFullName(int sysNum, const QString& name)
{
    return QString::number(sysNum) + ": " + name;
}

TPServiceLayer::TPServiceLayer(IZRDataSet* dataSet, const QString& fullName)
{
    const std::vector<TServiceLayerEntry> layers = GetServiceLayerList(dataSet);
    if (const auto layer = std::ranges::find(layers, fullName, &TServiceLayerEntry::FullName); layer != layers.end())
        FField = layer->Field;
}

TPServiceLayer::THeader* TPServiceLayer::Header() const
{
    THeader* header = FField ? RecordIn<THeader>(FField->Properties().GetProperty(ServiceLayerKind)) : nullptr;
    return header && header->SysNum > 0 ? header : nullptr;
}

QString TPServiceLayer::GetName() const
{
    return *this ? FField->GetName() : QString();
}

int TPServiceLayer::GetSysNum() const
{
    return *this ? Header()->SysNum : 0;
}

QString TPServiceLayer::GetSysName() const
{
    return *this ? QString("Layer %1").arg(GetSysNum()) : QString();
}

QString TPServiceLayer::ServiceLayerFullName() const
{
    return *this ? ServiceLayerFullName(GetSysNum(), GetName()) : QString();
}

int TPServiceLayer::GetCountObjects() const
{
    return *this ? Header()->Objects : 0;
}

int TPServiceLayer::AddObject(const QString& typeName)
{
    // At 65535 the 16-bit count would wrap to 0 and hide all the objects.
    if (!*this || GetCountObjects() == HighestNumber)
        return 0;
    // The count rises first, so the first object gets 1 and its properties are Object1.Type and
    // Object1.Points.
    const int index = ++Header()->Objects;
    TZRPropertyStr(&FField->Properties(), TypeProperty(index)).Set(typeName);
    // Size 0 is a valid empty list, as 0 leaves no remainder by the point size; bytes left under
    // this name are dropped.
    FField->Properties().CreateProperty(PointsProperty(index), 0);
    FField->GetDataSet()->SetModified(true);
    return index;
}

QString TPServiceLayer::GetObjectType(int index) const
{
    return HasObject(index) ? TZRPropertyStr(&FField->Properties(), TypeProperty(index)).Get() : QString();
}

void TPServiceLayer::SetObjectType(int index, const QString& typeName)
{
    if (!HasObject(index) || GetObjectType(index) == typeName)
        return;
    TZRPropertyStr(&FField->Properties(), TypeProperty(index)).Set(typeName);
    FField->GetDataSet()->SetModified(true);
}

TPslSelPoints TPServiceLayer::GetObjectA(int index) const
{
    TPslSelPoints points;
    if (HasObject(index)) {
        points.FLayer = FField;
        points.FPoints = FField->Properties().GetProperty(PointsProperty(index));
    }
    return points;
}

} // namespace zr
