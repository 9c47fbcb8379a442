/*
 * Draws small fields through an offscreen context and checks the pictures pixel by pixel, along
 * with the scale labels and the camera orbit that need no drawing. The `Rendering` fixture ties
 * one context to one renderer: the context's callbacks call the renderer, and `Draw` hands over
 * field, skin and size before it renders. Many tests draw the same scene in two ways, whole and in
 * parts or smooth and faceted, and compare the results. Tests that put their own callback into
 * `OnPaint` have to set it back before they use `Draw` again.
 */
#include "platform/system/ansi_text.h"
#include "platform/widgets/opengl.h"
#include "tests/support/test_bed.h"
#include "view3d/core/matrix_render.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zr::view3d {
namespace {

using namespace zr::test;

// Straight down and without perspective, axes or block, so that the surface alone fills the
// picture. Fuchsia marks the pixels it leaves uncovered.
constexpr TView3DSettings TopView{.BackgroundColor = clFuchsia,
                                  .CameraTilt = 90,
                                  .CameraOrientation = 270,
                                  .CameraDistance = 1,
                                  .PerspectiveProjection = false,
                                  .DrawAxis = false,
                                  .DrawBlockStyle = false};

int CountPixels(const QImage& picture, const std::function<bool(QRgb)>& matches)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            count += matches(picture.pixel(x, y));
    }
    return count;
}

// Counts exact matches only; blended pixels at the edge of a line or a letter do not count.
int CountColor(const QImage& picture, TColor color)
{
    return CountPixels(picture, [color](QRgb pixel) { return pixel == color.ToRgb(); });
}

// The callbacks keep `this`. `Render` is declared after `Context`, so it is destroyed while the
// context object still exists.
struct Rendering : testing::Test, TTestBed {
    Rendering() : TTestBed({"zrplt"})
    {
        Context.OnInit = [this] { Render.InitGL(); };
        Context.OnPaint = [this] { Render.Paint(); };
    }

    // Renders with whatever `OnPaint` holds at the time. The null skin names no changed field; the
    // skin is then the one that the settings' `ColorMap` names, if there is one.
    QImage Draw(IZRDataField* field, const TView3DSettings& settings, QSize size)
    {
        Render.SetData(field, &settings);
        Render.SetSkin(nullptr);
        Context.Resize(size);
        return Context.Render();
    }

    TGQOpenGL Context;
    TMatrix3DRender Render;
};

/// The lit top view, drawn in parts of a picture of one pixel per `step` nodes, put together.
QImage PaintInParts(TGQOpenGL& context, TMatrix3DRender& render, int step, QSize picture, QSize part)
{
    QImage whole(picture, QImage::Format_RGB32);
    for (int top = 0; top < picture.height(); top += part.height()) {
        for (int left = 0; left < picture.width(); left += part.width()) {
            // Parts at the right and lower edges are cut to the picture: at a width of 301 and
            // parts of 64, the last starts at 256 and is 45 wide.
            const QRect piece = QRect({left, top}, part) & whole.rect();
            // The callback refers to locals of this loop and stays set after the return, so
            // `OnPaint` has to be set again before any other render.
            context.OnPaint = [&] {
                // The renderer's rectangle includes its right and bottom pixels, as QRect's
                // `right()` and `bottom()` do: the first part of 64 by 48 is 0, 0, 63, 47.
                render.PaintNodes(step, {piece.left(), piece.top(), piece.right(), piece.bottom()});
            };
            const QImage drawn = context.Render();
            // Each part is drawn at the upper left corner of the context, so the context has to be
            // at least as large as a part. Rows are copied as 32-bit pixels.
            for (int y = 0; y < piece.height(); ++y)
                std::copy_n(reinterpret_cast<const QRgb*>(drawn.scanLine(y)), piece.width(),
                            reinterpret_cast<QRgb*>(whole.scanLine(piece.top() + y)) + piece.left());
        }
    }
    return whole;
}

