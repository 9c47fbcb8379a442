/*
 * Checks the marker map, dragging and the stored forms without a host. Most cases start from one
 * palette of red, green and blue at 0, 50 and 100 and compare the resulting heights or bytes.
 */
#include "palette/core/marker_drag.h"
#include "palette/core/palette_formats.h"
#include "tests/support/test_bed.h"

#include <gmock/gmock.h>

#include <cmath>

namespace zr::palette {
namespace {

using testing::ElementsAre;

const TPaletteMap Three({{0, clRed}, {50, clGreen}, {100, clBlue}});

std::vector<double> Heights(const TPaletteMap& markers)
{
    std::vector<double> heights;
    for (const TPaletteMarker& marker : markers.Markers())
        heights.push_back(marker.Z);
    return heights;
}

TEST(PaletteMap, ColoursOneByOneAndInRuns)
{
    // The values jump back and forth so that `GetColors` must give up its remembered gap. 25 lies
    // halfway from red to green, and NaN takes the lowest colour.
    const std::vector<double> values{250, 25, -5, 50, 100, NAN, 75};
    const std::vector<TColor> expected{clBlue, {128, 64, 0}, clRed, clGreen, clBlue, clRed, {0, 64, 128}};
    std::vector<QRgb> colors(values.size());
    Three.GetColors(values, colors);
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(Three.GetColor(values[i]), expected[i]) << values[i];
        EXPECT_EQ(colors[i], expected[i].ToRgb()) << values[i];
    }
    EXPECT_EQ(TPaletteMap().GetColor(1), clBlack);
}

TEST(PaletteMap, OneMarkerToAHeight)
{
    TPaletteMap markers = Three;
    EXPECT_EQ(markers.Add({50, clWhite}), 1);
    // Index 3 does not exist, so nothing is deleted or added.
    EXPECT_EQ(markers.Set(3, {1, clWhite}), -1);
    EXPECT_EQ(markers.Set(0, {100, clWhite}), 1);
    EXPECT_THAT(markers.Markers(), ElementsAre(TPaletteMarker{50, clGreen}, TPaletteMarker{100, clBlue}));

    // An empty target range leaves the heights alone.
    markers.Rescale({0, 100}, {7, 7});
    EXPECT_THAT(Heights(markers), ElementsAre(50, 100));
}

TEST(PaletteMap, BoundariesLevelSpansTheFilledBins)
{
    // The threshold is 1000 * 0.01 = 10, which the outer bins equal but do not pass. Bins 10 to 89
    // remain, and the middle marker lands halfway at 49.5.
    std::vector<std::uint16_t> counts(100, 10);
    std::fill(counts.begin() + 10, counts.begin() + 90, 1000);
    TPaletteMap markers = Three;
    SetBoundariesLevel(markers, counts, 1000, {0, 100}, 0.01);
    EXPECT_THAT(Heights(markers), ElementsAre(10, 49.5, 89));
}

TEST(MarkerDrag, MeetsItsNeighbourAsPreferred)
{
    // Marker 0 is dragged each time. The gap is min(1, 100 / 100) = 1, so `NoCross` stops at 49.
    // `Delete` removes the marker at 50 on the way to 100, but must keep the last neighbour and
    // stops at 99. A free move onto the taken height 50 changes nothing.
    const std::tuple<TMarkersCross, double, int, std::vector<double>> cases[] = {
        {TMarkersCross::FreeMove, 70, 1, {50, 70, 100}}, {TMarkersCross::FreeMove, 50, 0, {0, 50, 100}},
        {TMarkersCross::NoCross, 70, 0, {49, 50, 100}},  {TMarkersCross::NoCross, -9, 0, {0, 50, 100}},
        {TMarkersCross::Delete, 100, 0, {99, 100}},
    };
    for (const auto& [cross, z, index, heights] : cases) {
        TPaletteMap markers = Three;
        EXPECT_EQ(DragMarker(markers, 0, z, {0, 100}, cross), index);
        EXPECT_EQ(Heights(markers), heights);
    }
}

TEST(PaletteFormats, FileIsRelativeToTheRange)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("dark.palette.pal");
    // Five entries are written first, so that the shorter palette has to clear numbers 3 and 4.
    ASSERT_TRUE(SavePaletteFile(path, TPaletteMap({{0}, {1}, {2}, {3}, {4}}), {0, 4}));
    ASSERT_TRUE(SavePaletteFile(path, Three, {0, 100}));
    EXPECT_EQ(test::ReadText(path).trimmed(),
              "[Palette]\nName=dark.palette\n0=255;0;0;0.000000\n1=0;128;0;0.500000\n2=0;0;255;1.000000");
    EXPECT_THAT(Heights(*LoadPaletteFile(path, {10, 20})), ElementsAre(10, 15, 20));

    // A decimal comma is accepted: 0.25 of 8 is 2. Red 300 keeps its low byte, 300 - 256 = 44.
    EXPECT_EQ(ParsePaletteEntry("300;0;0;0,25", {0, 8}), (TPaletteMarker{2, {44, 0, 0}}));
    for (const char* bad : {"10;20;30", "1;2;3;abc", "1;x;3;0"})
        EXPECT_FALSE(ParsePaletteEntry(bad, {0, 1})) << bad;
}

TEST(PaletteFormats, BlocksAreHeldAgainstTheirSize)
{
    QByteArray property = EncodePaletteProperty(Three);
    // The 8-byte header and the first record: height 0, then red with its low byte first.
    EXPECT_EQ(property.left(24), QByteArray::fromHex("01000000 03000000 0000000000000000 ff000000 00000000"));
    EXPECT_TRUE(DecodePaletteProperty(property).Intact);
    // Byte 4 is the low byte of the count, which now claims 5 markers where 3 are present.
    property[4] = 5;
    EXPECT_FALSE(DecodePaletteProperty(property).Intact);
    EXPECT_EQ(DecodePaletteProperty(property).Markers.Markers(), Three.Markers());
    // Seven bytes end inside the count.
    EXPECT_FALSE(DecodePaletteProperty(property.left(7)).Intact);

    const QByteArray block = EncodePaletteClipBlock(Three, {0, 100});
    EXPECT_THAT(Heights(*DecodePaletteClipBlock(block, {100, 300})), ElementsAre(100, 200, 300));
    // The header still says 28 bytes, but 27 are left.
    EXPECT_FALSE(DecodePaletteClipBlock(block.chopped(1), {0, 1}));
}

} // namespace
} // namespace zr::palette
