/*
 * Keeps a field's markers in step with its data and moves them between memory, the field's
 * property and the default file. HandleEvent takes the field on attachment and then hands each
 * field event to one private method. Changes to the markers end in Announce, which tells the
 * field's data set, while loading and data changes also refresh the page. FHeights is the range
 * that the markers were laid out against, so it must be replaced together with rescaling them.
 */
#include "palette/ui/palette.h"

#include "api/statistics.h"
#include "framework/module.h"
#include "palette/core/palette_formats.h"
#include "palette/ui/edit_page.h"
#include "platform/data/property.h"
#include "platform/system/trace.h"

namespace zr::palette {

TPalette::TPalette(IZRFactoryClass* factory, TFEditPalette& page) : TPlainClass(CompanionName, factory), FPage(page) {}

void TPalette::HandleEvent(int event, void* a, void*)
{
    // Has to precede the check below, since the field is not set until this event.
    if (event == ZRE_COMPANION_ATTACHED)
        SetDataField(static_cast<IZRDataField*>(a));
    if (!FDataField)
        return;

    // Loading and the companion check may destroy this object, so nothing may follow them here.
    switch (event) {
    case ZRE_DATA_CHANGED:
        return DataChanged();
    case ZRE_LOAD_STATE:
        return LoadPalette();
    case ZRE_STORE_STATE:
        return StorePalette();
    case ZRE_DROP_STATE:
        return DropPalette();
    case ZRE_COMPANION_CHECK:
        return CheckApplicable();
    case ZRE_DETACH:
        return SetDataField(nullptr);
    }
}

void TPalette::GetColors(std::span<const double> values, std::span<QRgb> colors) const
{
    FMarkers.GetColors(values, colors);
}

void TPalette::Update()
{
    // Through a flat spell the last range is kept, so that the markers follow once there is relief again.
    if (const std::optional<TRange> heights = ReadRange(); heights && heights->Span() > 0)
        FMarkers.Rescale(std::exchange(FHeights, *heights), *heights);
    Announce(ZRE_PALETTE_CHANGED);
}

void TPalette::AdjustToRect(const TRect& rect)
{
    // FHeights stays as it is: the markers are spread over a part of the range, while the display
    // still covers the whole.
    if (const std::optional<TRange> inside = ReadRange(rect))
        FMarkers.SpreadOver(*inside);
    Announce(ZRE_PALETTE_CHANGED);
}

bool TPalette::ApplyBoundariesLevel(double level)
{
    auto* statistics = FindService<IObjHD>();
    if (!statistics)
        return false;
    // A histogram that cannot be read leaves the markers alone but still counts as success.
    if (THistogram counts{}; statistics->GetHistogram(FDataField, counts))
        SetBoundariesLevel(FMarkers, counts, statistics->GetArrayStats(counts).Largest, FHeights, level);
    Announce(ZRE_PALETTE_CHANGED);
    return true;
}

void TPalette::Announce(int event)
{
    // The cast settles which base the receivers get a pointer to, as this class has two.
    if (FDataField)
        FDataField->GetDataSet()->SendEvent(event, static_cast<IZRClass*>(this));
}

std::optional<TRange> TPalette::ReadRange(std::optional<TRect> area) const
{
    auto* statistics = FindService<IObjHD>();
    return statistics && FDataField ? statistics->GetRange(FDataField, area) : std::nullopt;
}

void TPalette::DataChanged()
{
    const TTraceScope trace("TPalette::DataChanged: ");
    // Comes before the page is told, because the page's display uses the updated range.
    Update();
    FPage.FieldChanged(FDataField);
}

void TPalette::LoadPalette()
{
    if (!IsMatrixField() || !FindService<IObjHD>()) {
        ModuleHost->Warning("WARNING: Cannot use palette");
        // Destroys this object, so the return must follow at once.
        FDataField->Objects().RemoveCompanion(this);
        return;
    }

    // Set before the markers, because both the default file and the grey fallback are laid out
    // over it.
    FHeights = PaletteRange(ReadRange().value_or(FHeights));
    IZRPropertyOwner& properties = FDataField->Properties();
    if (properties.Has(PaletteProperty)) {
        const std::span<char> bytes = TZRPropertyA<char>(&properties, PaletteProperty).Data();
        TPalettePropertyData stored = DecodePaletteProperty({bytes.data(), std::ssize(bytes)});
        // The decoded markers must be taken before the property is dropped, since `bytes` views
        // its data. Markers from a damaged property are used too, with a warning.
        FMarkers = std::move(stored.Markers);
        DropPalette();
        if (!stored.Intact)
            ModuleHost->Warning("WARNING: Load palette incorrect.");
    } else {
        // The fallback if the default file yields nothing: for heights 0 to 10, black at 0 and
        // white at 10.
        const TPaletteMap grey({{FHeights.Min, clBlack}, {FHeights.Max, clWhite}});
        FMarkers = LoadPaletteFile(ModuleHost->GetSettingsFolder() + DefaultPaletteFile, FHeights).value_or(grey);
    }
    FPage.FieldChanged(FDataField);
}

void TPalette::StorePalette()
{
    // An empty palette writes no property, so a later load takes the default instead.
    if (FMarkers.Count() > 0)
        TZRPropertyA<char>(&FDataField->Properties(), PaletteProperty).Set(EncodePaletteProperty(FMarkers));
}

void TPalette::DropPalette()
{
    FDataField->Properties().DeleteProperty(PaletteProperty);
}

void TPalette::CheckApplicable()
{
    if (!IsMatrixField())
        FDataField->Objects().RemoveCompanion(this);
}

} // namespace zr::palette
