/*
 * Stops exceptions where the host calls module code: Attempt hands them back as a status, and
 * Guarded passes that status to ReportFailure.
 */
#include "host/core/guard.h"

#include "platform/system/memory_block.h"
#include "platform/widgets/dialogs.h"

#include <exception>
#include <new>

namespace zr::host {

TStatus Attempt(const std::function<void()>& work)
{
    try {
        // The first handler that fits decides the message, so the general ones come last; the
        // final one takes what is not a std::exception.
        work();
        return TStatus::Ok();
    } catch (const TNoMemory& error) {
        return TStatus::Failure(QString::fromUtf8(error.what()));
    } catch (const std::bad_alloc&) {
        return TStatus::Failure("There is not enough memory.");
    } catch (const std::exception& error) {
        return TStatus::Failure(QString::fromUtf8(error.what()));
    } catch (...) {
        return TStatus::Failure("An unknown error occurred.");
    }
}

void Guarded(const std::function<void()>& work)
{
    ReportFailure(Attempt(work));
}

} // namespace zr::host
