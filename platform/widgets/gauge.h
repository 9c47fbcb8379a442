#pragma once

#include "api/types.h"

#include <QWidget>

#include <array>
#include <limits>

namespace zr {

/// An upright bar that shows a value between two limits, and optionally a reference level.
/// (For a percentage of progress use `QProgressBar`.)
class TGQGauge : public QWidget {
    Q_OBJECT

public:
    enum TMark { Reference = 0, LowerLimit = 1, UpperLimit = 2, Value = 3 };

    struct TColors {
        TColor Bar = clNavy;
        TColor ColorZero = clNavy; ///< the line at the reference level
        TColor ColorDown = clRed;  ///< the bar, while the value is below the reference level
        TColor Background = clWhite;
    };

    /// Shows 0 in 0 to 100, without a reference level.
    explicit TGQGauge(QWidget* parent = nullptr);

    void SetMark(TMark mark, double value);
    double Mark(TMark mark) const { return FMarks[mark]; }

    void SetColors(const TColors& colors);

    QSize sizeHint() const override { return {20, 100}; }
    QSize minimumSizeHint() const override { return {12, 40}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<double, 4> FMarks{std::numeric_limits<double>::quiet_NaN(), 0, 100, 0};
    TColors FColors;
};

} // namespace zr
