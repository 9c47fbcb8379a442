/*
 * Gives the charts of the dialogs and the result window their names and axis titles, deflection
 * against Z unless told otherwise.
 */
#pragma once

#include "platform/widgets/chart.h"
#include "platform/widgets/named.h"

namespace zr::indentation {

inline constexpr char ZTitle[] = "Z, nm";
inline constexpr char DeflectionTitle[] = "Deflection, nm";

inline TGQChart* MakeChart(const QString& name, const QString& bottomTitle = ZTitle,
                           const QString& leftTitle = DeflectionTitle)
{
    // Made without a parent; the layout that takes the chart in gives it one.
    auto* chart = Named<TGQChart>(name);
    chart->BottomAxis().SetTitle(bottomTitle);
    chart->LeftAxis().SetTitle(leftTitle);
    return chart;
}

} // namespace zr::indentation
