/*
 * Plugs the protocol into the host: one manager serves the companions, the save command and the
 * protocol service, and it is declared first because the other two members are constructed from
 * it.
 */
#include "protocol/ui/data_set_companion.h"
#include "protocol/ui/save_protocol_command.h"

namespace zr::protocol {

struct TProtocolModule : TModule {
    TProtManager Manager;
    TZRFactoryClass<TProtDSComp> Companions{"TProtDSCompClass", Manager};
    TCmdSaveProtocol SaveProtocol{Manager};

    explicit TProtocolModule(IZRHost& host) : TModule(host, "Protocol module")
    {
        RegisterComponents(SaveProtocol);
        host.Factories()->RegisterCompanion(DataSetClassName, "TProtDSComp", &Companions);
        RegisterService(IProtocol::ServiceName, Manager);
    }
};

} // namespace zr::protocol

ZR_MODULE(zr::protocol::TProtocolModule)
