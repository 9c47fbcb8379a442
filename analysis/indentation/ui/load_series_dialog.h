#pragma once

#include "analysis/indentation/core/series.h"

#include <QDialog>

namespace zr {
class TGQChart;
class TGQEdit;
} // namespace zr

namespace zr::indentation {

/// Collects the series to analyse: for each sample the user loads curves and picks one. It works on
/// copies, so the files' data never change.
class TFLoadSeries final : public QDialog {
public:
    explicit TFLoadSeries(QWidget* parent);

    const TSeriesVector& Series() const { return FTaken; }

private:
    void btnLoadDataClick();
    void btnImportClick();
    void btnNextClick();
    void btnFinishClick();
    void chrtMouseDown(const QMouseEvent* event);

    void AddDataSet(IZRDataSet& dataSet);
    void SelectCurve(int index);
    void TakeSelectedSeries();
    void UpdateButtons();

    /// The curves on the chart, in its order.
    TSeriesVector FLoaded;
    int FSelected = -1;
    TSeriesVector FTaken;

    TGQChart* chrt;
    TGQEdit* edSpringConst;
    TGQEdit* edIndentorR;
    QPushButton* btnNext = nullptr;
    QPushButton* btnFinish = nullptr;
};

} // namespace zr::indentation
