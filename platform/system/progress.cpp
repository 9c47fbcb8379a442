/*
 * Keeps the scopes in a chain from the innermost outwards, and passes a percentage up it until a
 * scope with a report function takes it.
 */
#include "platform/system/progress.h"

namespace zr {

namespace {

// Everything runs on the main thread.
TProgressScope* innermost = nullptr;

} // namespace

TProgressScope::TProgressScope(TProgressReport report) : FReport(std::move(report)), FOuter(innermost)
{
    innermost = this;
}

TProgressScope::TProgressScope(double first, double last) : FFirst(first), FLast(last), FOuter(innermost)
{
    innermost = this;
}

TProgressScope::~TProgressScope()
{
    // Scopes must end in the reverse order of their making.
    innermost = FOuter;
}

bool TProgressScope::Report(double percent) const
{
    // In a part from 50 to 100, 20 percent becomes 50 + 20 * 50 / 100 = 60 of the enclosing scope.
    const double whole = FFirst + percent * (FLast - FFirst) / 100;
    if (FReport)
        return FReport(whole);
    return FOuter && FOuter->Report(whole);
}

bool ReportProgress(double percent)
{
    return innermost && innermost->Report(percent);
}

} // namespace zr
