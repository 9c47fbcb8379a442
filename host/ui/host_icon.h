#pragma once

#include "platform/widgets/icons.h"

namespace zr::host {

/// One of the drawings in `host/resources`.
inline QIcon HostIcon(const QString& name)
{
    return LoadIcon("zr_host", name);
}

} // namespace zr::host