TEST_F(Rendering, PartsOfTheLitTopViewFitTogetherIntoTheWholePicture)
{
    // No multiple of the 64 by 48 parts, so the last column and row of parts are narrower than the
    // rest.
    const QSize size(301, 257);
    IZRDataField* field = AddMatrix(
        {size.width(), size.height(), [](int x, int y) { return 30 * std::sin(x / 7.0) * std::cos(y / 11.0); }});
    const QImage whole = Draw(field, TopView, size);
    Context.Resize({64, 48});
    EXPECT_EQ(PaintInParts(Context, Render, 1, size, {64, 48}), whole);

    // Zoomed out, every third node each way, lit by its slopes over three nodes.
    const QImage coarse = PaintInParts(Context, Render, 3, {101, 86}, {64, 48});
    // One part now covers the whole picture, so the context has to grow to 101 by 86, which is 301
    // and 257 divided by 3 and rounded up.
    Context.Resize({101, 86});
    EXPECT_EQ(PaintInParts(Context, Render, 3, {101, 86}, {101, 86}), coarse);
    // Two pictures of bare background would agree as well.
    EXPECT_NE(coarse.pixel(50, 40), TColor(clFuchsia).ToRgb());
}

TEST_F(Rendering, ASurfaceHeldInPartsGivesThePicturesOfTheWholeOneAndHoldsNoMore)
{
    const QSize size(301, 257);
    const auto relief = [](int x, int y) { return 30 * std::sin(x / 7.0) * std::cos(y / 11.0) + x * 0.03; };
    // Whole samples that need no scaling, fractions that do, an axis turned round, and samples without a height.
    TMatrixFixture whole{size.width(), size.height(), [&](int x, int y) { return std::round(relief(x, y) * 9); }};
    whole.DataType = dt2s;
    const TMatrixFixture fractions{size.width(), size.height(), relief};
    TMatrixFixture gaps = fractions;
    gaps.Height = [&](int x, int y) { return (x + y) % 29 == 0 ? std::nan("") : relief(x, y); };
    for (const TMatrixFixture& fixture : {whole, fractions, gaps}) {
        IZRDataField* field = AddMatrix(fixture);
        for (const bool turned : {false, true}) {
            // Changes the field itself, which stays turned, so the upright pass has to come first.
            if (turned) {
                TSPMMatrixMinInfo info = TPZRMatrixData(field)->GetSPMMatrixMinInfo();
                info.Z.Scale = -info.Z.Scale;
                ASSERT_TRUE(TPZRMatrixData(field)->SetSPMMatrixMinInfo(info));
            }
            for (const int step : {1, 3}) {
                // Rounded up, because node 0 counts: 301 nodes at step 3 give 101 pixels, the last
                // of them for node 300.
                const QSize picture((size.width() + step - 1) / step, (size.height() + step - 1) / step);
                Render.SetData(field, &TopView);
                Render.SetSkin(nullptr);
                Context.Resize(picture);
                // The reference: the renderer has the whole field and paints it as a single part.
                const QImage expected = PaintInParts(Context, Render, step, picture, picture);

                Render.SetPartData(field, &TopView);
                Render.SetSkin(nullptr);
                // Handing over a field for parts reads no nodes yet; they come with the first
                // `PaintNodes`.
                EXPECT_EQ(Render.HeldNodes().Columns(), 0);
                Context.Resize({64, 48});
                EXPECT_EQ(PaintInParts(Context, Render, step, picture, {64, 48}), expected)
                    << fixture.DataType << ' ' << turned << ' ' << step;
                // The last part, at the right bottom corner, and a step around it for the slopes.
                const TRect& held = Render.HeldNodes();
                // At step 3 the picture is 101 wide and its last part starts at pixel 64, which is
                // node 192; with one step more for the slopes, the nodes from 189 on are held. At
                // step 1 it is 256 - 1 = 255.
                EXPECT_EQ(held.Left, (picture.width() - 1) / 64 * 64 * step - step);
                EXPECT_EQ(held.Top, (picture.height() - 1) / 48 * 48 * step - step);
                // There is no neighbour beyond the last node, so the margin ends at the field's
                // edge.
                EXPECT_EQ(held.Right, size.width() - 1);
                EXPECT_EQ(held.Bottom, size.height() - 1);

                // A part in the middle.
                Context.OnPaint = [&] { Render.PaintNodes(step, {20, 10, 59, 39}); };
                const QImage middle = Context.Render();
                // The part spans pixels 20 to 59 and 10 to 39, both ends included, hence 40 by 30,
                // at the upper left of the 64 by 48 context.
                EXPECT_EQ(middle.copy(0, 0, 40, 30), expected.copy(20, 10, 40, 30));
                // One step more on every side, and nothing kept of the corner drawn before. At
                // step 3 these are the nodes 57 to 180 and 27 to 120.
                EXPECT_EQ(Render.HeldNodes(), (TRect{19 * step, 9 * step, 60 * step, 40 * step}));
            }
        }
    }

    // Fields of a row or a column, whose last node takes its slope from the one before.
    for (const QSize thin : {QSize(1, 1), QSize(9, 1), QSize(1, 9), QSize(300, 2)}) {
        IZRDataField* field = AddMatrix({thin.width(), thin.height(), relief});
        Render.SetData(field, &TopView);
        Render.SetSkin(nullptr);
        Context.Resize(thin);
        const QImage expected = PaintInParts(Context, Render, 1, thin, thin);
        Render.SetPartData(field, &TopView);
        Render.SetSkin(nullptr);
        // Nine nodes fall into parts of 4, 4 and 1, so the last part has to fetch the node before
        // it to find a slope.
        Context.Resize({4, 3});
        EXPECT_EQ(PaintInParts(Context, Render, 1, thin, {4, 3}), expected) << thin.width() << 'x' << thin.height();
    }
}

