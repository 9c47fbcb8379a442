/*
 * Connects the leveling service and its commands to the host, and lets the protocol, if there is
 * one, replay levelings through the service once the modules are loaded.
 */
#include "api/protocol.h"
#include "processing/leveling/ui/leveling_commands.h"

namespace zr::leveling {

struct TLevelingModule : TModule {
    TFitSO Service;
    // Declared after Service, which it receives by reference.
    TCmdIntegrate Commands{Service};

    explicit TLevelingModule(IZRHost& host) : TModule(host, "Leveling module", {.TextSection = "Leveling"})
    {
        RegisterService(TFitSO::ServiceName, Service);
        FOnTextsChanged = [this] { Commands.Localize(); };
        FOnModulesLoaded = [this] {
            if (auto* protocol = FindService<IProtocol>())
                protocol->RegisterGate(TFitSO::GateName, std::bind_front(&TFitSO::RepeatLeveling, &Service));
        };
    }
};

} // namespace zr::leveling

ZR_MODULE(zr::leveling::TLevelingModule)
