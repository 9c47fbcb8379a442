/*
 * Computes area and roughness in resumable steps. Advance is a small state machine over FStage and
 * FRow, which go through the rows once for each of Area, Mean and Moments; Areas and Stats simply
 * run it to the end. Until Done, FAreas.Full may be partial and FStats holds its default.
 */
#include "view2d/core/image_figures.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace zr::view2d {

// FGauge and FValues are built from FMatrix, not from the moved-from parameter, so FMatrix must
// stay declared before them.
TImageFigures::TImageFigures(TPZRMatrixData matrix, TReportScales scales)
    : FMatrix(std::move(matrix)), FGauge(*FMatrix, scales), FValues(static_cast<std::size_t>(FMatrix->GetNx()))
{
    const int nx = FMatrix->GetNx();
    const int ny = FMatrix->GetNy();
    FAreas.Nominal = FGauge.NominalArea({0, 0}, {nx - 1.0, ny - 1.0});
    if (nx == 0 || ny == 0)
        FStage = TStage::Done;
}

bool TImageFigures::Advance(std::size_t samples)
{
    const int nx = FMatrix->GetNx();
    const int ny = FMatrix->GetNy();
    // At least one row, so every call makes progress: with 100 columns, 1000 samples give 10 rows
    // and 50 samples still give 1.
    const std::size_t rows = std::max<std::size_t>(samples / std::max(nx, 1), 1);
    for (std::size_t done = 0; done < rows && !Done(); ++done) {
        switch (FStage) {
        case TStage::Area:
            // Strip by strip, in the order of one pass over the whole image.
            if (FRow + 1 < ny)
                FAreas.Full += FGauge.SurfaceArea({0, FRow, nx - 1, FRow + 1});
            break;
        case TStage::Mean:
            FMatrix->ReadRow(FRow, FValues);
            FSums.AddToMean(FValues);
            break;
        case TStage::Moments:
            FMatrix->ReadRow(FRow, FValues);
            FSums.AddToMoments(FValues);
            break;
        case TStage::Done:
            break;
        }
        if (++FRow < ny)
            continue;
        FRow = 0;
        // Relies on the order of the enumerators in TStage.
        FStage = static_cast<TStage>(static_cast<int>(FStage) + 1);
        if (Done()) {
            FStats = FSums.Stats();
            FValues = std::vector<double>();
        }
    }
    return Done();
}

const TExtent& TImageFigures::Areas()
{
    Advance(std::numeric_limits<std::size_t>::max());
    return FAreas;
}

const TRoughnessStats& TImageFigures::Stats()
{
    Advance(std::numeric_limits<std::size_t>::max());
    return FStats;
}

} // namespace zr::view2d
