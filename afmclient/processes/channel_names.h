#pragma once

#include "api/data.h"

// The fields of one channel share its type name, and find each other by their names: "Topography",
// "Topography(bw)", "Topography(lift)", "Topography_L2", "Topography(bw)_L2". A null field gives nothing.

namespace zr::afmclient {

IZRDataField* FindBackwardField(const IZRDataField* field);
IZRDataField* FindLiftField(const IZRDataField* field);

/// The field of the same direction in another layer, counted from 1.
IZRDataField* FindLayerField(const IZRDataField* field, int layer);
/// The channel's forward field in that layer.
IZRDataField* FindLayerFieldByType(const IZRDataSet* dataSet, const QString& type, int layer);
/// The backward partner of a forward field in a layer.
IZRDataField* FindBackwardLayerField(const IZRDataField* field);

bool IsLayerField(const IZRDataField* field);
/// 0 for a field of no layer.
int GetLayerNumber(const IZRDataField* field);
/// The name without its layer.
QString LayerBaseName(const IZRDataField* field);

/// The field of the same type and name in another data set.
IZRDataField* FindNamesake(const IZRDataSet* dataSet, const IZRDataField* field);

} // namespace zr::afmclient
