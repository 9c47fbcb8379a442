#include "view2d/ui/field_image.h"

#include "platform/system/ansi_text.h"
#include "platform/widgets/dialogs.h"
#include "view2d/ui/level_field.h"

#include <bit>
#include <optional>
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

TFieldImage::TFieldImage(QWidget* parent, std::shared_ptr<TGQOpenGL> litContext)
    : TGQMatrixImage(parent), FLitContext(std::move(litContext))
{
    LeftAxis().SetLabelSpacing(40);
    TopAxis().SetLabelSpacing(60);
    BottomAxis().SetLabelSpacing(60);
}

void TFieldImage::ShowMatrix(const TShownMatrix& matrix, const IPalette* palette)
{
    // The axes run from the first sample to the last, each tick under the centre of its sample.
    const auto label = [](TGQAxis& axis, const TSPMAxisInfo& info, const TScaledRange& range, int samples) {
        axis.SetTitle(AxisTitle(info, range));
        axis.SetRange(range.Range.Min, range.Range.Max);
        axis.SetCellCount(samples);
    };
    label(LeftAxis(), matrix.Info().Y, matrix.Y(), matrix.Ny());
    label(TopAxis(), matrix.Info().X, matrix.X(), matrix.Nx());
    label(BottomAxis(), matrix.Info().X, matrix.X(), matrix.Nx());
    SetTitle(matrix.Title());

    FMatrix = matrix.Matrix();
    FZRange = matrix.ZRange();
    FPalette = palette;
    OnGetValueColor = nullptr;
    if (palette)
        OnGetValueColor = std::bind_front(&TFieldImage::GetValueColors, this);
    UpdateImage();
}

void TFieldImage::UpdateImage()
{
    FLevelField = {};
    // The samples are read from the field as they come into view; the view keeps no copy.
    const auto read = [matrix = FMatrix](int row, int column, std::span<double> values) {
        matrix->ReadRow(row, values, column);
    };
    if (!FLit) {
        SetSource(FMatrix->GetNx(), FMatrix->GetNy(), read, FZRange);
        return;
    }
    FLit->DataChanged();
    SetRenderer(FMatrix->GetNx(), FMatrix->GetNy(), std::bind_front(&TFieldImage::RenderPart, this), read);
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
        FLit = lit ? std::make_unique<TLitRendering>(FLitContext) : nullptr;
        UpdateImage();
    } else if (lightMoved && FLit) {
        FLit->SettingsChanged();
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
    FLevelField = {};
    FMatrix = {};
    FPalette = nullptr;
    OnGetValueColor = nullptr;
    Clear();
}

void TFieldImage::RenderLater()
{
    Recolor();
}

QImage TFieldImage::RenderPart(int step, const QRect& pixels)
{
    // Lighting many samples takes a while, and the repaint that asks for it gives no other sign. A strip that
    // scrolls into view keeps the cursor as it is, which would otherwise flicker with each turn of the wheel, and so
    // does a picture drawn in parts, whose plain colours show what is still to come.
    constexpr int ManyPixels = 256 * 256;
    std::optional<TWaitCursor> wait;
    if (!DrawsScrolledStrip() && !DrawsInParts() && pixels.width() * pixels.height() >= ManyPixels)
        wait.emplace();
    // Below a pixel a sample, the surface of the means that the pixels show is lit, one node a pixel.
    IZRDataField* shown = FMatrix->GetField();
    if (step > 1) {
        const int level = std::countr_zero(static_cast<unsigned>(step));
        if (FLevel != level || !FLevelField) {
            FLevelField = {}; // before the next is made, so that the two are never held together
            FLevelField = MakeLevelField(*shown, Pyramid(), level);
            FLevel = level;
        }
        shown = FLevelField.Get();
    }
    if (!shown)
        return {};
    QImage part = FLit->Render(shown, FViewSettings, pixels);
    if (part.isNull()) // no OpenGL after all: the plain picture, once this paint is over
        QMetaObject::invokeMethod(this, &TFieldImage::StopLighting, Qt::QueuedConnection);
    return part;
}

void TFieldImage::StopLighting()
{
    if (!FLit || !FMatrix)
        return;
    FLit.reset();
    UpdateImage();
}

void TFieldImage::GetValueColors(int column, int row, int step, std::span<const double> values,
                                 std::span<QRgb> colors) const
{
    FPalette->GetColors(values, colors);
    FMask.Apply(column, row, step, colors);
}

} // namespace zr::view2d