TEST_F(Rendering, TheTopViewPutsEachNodeOnItsOwnPixel)
{
    TView3DSettings unlit = TopView;
    // Without light a pixel has the plain palette colour of its node.
    unlit.LightEnabled = 0;
    // Neighbours differ in height: nodes (0, 0), (1, 0) and (0, 1) have 0, 7/20 and 13/20. A
    // picture that is off by one pixel therefore does not pass.
    const auto height = [](int x, int y) { return (x * 7 + y * 13) % 17 / 20.0; };
    for (const QSize size : {QSize(37, 20), QSize(16, 64), QSize(1, 1), QSize(1, 9), QSize(9, 1), QSize(5000, 2)}) {
        IZRDataField* field = AddMatrix({size.width(), size.height(), height});
        const TPZRMatrixData matrix(field);
        const QImage picture = Draw(field, unlit, size);
        ASSERT_EQ(picture.size(), size);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x)
                ASSERT_EQ(picture.pixel(x, y), Render.Palette()->GetColor(matrix->GetValue(x, y)).ToRgb())
                    << x << ", " << y << " of " << size.width();
        }
    }
}

TEST_F(Rendering, TheSideTowardsTheLightIsBrighterForEverySampleType)
{
    // A peak of 1 at node (32, 32) that falls evenly to 0 at the left and upper edges, with one
    // flat face to each side.
    const auto pyramid = [](int x, int y) { return 1 - std::max(std::abs(x - 32), std::abs(y - 32)) / 32.0; };
    TView3DSettings settings = TopView;
    settings.SingleColorMaterial = true;
    const auto expectLitFromLowerLeft = [&](IZRDataField* field) {
        // As points, as triangles below a pixel, as large ones, and smooth.
        for (const auto& [size, smooth] : {std::pair(64, false), {48, false}, {200, false}, {200, true}}) {
            Render.FRenderNurbs = smooth;
            const QImage picture = Draw(field, settings, {size, size});
            // Takes quarters of the picture: (1, 2) is the middle of the left face, (2, 3) of the
            // lower, (3, 2) of the right and (2, 1) of the upper one.
            const auto level = [&, n = size](int x, int y) { return qGreen(picture.pixel(x * n / 4, y * n / 4)); };
            // 255 (0.2 * 0.2 + 0.8 cos a), with a between the light and a face that rises by 0.1 over 0.5.
            EXPECT_NEAR(level(1, 2), 172, 3) << size << smooth;
            EXPECT_NEAR(level(2, 3), 172, 3) << size << smooth;
            // A light 45 degrees up at the lower left, (-0.5, -0.5, 0.707), gives cos a = (0.1 +
            // 0.707) / 1.02 = 0.79 on the near faces and (-0.1 + 0.707) / 1.02 = 0.595 on these
            // two, hence 172 and 132.
            EXPECT_NEAR(level(3, 2), 132, 3) << size << smooth;
            EXPECT_NEAR(level(2, 1), 132, 3) << size << smooth;
        }
    };
    expectLitFromLowerLeft(AddMatrix({64, 64, pyramid}));
    expectLitFromLowerLeft(AddMatrix({64, 64, [&](int x, int y) { return 65535 * pyramid(x, y); }, dt2us}));

    TPZRMatrixData inverted(AddMatrix({64, 64, [&](int x, int y) { return -pyramid(x, y); }}));
    TSPMMatrixMinInfo info = inverted->GetSPMMatrixMinInfo();
    // Negated heights on a negative scale give the same pyramid again, so the same sides have to
    // be bright although the samples run the other way.
    info.Z.Scale = -1;
    inverted->SetSPMMatrixMinInfo(info);
    expectLitFromLowerLeft(inverted->GetField());
}

