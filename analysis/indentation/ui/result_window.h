#pragma once

#include "analysis/indentation/core/series.h"
#include "framework/view_form.h"

#include <array>

namespace zr {
class TGQChart;
}

namespace zr::indentation {

/// A series with its result table in place of the measured one.
using TIndanCurve = TSeriesEntry;
using TIndanCurveVector = std::vector<TIndanCurve>;

/// Computes the series' result tables into a new open data set, and shows them in four charts.
class TFIndanRes final : public TViewForm {
public:
    explicit TFIndanRes(const TSeriesVector& series);

    QImage DrawPictureAt(double ratio) override;

private:
    QStringList TextFormats() const override { return {"Text file"}; }
    TStatus SaveText(const QString& path, int index) override;
    IZRDataField* CurrentField() const override;
    QStringList ReportLines() override;
    void FormDestroy() override { FCurves.clear(); }
    void contextMenuEvent(QContextMenuEvent* event) override;

    void ComputeElasticModulus(const TSeriesVector& series);
    void MakePopup();
    void miSaveTextFileClick();

    TIndanCurveVector FCurves;
    /// Row by row.
    std::array<TGQChart*, 4> FCharts{};
    QMenu* pm;
    TGQChart* FPopupChart = nullptr;
};

} // namespace zr::indentation
