/*
 * Keeps a data set's protocol as one string property: storing joins the records with byte 182
 * between them, and reading splits the text at that same character.
 */
#include "protocol/core/stored_protocol.h"

#include "platform/data/property.h"
#include "platform/system/delimited_text.h"

namespace zr::protocol {

namespace {

/// Byte 182 in windows-1251.
constexpr QChar RecordDelimiter = u'¶';

} // namespace

QStringList ReadStoredProtocol(IZRDataSet& dataSet)
{
    return SplitDelimited(TZRPropertyStr(&dataSet.Properties(), ProtocolProperty).Get(), RecordDelimiter);
}

void StoreProtocol(IZRDataSet& dataSet, const QStringList& records)
{
    TZRPropertyStr(&dataSet.Properties(), ProtocolProperty).Set(JoinDelimited(records, RecordDelimiter));
}

} // namespace zr::protocol