TEST_F(Rendering, CellsBelowAPixelLeaveNoHolesAroundCliffs)
{
    // A chequerboard of heights 0 and 1 in blocks of 20 by 30 nodes, with a cliff at every border.
    // At 300 nodes on 250 pixels a cell is about 0.83 pixels wide.
    IZRDataField* field = AddMatrix({300, 300, [](int x, int y) { return (x / 20 + y / 30) % 2; }});
    TView3DSettings settings = TopView;
    settings.SurfaceScale = 0.5;
    // The last two columns and rows are left out, so that the surface's outer edge does not count
    // as a hole.
    const QImage picture = Draw(field, settings, {250, 250}).copy(0, 0, 248, 248);
    EXPECT_EQ(CountColor(picture, clFuchsia), 0);
}

TEST_F(Rendering, AFrameDrawnInPartsIsTheFrameDrawnWhole)
{
    // Steep and flat cells side by side, so that both kinds of batch and the running normal cross the parts. At step 3
    // the last row is no multiple of the step, and the smooth surface has three tiles each way at step 1.
    IZRDataField* field = AddMatrix({90, 71, [](int x, int y) { return x < 40 ? (x * y) % 7 : std::sin(y / 3.0); }});
    TView3DSettings settings;
    settings.DrawInfo = true;
    settings.GridStep = 3;
    using enum TSurfaceDrawType;
    // The smooth surface of "Render" comes last.
    for (const auto& [type, smooth] : {std::pair(Surface, false),
                                       {SurfaceAndGrid, false},
                                       {Grid, false},
                                       {LinesX, false},
                                       {LinesY, false},
                                       {Surface, true}}) {
        Render.FRenderNurbs = smooth;
        for (const int step : {1, 3}) {
            settings.SurfaceTypeDrawStill = type;
            settings.SurfaceSimplificationStill = static_cast<std::uint8_t>(step);
            const QImage whole = Draw(field, settings, {200, 160});
            // Parts of one cell interrupt the frame most often. At step 1 a row has 89 cells, so
            // 150 is no whole number of rows.
            for (const std::int64_t cells : {1, 150}) {
                Context.OnPaint = [this, cells] {
                    Render.BeginPaint();
                    // `PaintPart` returns true once the frame is complete; until then each call
                    // goes on where the last one stopped, within the same render.
                    while (!Render.PaintPart(cells)) {
                    }
                };
                EXPECT_EQ(Context.Render(), whole) << "type " << static_cast<int>(type) << ", smooth " << smooth
                                                   << ", step " << step << ", parts of " << cells << " cells";
                // `Draw` in the next round needs the plain whole paint for its reference.
                Context.OnPaint = [this] { Render.Paint(); };
            }
        }
    }
    // A part is given up with the heights it was drawing.
    for (const bool smooth : {false, true}) {
        Render.FRenderNurbs = smooth;
        Context.OnPaint = [this, field] {
            Render.BeginPaint();
            Render.PaintPart(1);
            Render.SetData(field, nullptr);
            // True although the frame was hardly begun: new data ends it, so a caller's loop stops
            // and does not go on with the old heights.
            EXPECT_TRUE(Render.PaintPart(1));
        };
        Context.Render();
    }
}

TEST_F(Rendering, TheSmoothSurfaceTakesTheColorsOfTheNodesItPassesThrough)
{
    // Seen from above, unlit, a ramp along the rows shows the palette's colours of its heights, smooth or faceted.
    // At step 3 the smooth surface passes through the rows 37, 34 ... 1, which the faceted one does not.
    IZRDataField* field = AddMatrix({40, 38, [](int, int y) { return y; }});
    TView3DSettings settings = TopView;
    settings.LightEnabled = 0;
    settings.SurfaceSimplificationStill = 3;
    const QImage faceted = Draw(field, settings, {200, 190});
    Render.FRenderNurbs = true;
    const QImage smooth = Draw(field, settings, {200, 190});
    Render.FRenderNurbs = false;
    int far = 0;
    for (int y = 20; y < 170; y += 5) {
        // Samples every fifth pixel away from the edges, 30 rows of 32, and counts those whose
        // green differs by more than 24 of 255.
        for (int x = 20; x < 180; x += 5)
            far += std::abs(qGreen(smooth.pixel(x, y)) - qGreen(faceted.pixel(x, y))) > 24;
    }
    EXPECT_EQ(far, 0);
}

