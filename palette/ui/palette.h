#pragma once

#include "framework/core/class_base.h"
#include "palette/core/palette_map.h"

namespace zr::palette {

class TFEditPalette;

/// The companion that colours a matrix field. While the data set is open the markers live here; the
/// property "Palette" holds them only while the field is being saved or copied.
class TPalette final : public TPlainClass, public IPalette {
public:
    TPalette(IZRFactoryClass* factory, TFEditPalette& page);

    void HandleEvent(int event, void* a, void* b) override;

    int GetCount() const override { return FMarkers.Count(); }
    int AddMarker(double z, TColor color) override { return FMarkers.Add({z, color}); }
    int SetMarker(int index, double z, TColor color) override { return FMarkers.Set(index, {z, color}); }
    bool DeleteMarker(int index) override { return FMarkers.Delete(index); }
    TColor GetColor(double z) const override { return FMarkers.GetColor(z); }
    void GetColors(std::span<const double> values, std::span<QRgb> colors) const override;
    TColor GetMarkerColor(int index) const override { return FMarkers.At(index).value_or(TPaletteMarker()).Color; }
    std::optional<TPaletteMarker> GetMarker(int index) const override { return FMarkers.At(index); }
    int FindLower(double z) const override { return FMarkers.FindLower(z); }
    int FindUpper(double z) const override { return FMarkers.FindUpper(z); }
    int IndexOfPosition(double z) const override { return FMarkers.IndexOfPosition(z); }
    int IndexOfColor(TColor color) const override { return FMarkers.IndexOfColor(color); }
    void Update() override;

    /// Whoever changes them announces it afterwards.
    TPaletteMap& Markers() { return FMarkers; }
    /// The range against which the markers were laid out; never empty.
    TRange Heights() const { return FHeights; }

    /// Both also announce the change.
    void AdjustToRect(const TRect& rect);
    /// `level` is a fraction of the histogram's highest bar. False without the statistics service.
    bool ApplyBoundariesLevel(double level);

    /// `ZRE_PALETTE_CHANGED` or `ZRE_PALETTE_EDITING`, to everything in the field's data set.
    void Announce(int event);

private:
    std::optional<TRange> ReadRange(std::optional<TRect> area = {}) const;
    bool IsMatrixField() const { return FDataField->GetKind() == TFieldKind::Matrix; }
    void DataChanged();
    void LoadPalette();
    void StorePalette();
    void DropPalette();
    /// Leaves a field that is no matrix, which destroys the palette.
    void CheckApplicable();

    TFEditPalette& FPage;
    TRange FHeights = RelativeRange;
    TPaletteMap FMarkers;
};

using THistogram = std::array<std::uint16_t, 100>;

} // namespace zr::palette
