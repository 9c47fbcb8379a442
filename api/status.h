#pragma once

#include <QString>

#include <utility>

namespace zr {

/// The outcome of reading or writing: true, or false with a sentence for the user that names the file.
class [[nodiscard]] TStatus {
public:
    static TStatus Ok() { return {}; }
    static TStatus Failure(QString error)
    {
        TStatus status;
        status.FFailed = true;
        status.FError = std::move(error);
        return status;
    }

    explicit operator bool() const { return !FFailed; }
    const QString& Error() const { return FError; }

private:
    bool FFailed = false;
    QString FError;
};

} // namespace zr
