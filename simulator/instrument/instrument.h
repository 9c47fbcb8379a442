#pragma once

#include "simulator/instrument/run.h"

#include <QTimer>

namespace zr::simulator {

/// A client as the instrument sees it. Its operations must not call back into the instrument.
class IClientLink {
public:
    virtual void Send(const QByteArray& frame) = 0;
    /// What the client is called while it has given no name.
    virtual QString Address() const = 0;
    /// Whether the client has read all but a little of what was sent.
    virtual bool IsKeepingUp() const = 0;

protected:
    ~IClientLink() = default;
};

enum class TPace {
    /// A run takes the time that it would on a real instrument.
    Real,
    /// Steps follow each other as fast as the master reads them.
    Fast,
};

/// The control module of a simulated atomic force microscope. Any number of clients may watch; the
/// first one that asks becomes the master, who alone may change anything. One process runs at a time.
class TInstrument final : private IRunContext {
public:
    explicit TInstrument(TPace pace = TPace::Real);

    void Attach(IClientLink& link);
    /// A run ends with its master.
    void Detach(IClientLink& link);
    /// Takes the next bytes of the client's stream. False when the stream makes no more sense.
    bool Receive(IClientLink& link, QByteArrayView bytes);

    const TParameters& Parameters() const override { return FParameters; }
    const TStage& Stage() const override { return FStage; }
    bool IsRunning() const { return FRun != nullptr; }

private:
    struct TClient {
        IClientLink* Link;
        TFrameSplitter Stream;
        QString Name;
        /// Has asked for all values, and from then on hears every change.
        bool Listening = false;

        QString DisplayName() const { return Name.isEmpty() ? Link->Address() : Name; }
        void Send(const TOutgoing& message) const { Link->Send(message.Frame()); }
    };

    void HandleMessage(TClient& client, QByteArrayView message);
    void HandleText(TClient& client, TByteReader& message);
    void HandleSetValue(TClient& client, TByteReader& message);
    void HandleBlock(TClient& client, TByteReader& message);
    void HandleProcess(TClient& client, TByteReader& message);
    /// Tells a guest that it may not.
    bool RequireMaster(const TClient& client) const;

    void Welcome(TClient& client);
    void NameMaster(const TClient& client) const;
    TOutgoing PositionsMessage() const;
    TOutgoing StateMessage() const;

    void StartRun(const TClient& client, TProcess process, TByteReader& request);
    void ScheduleStep();
    void Step();
    void EndRun();

    void SetParameter(TParameterId parameter, double value) override;
    void SetStage(const TStage& stage) override;
    void Broadcast(const TOutgoing& message) override;

    TPace FPace;
    std::map<IClientLink*, TClient> FClients;
    const TClient* FMaster = nullptr;

    TParameters FParameters;
    TStage FStage;
    std::vector<QPointF> FStoredPositions;
    /// Where on the stage the clients' coordinates have their zero.
    QPointF FOrigin;
    QByteArray FCoefficients;

    std::unique_ptr<TRun> FRun;
    qint32 FLastRunId = 0;
    QTimer FStepTimer;
    QTimer FStateTimer;
    int FStateCount = 0;
};

} // namespace zr::simulator
