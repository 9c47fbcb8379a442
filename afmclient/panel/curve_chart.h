#pragma once

#include "afmclient/processes/process_messages.h"
#include "platform/widgets/chart.h"

// For the charts of force curves and sweeps, whose first two series are `Y1` and `Y2` over `X`.

namespace zr::afmclient {

/// A red series on the left axis and a green one on the right, each axis in its series' colour.
void AddCurveSeries(TGQChart& chart, const QString& leftTitle, const QString& rightTitle);

void AppendCurvePoints(TGQChart& chart, std::span<const TCurvePoint> points);
void ClearCurvePoints(TGQChart& chart);

} // namespace zr::afmclient
