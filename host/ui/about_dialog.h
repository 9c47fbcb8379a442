#pragma once

namespace zr::host {

class TModuleList;

/// Shows the program's version and its modules.
void ShowAbout(const TModuleList& modules);

} // namespace zr::host
