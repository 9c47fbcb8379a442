#pragma once

#include "api/registries.h"
#include "host/core/registration_log.h"

#include <QObject>

namespace zr::host {

/// The pages of one panel, or of the preferences.
class TFrameRegistry final : public QObject, public IZRFrameRegistry {
    Q_OBJECT

public:
    explicit TFrameRegistry(TRegistrationLog& log) : FLog(log) {}

    void Register(IZRFrame* frame) override;
    IZRFrame* Find(const QString& path) const override;
    void Show(const QString& path) override;

    const std::vector<IZRFrame*>& Frames() const { return FFrames; }
    void Broadcast(int event, void* a = nullptr) const;
    void Clear();

signals:
    /// Pages come and go at the end of the list only.
    void Appended(zr::IZRFrame* frame);
    void LastRemoved();
    void ShowRequested(int index);

private:
    void RemoveLast();

    TRegistrationLog& FLog;
    std::vector<IZRFrame*> FFrames;
};

} // namespace zr::host
