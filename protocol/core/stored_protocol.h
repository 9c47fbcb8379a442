#pragma once

#include "api/data.h"

namespace zr::protocol {

/// The data set's property that carries its protocol in a file: the records as delimited text.
inline constexpr char ProtocolProperty[] = "Protocol";

QStringList ReadStoredProtocol(IZRDataSet& dataSet);
void StoreProtocol(IZRDataSet& dataSet, const QStringList& records);

} // namespace zr::protocol
