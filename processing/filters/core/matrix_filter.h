#pragma once

#include "framework/core/parameters.h"
#include "platform/data/matrix_data.h"
#include "platform/data/row_axis.h"
#include "processing/filters/core/filter_task.h"

namespace zr::filters {

enum class TFilterKind { Median, Pulse };

struct TFilterParameters {
    static constexpr char FxKey[] = "/fx";
    static constexpr char FyKey[] = "/fy";
    static constexpr char NsKey[] = "/ns";
    static constexpr char RectKey[] = "/r";

    /// Nothing when a size is no integer, or below 1.
    static std::optional<TFilterParameters> Read(TFilterKind kind, const TParameterList& items);

    TFilterKind Kind = TFilterKind::Median;
    int Fx = 3;
    int Fy = 3;
    /// How many window values the impulse-noise filter averages.
    int Ns = 7;
    /// Without one, the whole matrix.
    std::optional<TRect> Rect;
};

/// "Medium filter 4x6", with the window as the parameters give it: stored records find the result by this name.
QString ResultName(const TFilterParameters& parameters);
/// The previous version's name, with the window that is applied: "Medium filter 5x7" for 4 by 6.
QString FormerResultName(const TFilterParameters& parameters);

/// The name, then what it does not say: ", window 5x7 applied" where the window applied is larger, and where a
/// rectangle was given " inside rect (left;top - right;bottom)" with the columns and rows that were filtered,
/// both ends included, once with the rows counted from the top and once from the bottom. The text outlives the
/// view's Y axis, which may count either way and be turned, so it says both.
QString ResultDescription(const TFilterParameters& parameters, int nx, int ny);

/// Filters the samples as 32-bit integers. One that the filter does not change keeps its exact value,
/// as does one whose window holds a sample that is not finite.
/// `shouldStop` gets the percentage done; after a stop, which answers false, the matrix is unchanged.
bool FilterMatrix(TPZRMatrixData& matrix, const TFilterParameters& parameters,
                  const std::function<bool(double percent)>& shouldStop);

} // namespace zr::filters
