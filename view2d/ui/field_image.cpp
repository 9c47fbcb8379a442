#include "view2d/ui/field_image.h"

#include "platform/system/ansi_text.h"
#include "platform/widgets/dialogs.h"

#include <utility>

namespace zr::view2d {

namespace {

auto LightOf(const TView3DSettings& settings)
{
    return std::tie(settings.LightTilt, settings.LightOrientation, settings.LightDistance);
}

} // namespace

QString AxisTitle(const TSPMAxisInfo& axis, const TScaledRange& range)
{
    return range.Unit.isEmpty() ? FixedText(axis.Name) : FixedText(axis.Name) + ", " + range.Unit;
}

TFieldImage::TFieldImage(QWidget* parent) : TGQMatrixImage(parent)
{
    LeftAxis().SetLabelSpacing(40);
    TopAxis().SetLabelSpacing(60);
    BottomAxis().SetLabelSpacing(60);
}

void TFieldImage::ShowMatrix(const TShownMatrix& matrix, const IPalette* palette)
{
    const auto label = [](TGQAxis& axis, const TSPMAxisInfo& info, const TScaledRange& range) {
        axis.SetTitle(AxisTitle(info, range));
        axis.SetRange(range.Range.Min, range.Range.Max);
    };
    label(LeftAxis(), matrix.Info().Y, matrix.Y());
    label(TopAxis(), matrix.Info().X, matrix.X());
    label(BottomAxis(), matrix.Info().X, matrix.X());
    SetTitle(matrix.Title());

    FMatrix = matrix.Matrix();
    FPalette = palette;
    OnGetValueColor = nullptr;
    if (palette)
        OnGetValueColor = std::bind_front(&TFieldImage::GetValueColors, this);
    UpdateImage();
}

void TFieldImage::UpdateImage()
{
    const QSize samples(FMatrix->GetNx(), FMatrix->GetNy());
    if (!FLit) {
        SetNewData(FMatrix->ReadValues(), samples.width(), samples.height());
        return;
    }
    // Pixels convert to samples by the bitmap's size, which must be right before the rendering comes.
    if (samples != QSize(Nx(), Ny()))
        SetDataBitmap(QImage(samples, QImage::Format_RGB32));
    FLit->DataChanged();
    RenderLater();
}

void TFieldImage::ApplyOptions(const TViewOptions& options)
{
    SetBilinearInterpolation(options.UseBilinearInterpolation);
    SetColor(options.BkColor);
    TopAxis().SetVisible(options.LeftTopAxis);
    BottomAxis().SetVisible(!options.LeftTopAxis);
    LeftAxis().SetReversed(options.LeftTopAxis);

    const bool lightMoved = LightOf(options.ViewSettings) != LightOf(FViewSettings);
    FViewSettings = options.ViewSettings;
    const bool lit = FViewSettings.LightEnabled && TLitRendering::IsAvailable();
    if (lit != (FLit != nullptr)) {
        FLit = lit ? std::make_unique<TLitRendering>() : nullptr;
        UpdateImage();
    } else if (lightMoved) {
        RenderLater();
    }
}

void TFieldImage::PaletteChanged(bool final)
{
    if (!FLit) {
        Recolor();
    } else if (final) {
        FLit->PaletteChanged();
        RenderLater();
    }
}

void TFieldImage::MaskBy(std::span<const TRegion> regions)
{
    const bool wasMasked = IsMasked();
    FMask = TRegionMask(regions, Nx(), Ny());
    if (wasMasked || IsMasked())
        Recolor();
}

void TFieldImage::Detach()
{
    FLit.reset();
    FMatrix = {};
    FPalette = nullptr;
    OnGetValueColor = nullptr;
    SetDataBitmap({});
}

void TFieldImage::Draw(QPainter& painter)
{
    if (std::exchange(FRenderingStale, false) && FLit)
        CopyRendering();
    TGQMatrixImage::Draw(painter);
}

void TFieldImage::RenderLater()
{
    FRenderingStale = true;
    Redraw();
}

void TFieldImage::CopyRendering()
{
    // Lighting a large matrix takes seconds, and the repaint that asks for it gives no other sign.
    const TWaitCursor wait;
    QImage rendering = FLit->Render(FMatrix->GetField(), FViewSettings, {Nx(), Ny()});
    if (!rendering.isNull()) {
        SetDataBitmap(std::move(rendering));
        return;
    }
    FLit.reset();
    UpdateImage();
}

void TFieldImage::GetValueColors(int column, int row, std::span<const double> values, std::span<QRgb> colors) const
{
    FPalette->GetColors(values, colors);
    FMask.Apply(column, row, colors);
}

} // namespace zr::view2d
