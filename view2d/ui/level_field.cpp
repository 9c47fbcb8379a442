/*
 * Builds a reduced matrix field from one level of a mean pyramid and colours it by the source
 * field's palette. `MakeLevelField` derives the new matrix description from the source, copies the
 * level row by row into a data set of its own, and then attaches a `TBorrowedPalette`. That
 * palette keeps no markers: its calls are forwarded to the source field's palette, so a marker
 * added through it lands in the source.
 */
#include "view2d/ui/level_field.h"

#include "api/palette.h"
#include "framework/core/class_base.h"
#include "platform/data/data_field.h"
#include "platform/data/data_set.h"
#include "platform/data/matrix_data.h"

#include <QPointer>

namespace zr::view2d {

namespace {

/// The palette of another field, for as long as that field has one.
class TBorrowedPalette final : public TPlainClass, public IPalette {
public:
    explicit TBorrowedPalette(IZRDataField* owner) : TPlainClass(CompanionName), FOwner(owner) {}

    int GetCount() const override { return Get() ? Get()->GetCount() : 0; }
    // Without a palette, indices come back as -1, which no marker has.
    int AddMarker(double z, TColor color) override { return Get() ? Get()->AddMarker(z, color) : -1; }
    int SetMarker(int index, double z, TColor color) override { return Get() ? Get()->SetMarker(index, z, color) : -1; }
    bool DeleteMarker(int index) override { return Get() && Get()->DeleteMarker(index); }
    TColor GetColor(double z) const override { return Get() ? Get()->GetColor(z) : TColor{}; }
    void GetColors(std::span<const double> values, std::span<QRgb> colors) const override
    {
        // The output is written in either case, so a caller without a palette gets opaque black
        // rather than unset pixels.
        if (Get())
            Get()->GetColors(values, colors);
        else
            std::ranges::fill(colors, qRgb(0, 0, 0));
    }
    TColor GetMarkerColor(int index) const override { return Get() ? Get()->GetMarkerColor(index) : TColor{}; }
    std::optional<TPaletteMarker> GetMarker(int index) const override
    {
        return Get() ? Get()->GetMarker(index) : std::nullopt;
    }
    int FindLower(double z) const override { return Get() ? Get()->FindLower(z) : -1; }
    int FindUpper(double z) const override { return Get() ? Get()->FindUpper(z) : -1; }
    int IndexOfPosition(double z) const override { return Get() ? Get()->IndexOfPosition(z) : -1; }
    int IndexOfColor(TColor color) const override { return Get() ? Get()->IndexOfColor(color) : -1; }
    void Update() override
    {
        if (IPalette* palette = Get())
            palette->Update();
    }

private:
    // Looked up anew at each call instead of being kept, so a palette that the field gains, swaps
    // or loses counts from the next call on.
    IPalette* Get() const { return FindCompanion<IPalette>(FOwner.Get()); }

    IH<IZRDataField> FOwner;
};

} // namespace

IH<IZRDataField> MakeLevelField(IZRDataField& field, TMeanPyramid& pyramid, int level)
{
    const TPZRMatrixData source(&field);
    if (!source)
        return {};
    TSPMMatrixMinInfo info = source->GetSPMMatrixMinInfo();
    // At level 2 the step is 4: a cell covers samples 0 to 3, whose middle lies (4 - 1) / 2 = 1.5
    // source steps after the first. The start points are moved by the source scale, so this has to
    // come before the scales are multiplied.
    const int step = 1 << level;
    // The counts are narrowed to 16 bits, so the level must have at most 65535 samples each way.
    info.Nx = static_cast<std::uint16_t>(pyramid.Nx(level));
    info.Ny = static_cast<std::uint16_t>(pyramid.Ny(level));
    // A cell's mean lies amid the samples that it covers.
    info.X.StartPoint += static_cast<float>((step - 1) * info.X.Scale / 2);
    info.Y.StartPoint += static_cast<float>((step - 1) * info.Y.Scale / 2);
    info.X.Scale *= static_cast<float>(step);
    info.Y.Scale *= static_cast<float>(step);
    // The means are kept as floats of the heights, which a float field on a plain scale holds as they are.
    info.DataType = dt4r;
    info.Z.Scale = 1;
    info.Z.StartPoint = 0;
    info.Z.Deskew = 0;

    const IH<TZRDataSet> dataSet = TZRDataSet::Create();
    TPZRMatrixData made(TPMatrixDataBase::CreateZRMatrixData(dataSet, field.GetTypeName(), field.GetName(), info));
    if (!made)
        return {};
    std::vector<double> row(info.Nx);
    for (int y = 0; y < info.Ny; ++y) {
        pyramid.ReadRow(level, y, 0, row);
        made->WriteRow(y, row);
    }
    IZRDataField* shown = made->GetField();
    static_cast<TZRDataField&>(*shown).Companions().Add(IPalette::CompanionName,
                                                        std::make_unique<TBorrowedPalette>(&field));
    return IH<IZRDataField>(shown);
}

} // namespace zr::view2d
