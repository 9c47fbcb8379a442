#pragma once

#include "protocol/core/protocol_manager.h"

namespace zr::protocol {

/// Offers to replay a data set's stored protocol when its file is opened.
class TProtDSComp final : public TPlainClass {
public:
    TProtDSComp(IZRFactoryClass* factory, TProtManager& manager);

    void HandleEvent(int event, void* a, void* b) override;

private:
    void OfferReplay();
    static void ReportStop(const TProtManager::TReplayStop& stop);

    TProtManager& FManager;
};

} // namespace zr::protocol
