#pragma once

#include "api/palette.h"
#include "platform/widgets/matrix_image.h"
#include "view2d/core/shown_matrix.h"
#include "view2d/core/view_options.h"
#include "view2d/ui/lit_rendering.h"

namespace zr::view2d {

/// A matrix field with its axes: in its palette's colours, or rendered under a light. Either is made, for the part
/// that shows, when the image is next drawn, so a burst of changes costs one picture.
class TFieldImage : public TGQMatrixImage {
public:
    /// Lit pictures are rendered in `litContext`.
    TFieldImage(QWidget* parent, std::shared_ptr<TGQOpenGL> litContext);

    /// Takes the samples and the captions. Without a `palette` the picture is grey.
    void ShowMatrix(const TShownMatrix& matrix, const IPalette* palette);
    void ApplyOptions(const TViewOptions& options);
    /// A lit picture is not rendered again while the palette is still being edited.
    void PaletteChanged(bool final);
    /// What lies outside the regions turns black, except in a lit picture.
    void MaskBy(std::span<const TRegion> regions);
    bool IsMasked() const { return !FLit && FPalette && !FMask.IsEmpty(); }
    /// Lets go of the field, the palette and the renderer.
    void Detach();

private:
    void UpdateImage();
    void RenderLater();
    QImage RenderPart(int step, const QRect& pixels);
    void StopLighting();
    void GetValueColors(int column, int row, int step, std::span<const double> values, std::span<QRgb> colors) const;

    TPZRMatrixData FMatrix;
    TRange FZRange;
    const IPalette* FPalette = nullptr;
    TRegionMask FMask;
    TView3DSettings FViewSettings;
    std::shared_ptr<TGQOpenGL> FLitContext;
    std::unique_ptr<TLitRendering> FLit;
    IH<IZRDataField> FLevelField; ///< the means that the lit picture shows below a pixel a sample
    int FLevel = 0;
};

/// Such as "X, µm".
QString AxisTitle(const TSPMAxisInfo& axis, const TScaledRange& range);

} // namespace zr::view2d
