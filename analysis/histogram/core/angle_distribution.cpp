#include "analysis/histogram/core/angle_distribution.h"

#include "platform/data/units.h"
#include "platform/system/ansi_text.h"

#include <QtMath>

#include <array>
#include <cmath>

namespace zr::histogram {

namespace {

/// Grows with the polar angle of (x, y), by 1 for each quarter turn, and costs one division.
double QuarterTurns(double x, double y)
{
    const double share = x / (std::abs(x) + std::abs(y));
    return 2 - std::copysign(1 + share, y + 0.0);
}

/// Finds the bar of a direction without an inverse trigonometric function: a table tells it to
/// within one edge, and a comparison with that edge settles it.
class TAngleBars {
public:
    /// `edges` bars begin at `first`, `first` + `width` ... degrees; before them lies bar 0.
    TAngleBars(double first, double width, int edges)
    {
        // A direction that lies on an edge belongs to the bar above, whatever the rounding.
        constexpr double tolerance = 1e-12;
        for (int i = 0; i < edges; ++i) {
            const double angle = qDegreesToRadians(first + i * width);
            FEdges.push_back(QuarterTurns(std::cos(angle), std::sin(angle)) - tolerance);
        }
        for (std::size_t cell = 0; cell < FFirstBar.size(); ++cell) {
            const double turns = static_cast<double>(cell) / CellsPerQuarter;
            FFirstBar[cell] = static_cast<std::uint16_t>(std::ranges::upper_bound(FEdges, turns) - FEdges.begin());
        }
        FEdges.push_back(std::numeric_limits<double>::infinity());
    }

    /// Of a finite vector other than zero.
    std::size_t BarOf(double x, double y) const
    {
        const double turns = QuarterTurns(x, y);
        std::size_t bar = FFirstBar[static_cast<int>(turns * CellsPerQuarter)];
        while (turns >= FEdges[bar])
            ++bar;
        return bar;
    }

private:
    static constexpr int CellsPerQuarter = 2048;

    std::vector<double> FEdges;
    std::array<std::uint16_t, 4 * CellsPerQuarter + 1> FFirstBar{};
};

class TAngleCounter {
public:
    TAngleCounter(const TAngleOptions& options, std::int64_t points)
        : FResult{std::vector<std::uint32_t>(options.Bars), std::vector<std::uint32_t>(options.Sectors), points},
          FHeights(options.Heights), FTilts(FResult.TiltBarWidth(), FResult.TiltBarWidth(), options.Bars - 1),
          FSectors(FResult.SectorWidth() / 2, FResult.SectorWidth(), options.Sectors)
    {}

    bool Takes(double z) const { return FHeights ? z >= FHeights->Min && z <= FHeights->Max : std::isfinite(z); }

    void AddSlope(double slope)
    {
        if (std::isfinite(slope))
            ++FResult.TiltCounts[FTilts.BarOf(1, slope)];
    }

    /// The normal (x, y, 1).
    void AddNormal(double x, double y)
    {
        const double slope = std::sqrt(x * x + y * y);
        AddSlope(slope);
        if (slope > 0 && std::isfinite(slope)) {
            const std::size_t sector = FSectors.BarOf(x, y);
            ++FResult.OrientationCounts[sector < FResult.OrientationCounts.size() ? sector : 0];
        }
    }

    TAngleDistribution Finish() { return std::move(FResult); }

private:
    TAngleDistribution FResult;
    std::optional<TRange> FHeights;
    TAngleBars FTilts;
    TAngleBars FSectors;
};

/// The step along `axis` in the unit of the heights. Where those are no length, in the unit of X.
double StepAlong(const TSPMAxisInfo& axis, const TPMatrixDataBase& matrix)
{
    const auto into = [&axis](const TSPMAxisInfo& other) {
        return UnitFactor(FixedText(axis.Unit), FixedText(other.Unit));
    };
    return axis.Scale * into(matrix.GetZAxis()).value_or(into(matrix.GetXAxis()).value_or(1));
}

/// Of equal counts the last one; 0 when nothing was counted.
double MostFrequent(const std::vector<std::uint32_t>& counts)
{
    const auto largest = std::max_element(counts.rbegin(), counts.rend());
    return counts.empty() || *largest == 0 ? 0 : static_cast<double>(counts.rend() - largest - 1);
}

} // namespace

double TAngleDistribution::MeanTilt() const
{
    double counted = 0;
    double sum = 0;
    for (std::size_t bar = 0; bar < TiltCounts.size(); ++bar) {
        counted += TiltCounts[bar];
        sum += static_cast<double>(bar) * TiltCounts[bar];
    }
    return ((counted > 0 ? sum / counted : 0) + 0.5) * TiltBarWidth();
}

double TAngleDistribution::MostFrequentTilt() const
{
    return (MostFrequent(TiltCounts) + 0.5) * TiltBarWidth();
}

double TAngleDistribution::MostFrequentOrientation() const
{
    return MostFrequent(OrientationCounts) * SectorWidth();
}

TAngleDistribution CalcAngularDistribution(const TPMatrixDataBase& matrix, const TRect& area,
                                           const TAngleOptions& options)
{
    if (options.Bars <= 0 || options.Sectors <= 0)
        return {};
    TAngleCounter counter(options, std::int64_t{area.Columns()} * area.Rows());
    const double perX = -1 / (8 * StepAlong(matrix.GetXAxis(), matrix));
    const double perY = -1 / (8 * StepAlong(matrix.GetYAxis(), matrix));

    std::array<std::vector<double>, 3> rows;
    rows.fill(std::vector<double>(area.Columns()));
    const auto& [above, middle, below] = rows;
    for (int y = area.Top; y <= area.Bottom; ++y) {
        std::ranges::rotate(rows, rows.begin() + 1);
        matrix.ReadRow(y, rows.back(), area.Left);
        for (int x = 1; y >= area.Top + 2 && x + 1 < area.Columns(); ++x) {
            if (!counter.Takes(middle[x]))
                continue;
            const double alongX =
                2 * (middle[x + 1] - middle[x - 1]) + (above[x + 1] - above[x - 1]) + (below[x + 1] - below[x - 1]);
            // Y grows as the 2D view draws it, up the picture, towards the earlier rows.
            const double alongY =
                2 * (above[x] - below[x]) + (above[x - 1] - below[x - 1]) + (above[x + 1] - below[x + 1]);
            counter.AddNormal(alongX * perX, alongY * perY);
        }
    }
    return counter.Finish();
}

TAngleDistribution CalcAngularDistribution(const TPTableData& table, const TAngleOptions& options)
{
    if (options.Bars <= 0 || options.Sectors <= 0 || table.GetNumColumns() < 2)
        return {};
    TAngleCounter counter(options, table.GetNumRows());
    const double factor =
        UnitFactor(FixedText(table.GetColumnInfo(0)->Unit), FixedText(table.GetColumnInfo(1)->Unit)).value_or(1);
    const std::vector<double> x = table.ReadColumn(0);
    const std::vector<double> z = table.ReadColumn(1);
    for (std::size_t i = 0; i + 1 < z.size(); ++i) {
        if (counter.Takes(z[i]) && x[i + 1] != x[i])
            counter.AddSlope(std::abs((z[i + 1] - z[i]) / (x[i + 1] - x[i])) / factor);
    }
    return counter.Finish();
}

} // namespace zr::histogram
