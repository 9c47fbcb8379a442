#pragma once

#include "api/status.h"

#include <functional>

namespace zr::host {

/// Runs a module's code. An exception becomes a failure with its message.
TStatus Attempt(const std::function<void()>& work);

/// Runs a module's code. An exception is shown, and the program carries on.
void Guarded(const std::function<void()>& work);

} // namespace zr::host
