#pragma once

#include "analysis/indentation/core/series.h"

#include <QDialog>

namespace zr {
class TGQChart;
}

namespace zr::indentation {

/// Mirrors, cuts and names a series. It works on the series itself; only the cut waits for OK.
class TFSelSeriesRange final : public QDialog {
public:
    TFSelSeriesRange(TSeriesEntry& series, QWidget* parent);

    void accept() override;

private:
    void DrawCurve();
    void chrtBeforeDrawGraphic(QPainter& painter) const;
    void btnMirrorXClick();
    void btnMirrorYClick();

    TSeriesEntry& FSeries;
    /// Of the displacements.
    TRange FRange;
    TGQChart* chrt;
};

} // namespace zr::indentation
