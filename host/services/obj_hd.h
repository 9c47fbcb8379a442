#pragma once

#include "api/statistics.h"
#include "host/services/named_service.h"

namespace zr::host {

/// The named object `IObjHD::ServiceName`.
class TObjHD final : public TNamedService, public IObjHD {
public:
    TObjHD() : TNamedService(ServiceName) {}

    std::optional<TRange> GetRange(IZRDataField* field, std::optional<TRect> area = {}) override;
    std::optional<TRange> GetColumnRange(IZRDataField* table, int column) override;
    /// The highest value counts in the last bin, and all values of a flat matrix in the first. Scaling
    /// leaves no bin empty that has a value. On a failure the counts are 0.
    bool GetHistogram(IZRDataField* field, std::span<std::uint16_t> counts, std::optional<TRect> area = {}) override;
    /// Paints the bars only, not the ground.
    void DrawHistogram(std::span<const std::uint16_t> counts, QPainter& painter, const QRect& area) override;
    TCountStats GetArrayStats(std::span<const std::uint16_t> counts) override;
};

} // namespace zr::host
