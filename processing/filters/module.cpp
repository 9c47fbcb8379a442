/*
 * Gathers the pulse and medium filter commands into one module, which registers both as it is
 * constructed.
 */
#include "processing/filters/ui/filter_commands.h"

namespace zr::filters {

struct TFiltersModule : TModule {
    TCmdFilterPulse Pulse;
    TCmdFilterMedium Medium;

    explicit TFiltersModule(IZRHost& host) : TModule(host, "Filters of Quenby module", {.TextSection = "FiltersQB"})
    {
        RegisterComponents(Pulse, Medium);
    }
};

} // namespace zr::filters

ZR_MODULE(zr::filters::TFiltersModule)