TEST_F(Rendering, ASmallerSkinIsRepeatedAndOtherPalettesAreIgnored)
{
    IZRDataField* field = AddMatrix({8, 8});
    // In the field's own data set, where the renderer finds it by the display name set in
    // `ColorMap`.
    IZRDataField* skin = AddMatrix({.Nx = 3, .Ny = 2, .Name = "Phase"}, field->GetDataSet());
    TView3DSettings settings = TopView;
    settings.LightEnabled = 0;
    SetFixedText(settings.ColorMap, skin->GetDisplayName());
    const QImage picture = Draw(field, settings, {8, 8});
    // Node (7, 5) takes the skin's node (7 % 3, 5 % 2) = (1, 1), whose height is 1 + 2 * 1 = 3,
    // and the skin's palette, not the field's.
    EXPECT_EQ(picture.pixel(7, 5), FindCompanion<IPalette>(skin)->GetColor(1 + 2 * 1).ToRgb());
    // The field is not the skin in use, so a change reported for it is turned down.
    EXPECT_FALSE(Render.SetSkin(field));
    EXPECT_TRUE(Render.SetSkin(skin));

    field->GetDataSet()->RemoveField(skin);
    // No new `SetData` here: with the skin gone, the next render falls back on the field's own
    // heights and palette.
    EXPECT_EQ(Context.Render().pixel(7, 5), FindCompanion<IPalette>(field)->GetColor(7 + 2 * 5).ToRgb());
}

TEST_F(Rendering, DrawTypesShowTheirLines)
{
    IZRDataField* field = AddMatrix({11, 11, [](int, int) { return 5; }});
    TView3DSettings settings = TopView;
    settings.GridColor = clLime;
    settings.GridStep = 5;
    settings.CameraDistance = 2;
    // Gives the grid pixels met along row 80, those met along column 80, and whether the surface
    // fills the space between the lines.
    const auto crossings = [&](TSurfaceDrawType type) {
        settings.SurfaceTypeDrawStill = type;
        const QImage picture = Draw(field, settings, {220, 220});
        return std::tuple(CountColor(picture.copy(0, 80, 220, 1), clLime),
                          CountColor(picture.copy(80, 0, 1, 220), clLime), picture.pixel(80, 80) != clFuchsia.ToRgb());
    };
    EXPECT_EQ(crossings(TSurfaceDrawType::Surface), std::tuple(0, 0, true));
    // Nodes 0 to 10 at a grid step of 5 have lines at 0, 5 and 10, so three are crossed each way.
    EXPECT_EQ(crossings(TSurfaceDrawType::SurfaceAndGrid), std::tuple(3, 3, true));
    EXPECT_EQ(crossings(TSurfaceDrawType::Grid), std::tuple(3, 3, false));
    // These lines run down the picture: the row meets all three, the column none.
    EXPECT_EQ(crossings(TSurfaceDrawType::LinesX), std::tuple(3, 0, false));
    EXPECT_EQ(crossings(TSurfaceDrawType::LinesY), std::tuple(0, 3, false));
}

TEST_F(Rendering, AFlatSurfaceHidesItsBottomAndTextsShowInTheirColors)
{
    const TView3DSettings settings{
        .LightEnabled = 0, .LabelsColor = clLime, .BlockColor = clAqua, .DrawInfo = true, .InfoColor = clBlue};
    const QImage picture = Draw(AddMatrix({.Height = [](int, int) { return 1; }}), settings, {620, 430});
    // The block's colour would show wherever the bottom came through the flat surface.
    EXPECT_EQ(CountColor(picture, clAqua), 0);
    EXPECT_NE(picture.pixel(310, 215), clWhite.ToRgb());
    // Letters blend into the background at their edges, so a clear lead of green over red is asked
    // for, not the exact colour.
    EXPECT_GT(CountPixels(picture, [](QRgb pixel) { return qGreen(pixel) - qRed(pixel) > 128; }), 50);
    EXPECT_GT(CountPixels(picture.copy(0, 0, 310, 45), [](QRgb pixel) { return qBlue(pixel) - qRed(pixel) > 128; }),
              50);
}

