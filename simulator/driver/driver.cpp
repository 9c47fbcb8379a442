// The driver library: the simulated instrument inside the program, behind the direct pipe.

#include "api/direct_pipe.h"
#include "api/host.h"
#include "simulator/instrument/instrument.h"

#include <QCoreApplication>
#include <QPointer>

namespace zr::simulator {
namespace {

class TDriver final : public QObject, public IDirectPipe, private IClientLink {
public:
    TDriver(QCoreApplication* application, IDirectPipe* client) : QObject(application), FClient(client)
    {
        FInstrument.Attach(*this);
    }

    void Receive(const void* frame, int size) override
    {
        if (frame && size > 0)
            FInstrument.Receive(*this, QByteArrayView(static_cast<const char*>(frame), size));
    }

private:
    /// From the event loop, so that the client is never entered while it sends. It may end the link
    /// during the call, after which nothing here is touched.
    void Send(const QByteArray& frame) override
    {
        ++FUndelivered;
        const auto deliver = [this, frame] {
            --FUndelivered;
            FClient->Receive(frame.constData(), static_cast<int>(frame.size()));
        };
        QMetaObject::invokeMethod(this, deliver, Qt::QueuedConnection);
    }

    QString Address() const override { return "Direct"; }
    bool IsKeepingUp() const override { return FUndelivered < 16; }

    IDirectPipe* FClient;
    int FUndelivered = 0;
    TInstrument FInstrument;
};

QPointer<TDriver> driver;

} // namespace
} // namespace zr::simulator

using zr::simulator::driver;

extern "C" int _KillAfmServer(QCoreApplication*)
{
    delete driver.data();
    return 0;
}

extern "C" zr::IDirectPipe* _AfmDrvDirectConnect(QCoreApplication* application, zr::IDirectPipe* client)
{
    _KillAfmServer(application);
    if (application && client && application->property(zr::SimulateProperty).toBool())
        driver = new zr::simulator::TDriver(application, client);
    return driver;
}
