/*
 * Finds related fields by composing the partner's name from a field's own name and looking it up
 * under the same type name. The suffixes are therefore a contract with whatever names the fields.
 * Null fields pass through NameOf as empty names and end in null, false, 0 or an empty string.
 */
#include "afmclient/processes/channel_names.h"

#include "platform/system/numbers.h"

namespace zr::afmclient {

namespace {

constexpr char Backward[] = "(bw)";
constexpr char Lift[] = "(lift)";
constexpr char Layer[] = "_L";

QString NameOf(const IZRDataField* field)
{
    return field ? field->GetName() : QString();
}

IZRDataField* FindInChannel(const IZRDataField* field, const QString& name)
{
    return field ? field->GetDataSet()->FindField(field->GetTypeName(), name) : nullptr;
}

} // namespace

IZRDataField* FindBackwardField(const IZRDataField* field)
{
    return FindInChannel(field, NameOf(field) + Backward);
}

IZRDataField* FindLiftField(const IZRDataField* field)
{
    return FindInChannel(field, NameOf(field) + Lift);
}

IZRDataField* FindLayerField(const IZRDataField* field, int layer)
{
    // The old layer is cut off first and the direction kept: "Topography(bw)_L2" with layer 3
    // looks for "Topography(bw)_L3".
    return FindInChannel(field, LayerBaseName(field) + Layer + QString::number(layer));
}

IZRDataField* FindLayerFieldByType(const IZRDataSet* dataSet, const QString& type, int layer)
{
    return dataSet ? dataSet->FindField(type, type + Layer + QString::number(layer)) : nullptr;
}

IZRDataField* FindBackwardLayerField(const IZRDataField* field)
{
    QString name = NameOf(field);
    // A null field stops here as well, since its empty name has no layer; the insertion below can
    // thus rely on finding the layer mark.
    if (!IsLayerField(field) || name.contains(Backward))
        return nullptr;
    return FindInChannel(field, name.insert(name.indexOf(Layer), Backward));
}

bool IsLayerField(const IZRDataField* field)
{
    return NameOf(field).contains(Layer);
}

int GetLayerNumber(const IZRDataField* field)
{
    // "Topography_L2" leaves "2"; without a layer mark nothing is left, which gives 0.
    return ParseInt(NameOf(field).section(Layer, 1)).value_or(0);
}

QString LayerBaseName(const IZRDataField* field)
{
    return NameOf(field).section(Layer, 0, 0);
}

IZRDataField* FindNamesake(const IZRDataSet* dataSet, const IZRDataField* field)
{
    return dataSet && field ? dataSet->FindField(field->GetTypeName(), field->GetName()) : nullptr;
}

} // namespace zr::afmclient
