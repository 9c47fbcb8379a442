#pragma once

#include <functional>

namespace zr {

/// How far a long step is, in percent; answers whether the user asked to stop.
using TProgressReport = std::function<bool(double percent)>;

/// Where `ReportProgress` goes for as long as the scope lives. The host sets one up around the
/// reading of a file, so that the readers, which know nothing of windows, drive its progress bar;
/// a reader sets up parts of it for the stages of its work.
class TProgressScope {
public:
    /// The whole of the work, told to `report`.
    explicit TProgressScope(TProgressReport report);
    /// The part `first` to `last` percent of the enclosing scope's work.
    TProgressScope(double first, double last);
    ~TProgressScope();
    TProgressScope(const TProgressScope&) = delete;
    TProgressScope& operator=(const TProgressScope&) = delete;

    bool Report(double percent) const;

private:
    TProgressReport FReport;
    double FFirst = 0;
    double FLast = 100;
    TProgressScope* FOuter;
};

/// Tells the innermost scope how far its work is; answers false where there is none.
bool ReportProgress(double percent);

} // namespace zr