TEST_F(Rendering, SurvivesOddDataAndSettings)
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    // Zeros and NaN where the drawing would divide or scale by them, and a font without a name or
    // a size.
    const TView3DSettings zeros{.LightDistance = nan,
                                .CameraDistance = nan,
                                .PerspectiveAngle = 0,
                                .SurfaceTypeDrawStill = TSurfaceDrawType::SurfaceAndGrid,
                                .SurfaceSimplificationStill = 0,
                                .SurfaceScale = nan,
                                .GridStep = 0,
                                .GridLineWidth = 0,
                                .LabelFontName = "",
                                .LabelFontSize = 0,
                                .DrawInfo = true};
    // The top of each range, and a draw type of 200 that has no name in the enumeration.
    const TView3DSettings huge{.CameraTilt = 65535,
                               .CameraDistance = 3e38F,
                               .PerspectiveAngle = 255,
                               .SurfaceTypeDrawStill = TSurfaceDrawType{200},
                               .SurfaceSimplificationStill = 255,
                               .SurfaceScale = 3e38F,
                               .GridStep = 255,
                               .DrawInfo = true,
                               .InfoFontSize = 255};
    const TView3DSettings tall{.SurfaceScale = 3e38F, .DrawInfo = true};
    // Besides plain and single-node matrices there are a very long row, a table in place of a
    // matrix, and a field of NaN heights with a node step of 0.
    for (IZRDataField* field :
         {AddMatrix(), AddMatrix({1, 1}), AddMatrix({33000, 1}), AddTable("Table", {{"Z", "nm", {1}}}),
          AddMatrix({.Height = [](int, int) { return nan; }, .Step = 0})}) {
        for (const TView3DSettings& settings : {zeros, huge, tall}) {
            for (const bool smooth : {false, true}) {
                Render.FRenderNurbs = smooth;
                EXPECT_FALSE(Draw(field, settings, {100, 80}).isNull());
                // The picture has only to come out, but a value that is not finite must not reach
                // the texts.
                EXPECT_FALSE(Render.InfoLines().join(' ').contains(QRegularExpression("nan|inf")));
            }
        }
    }
}

TEST(SurfaceScale, LabelsAndLengthsAgreeWithTheirUnits)
{
    TSPMMatrixMinInfo header{256, 128, MakeAxisInfo("X", "nm", 20), MakeAxisInfo("Y", "um", 0.004),
                             MakeAxisInfo("Height", "nm", 0.01)};
    header.Y.StartPoint = 50;
    const TSurfaceScale scale(header, 6400);
    // The ratio of the node counts, 128 / 256. By length it would be 0.512 / 5.12 = 0.1.
    EXPECT_EQ(scale.ExtentY, 0.5);
    // A side is its node count times the step: 256 * 20 nm = 5.12 µm, with 2.56 µm halfway. The
    // unit moves from nm to µm to keep the numbers short.
    EXPECT_EQ((QStringList{scale.X.Label(0), scale.X.Label(0.5), scale.X.Label(1), scale.X.Title()}),
              (QStringList{"0", "2.6", "5.1", "X,µm"}));
    // Y starts at 50 and ends at 50 + 128 * 0.004 = 50.512. Z covers 6400 samples of 0.01 nm,
    // which is 64 nm.
    EXPECT_EQ((QStringList{scale.Y.Label(0), scale.Y.Label(1), scale.Z.Label(1), scale.Z.Title()}),
              (QStringList{"50.00", "50.51", "64", "Z,nm"}));
    // The side is 5120 / 64 = 80 times the height; drawn at a surface scale of 0.1, that leaves
    // 8.0 to 1.
    EXPECT_EQ(scale.InfoLines(0.1, {.Ra = 1.26, .Rq = 2}),
              (QStringList{"X:5.1µm  Y:512.0nm  Z:64.0nm [8.0:1]", "Ra: 1.3nm  Rq: 2.0nm"}));
    // A surface without height has no such ratio.
    EXPECT_FALSE(TSurfaceScale(header, 0).SideToHeight());
}

TEST(Orbit, KeepsAnglesAndDistanceInRange)
{
    GQGLC::TOrbit orbit;
    // Angles wrap into 0 up to but not including 360: 65526 - 182 * 360 = 6. In float, -1e-9 + 360
    // rounds to 360 itself, which has to become 0.
    for (const auto& [given, kept] : {std::pair(-10.0F, 350), {725, 5}, {360, 0}, {65526, 6}, {-1e-9F, 0}}) {
        orbit.SetTilt(given);
        EXPECT_EQ(orbit.Tilt(), kept);
    }
    orbit.SetDistance(5000);
    EXPECT_EQ(orbit.Distance(), 1000);
    // 1000 - 2000 falls below the range and is held at its lower end, 0.1.
    orbit.AddDistance(-2000);
    EXPECT_EQ(orbit.Distance(), 0.1F);
}

} // namespace
} // namespace zr::view3d
