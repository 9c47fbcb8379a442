/*
 * Writes trace lines to a logging category of their own, with the caller's file and line.
 */
#include "platform/system/trace.h"

#include <QFileInfo>
#include <QLoggingCategory>

namespace zr {

namespace {

// Debug messages lie below this threshold, so a logging rule has to enable them.
Q_LOGGING_CATEGORY(TraceCategory, "zr.trace", QtWarningMsg)

} // namespace

void Trace(QAnyStringView text, std::source_location where)
{
    qCDebug(TraceCategory).noquote() << "Trace:" << QFileInfo(where.file_name()).fileName() << where.line()
                                     << text.toString();
}

TTraceScope::TTraceScope(QString text, std::source_location where) : FText(std::move(text)), FWhere(where)
{
    Trace(FText + " enter", FWhere);
}

TTraceScope::~TTraceScope()
{
    // This shows the line where the scope was made, as the enter line does.
    Trace(FText + " exit", FWhere);
}

} // namespace zr
