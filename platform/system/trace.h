#pragma once

#include <QString>

#include <source_location>

namespace zr {

/// Logs "Trace: <file> <line> <text>". It is off unless `QT_LOGGING_RULES=zr.trace.debug=true`.
void Trace(QAnyStringView text, std::source_location where = std::source_location::current());

/// Traces `text` followed by " enter" now, and by " exit" at the end of the scope.
class TTraceScope {
public:
    explicit TTraceScope(QString text, std::source_location where = std::source_location::current());
    ~TTraceScope();
    Q_DISABLE_COPY_MOVE(TTraceScope)

private:
    QString FText;
    std::source_location FWhere;
};

} // namespace zr
