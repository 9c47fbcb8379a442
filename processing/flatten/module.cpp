/*
 * Gathers the three flatten commands as members of one module object, which passes them to
 * RegisterComponents while it is constructed.
 */
#include "processing/flatten/ui/flatten_commands.h"

namespace zr::flatten {

struct TFlattenModule : TModule {
    TCmdFlatten Flatten;
    TCmdFlattenRx FlattenRx;
    TCmdFlattenRy FlattenRy;

    explicit TFlattenModule(IZRHost& host) : TModule(host, "Flatten image")
    {
        RegisterComponents(Flatten, FlattenRx, FlattenRy);
    }
};

} // namespace zr::flatten

ZR_MODULE(zr::flatten::TFlattenModule)
