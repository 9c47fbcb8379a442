#pragma once

#include "api/types.h"

#include <functional>
#include <span>
#include <vector>

namespace zr {

/// Pictures of a matrix at a half, a quarter ... of its size each way, where each cell is the mean of the 2 x 2
/// cells below it, so of the 2^k x 2^k samples it covers at level k. A level is made from the one below when it is
/// first asked for, and stays until the samples change; a change of a few cells renews only what lies above them.
/// Samples that are not finite are left out of a mean; a cell over none of them is NaN.
class TMeanPyramid {
public:
    /// Fills `values` with as many samples of `row`, from `column` on.
    using TReadValues = std::function<void(int row, int column, std::span<double> values)>;

    TMeanPyramid() = default;
    TMeanPyramid(int nx, int ny, TReadValues read);

    /// Level 0 is the samples themselves.
    int Nx(int level) const;
    int Ny(int level) const;
    /// The highest level, whose cells number one each way at most.
    int TopLevel() const { return FTop; }

    /// Fills `values` with as many cells of `row` of `level`, from `column` on; level 0 is read from the source.
    void ReadRow(int level, int row, int column, std::span<double> values);

    /// The samples of `cells` have changed: the cells above them are made again where their level is kept.
    void SamplesChanged(const TRect& cells);
    /// All samples have changed.
    void Forget();

    /// The bytes that the kept levels take.
    std::size_t KeptBytes() const;

private:
    struct TLevel {
        int Nx = 0;
        int Ny = 0;
        std::vector<float> Cells; ///< empty until made
    };

    TLevel& Made(int level);
    /// Makes the rows `first` to `last` of `level` from the level below, which is made.
    void MakeRows(int level, int first, int last, int left, int right);

    int FNx = 0;
    int FNy = 0;
    int FTop = 0;
    TReadValues FRead;
    std::vector<TLevel> FLevels; ///< from level 1 on
    std::vector<double> FBelow;  ///< room for two rows of the level below
};

} // namespace zr
