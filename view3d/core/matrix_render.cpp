/*
 * Turns a matrix field into a coloured height mesh and paints it with OpenGL, as a 3D view or as
 * flat pieces of a top view. SetData loads all heights, while SetPartData keeps just their
 * conversion until PaintNodes asks for a rectangle. A 3D frame begins with BeginPaint and goes on
 * with PaintPart until that returns true; Paint does both at once. Colours are worked out on
 * demand and tracked in FColoredEvery, which ForgetColors clears after a change of heights or
 * colour map. Changes of data or settings drop a frame under way.
 */
#include "view3d/core/matrix_render.h"

#include "platform/data/matrix_data.h"
#include "platform/data/sample_type.h"
#include "platform/system/ansi_text.h"
#include "platform/system/numbers.h"
#include "view3d/core/annotations.h"
#include "view3d/scene/gl.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <tuple>

namespace zr::view3d {

using namespace GQGLC;

namespace {

constexpr double NearPlane = 0.1;
constexpr double PanStep = 0.01;
/// How far the grid floats above the surface, as a share of the height range.
constexpr double GridLift = 0.005;
constexpr int InfoGap = 5;
/// What a cell of the smooth surface takes to draw, in cells of the faceted one, and how many nodes of grid lines
/// take as long as one, so that parts of each take about as long as parts of the other.
constexpr std::int64_t NurbsCellCost = 40;
constexpr std::int64_t GridNodesPerCell = 2;

void Place(TOrbit& orbit, std::uint16_t tilt, std::uint16_t orientation, float distance)
{
    orbit.SetTilt(tilt);
    orbit.SetOrientation(orientation);
    orbit.SetDistance(distance);
}

std::tuple<std::uint16_t, std::uint16_t, float> PlaceOf(const TOrbit& orbit)
{
    return {static_cast<std::uint16_t>(orbit.Tilt()), static_cast<std::uint16_t>(orbit.Orientation()),
            orbit.Distance()};
}

} // namespace

TMatrix3DRender::TMatrix3DRender(IZRFactoryClass* factory) : TCountedClass("Noname", factory)
{
    Place(FCamera, 45, 225, 3);
}

void TMatrix3DRender::InitGL()
{
    glShadeModel(GL_SMOOTH);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The mesh is scaled differently along its axes, which would leave normals at other than unit
    // length and falsify the lighting.
    glEnable(GL_NORMALIZE);
    // Has OpenGL derive the normals of surfaces that its evaluators generate.
    glEnable(GL_AUTO_NORMAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    // DrawLamp enables blending without choosing a function, so it relies on this one.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void TMatrix3DRender::Resize(int width, int height)
{
    glViewport(0, 0, width, height);
}

bool TMatrix3DRender::SetData(IZRDataField* field, const TView3DSettings* settings)
{
    return TakeData(field, settings, &TMatrix3DRender::LoadHeights);
}

bool TMatrix3DRender::SetPartData(IZRDataField* field, const TView3DSettings* settings)
{
    // The passes are built on the mesh, so they go before its heights do.
    DropParts();
    FMesh.SetHeights(0, 0, {});
    return TakeData(field, settings, &TMatrix3DRender::LoadPartSource);
}

// Takes over the field, loads it through `load` and then applies the settings, which may look up a
// colour map beside the new field. Without a readable matrix it returns false, though given
// settings are applied all the same.
bool TMatrix3DRender::TakeData(IZRDataField* field, const TView3DSettings* settings,
                               void (TMatrix3DRender::*load)(const TPZRMatrixData&))
{
    SetDataField(field);
    if (!field)
        FColorMapField = nullptr;
    const TPZRMatrixData matrix(field);
    // A source left over from before would make BeginPaint and PaintNodes load a mesh again that
    // is already whole. LoadPartSource sets a new one.
    FPartSource.reset();
    if (matrix) {
        (this->*load)(matrix);
        FStats.reset();
    }
    if (settings)
        SetSettings(*settings);
    return static_cast<bool>(matrix);
}

void TMatrix3DRender::LoadPartSource(const TPZRMatrixData& matrix)
{
    FMesh.SetHeights(0, 0, {});
    const TSPMMatrixMinInfo header = matrix->GetSPMMatrixMinInfo();
    const TSampleConversion conversion(header, matrix->GetSamples(), SampleTypeOf<std::int16_t>());
    // The range of the whole surface's heights, as `LoadHeights` finds it over all of them. Heights that cannot be
    // converted lie flat.
    const auto flip = static_cast<std::int16_t>(conversion.Info().Z.Scale < 0 ? -1 : 0);
    const TRange converted = conversion.ConvertedRange();
    // The complement reverses the order, so the ends are sorted again below. A converted range of
    // -100 to 300 becomes 99 and -301, which gives a middle of -101, an FZRange of 400 and an
    // FZBase of -200.
    const auto first = static_cast<std::int16_t>(static_cast<std::int16_t>(converted.Min) ^ flip);
    const auto last = static_cast<std::int16_t>(static_cast<std::int16_t>(converted.Max) ^ flip);
    const int lowest = std::min(first, last);
    const int highest = std::max(first, last);
    // Worked out as int, since the sum and the difference of two 16-bit heights can exceed 16
    // bits. The heights less the middle fit again: 0 to 32767 becomes -16383 to 16384.
    const int middle = (lowest + highest) / 2;
    FZRange = highest - lowest;
    FZBase = lowest - middle;
    FScale = TSurfaceScale(conversion.Info(), FZRange);
    FPartSource.emplace(conversion, flip, middle, header);
    ForgetColors();
}

// Makes the mesh hold `part` at `step`, reading samples only when it does not hold them yet.
// FPartSource must be set, and the mesh is emptied when the field no longer gives a matrix.
void TMatrix3DRender::LoadPart(int step, const TRect& part)
{
    const TPZRMatrixData matrix(FDataField.Get());
    if (!matrix) {
        FMesh.SetHeights(0, 0, {});
        return;
    }
    // The field may have changed since the last part. Another size or sample type makes the stored
    // conversion and range useless, so they are worked out again.
    const TSPMMatrixMinInfo header = matrix->GetSPMMatrixMinInfo();
    if (std::tie(header.Nx, header.Ny, header.DataType)
        != std::tie(FPartSource->Header.Nx, FPartSource->Header.Ny, FPartSource->Header.DataType))
        LoadPartSource(matrix);
    if (FMesh.Holds(step, part))
        return;
    const std::span samples = matrix->GetSamples();
    // Taken only after LoadPartSource has had its turn, because that replaces the object referred
    // to.
    const TPartSource& source = *FPartSource;
    // Flip and middle are those of the whole surface, so that separately loaded parts agree in
    // height. With 512 columns, row 3 and column 10 begin at sample 1546; the index is computed as
    // size_t so that large matrices do not overflow an int.
    FMesh.SetPart(header.Nx, header.Ny, step, part, [&](int row, int column, std::span<std::int16_t> heights) {
        if (source.Conversion)
            source.Conversion.Convert(samples, std::size_t{header.Nx} * row + column, std::as_writable_bytes(heights));
        else
            std::ranges::fill(heights, 0);
        for (std::int16_t& height : heights)
            height = static_cast<std::int16_t>((height ^ source.Flip) - source.Middle);
    });
    ForgetColors();
}

void TMatrix3DRender::LoadHeights(const TPZRMatrixData& matrix)
{
    // A frame in parts cannot go on over other heights, and the old surface goes first, so that the two are never
    // held together.
    DropParts();
    FMesh.SetHeights(0, 0, {});
    TSPMMatrixMinInfo header = matrix->GetSPMMatrixMinInfo();
    auto heights = TPMatrixDataBase::ConvertZRMatrixData<std::int16_t>(header, matrix->GetSamples());
    // Heights that cannot be converted lie flat.
    heights.resize(std::size_t{header.Nx} * header.Ny);
    // Under a negative scale the largest sample is the lowest point. Unlike negation, the complement (all bits
    // flipped) cannot overflow. It is taken in the pass that finds the range, whose 16-bit figures keep the loop in
    // the narrowest vector instructions.
    const auto flip = static_cast<std::int16_t>(header.Z.Scale < 0 ? -1 : 0);
    std::int16_t lowest = std::numeric_limits<std::int16_t>::max();
    std::int16_t highest = std::numeric_limits<std::int16_t>::min();
    std::int16_t* const all = heights.data();
    const std::ptrdiff_t count = std::ssize(heights);
#pragma omp simd reduction(min : lowest) reduction(max : highest)
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const auto height = static_cast<std::int16_t>(all[i] ^ flip);
        all[i] = height;
        lowest = height < lowest ? height : lowest;
        highest = height > highest ? height : highest;
    }
    const int middle = (lowest + highest) / 2;
#pragma omp simd
    for (std::ptrdiff_t i = 0; i < count; ++i)
        all[i] = static_cast<std::int16_t>(all[i] - middle);
    // Heights are now centred on 0. FZBase is the lowest of them, where the block ends and the
    // axes start.
    FZRange = highest - lowest;
    FZBase = lowest - middle;
    FScale = TSurfaceScale(header, FZRange);
    FMesh.SetHeights(header.Nx, header.Ny, std::move(heights));
    // Has to follow SetHeights, because the table is sized by the mesh's new columns and rows.
    ForgetColors();
}

// Chooses the field that colours the surface: the one named in the settings if the data set has
// it, otherwise the data field itself. Returns true when the colours have to be drawn anew. A null
// `changedField` forces the lookup, while a change of some unrelated field ends it early.
bool TMatrix3DRender::SetSkin(IZRDataField* changedField)
{
    const QString name = FixedText(FRenderSettings.ColorMap);
    IZRDataField* named = FDataField && !name.isEmpty() ? FDataField->GetDataSet()->FindFieldByName(name) : nullptr;
    IZRDataField* field = named ? named : FDataField.Get();
    if (changedField && changedField != field && field == FColorMapField && name == FLastColorMap)
        return false;

    const TPZRMatrixData skin(field);
    const IPalette* palette = FindCompanion<IPalette>(field);
    if (!skin || !palette) {
        // The nodes keep the colours that they had.
        ColorNodes(TRect::OfSize(FMesh.Nx(), FMesh.Ny()));
        // Set only after ColorNodes, which still reads the previous colour-map field. Keeping the
        // name stops ApplySettings from repeating the lookup until another name is set.
        FColorMapField = field;
        FLastColorMap = name;
        return false;
    }
    FColorMapField = field;
    FLastColorMap = name;
    FColorMapTitle = FixedText(skin->GetZAxis().Name) + ',' + FixedText(skin->GetZAxis().Unit);
    // The range is only marked as unknown here; ColorRange reads it from this field when first
    // asked.
    FRangeField = field;
    FColorRange.reset();
    ForgetColors();
    return true;
}

TRange TMatrix3DRender::ColorRange() const
{
    if (!FColorRange && FRangeField)
        FColorRange = TPZRMatrixData(FRangeField.Get())->GetRange().value_or(TRange{});
    return FColorRange.value_or(TRange{});
}

// Marks all held nodes as uncoloured. The table has one entry per run of ColorRun columns in each
// held row, rounded up: if a run had 64 columns, 130 columns would take 3 entries.
void TMatrix3DRender::ForgetColors()
{
    const std::size_t runs = (FMesh.Nx() + ColorRun - 1) / ColorRun;
    FColoredEvery.assign(runs * std::max(FMesh.Held().Rows(), 0), 0);
}

// Gives colours to the nodes of `asked` that the mesh holds and whose columns are multiples of
// `step`. An entry of FColoredEvery is 0 for a run without colours, 1 for a complete one, and n
// when every nth column is done. Whole runs are treated even if `asked` covers them partly.
void TMatrix3DRender::ColorNodes(const TRect& asked, int step)
{
    if (FMesh.IsEmpty())
        return;
    const TRect& held = FMesh.Held();
    const TRect nodes{std::max(asked.Left, held.Left), std::max(asked.Top, held.Top), std::min(asked.Right, held.Right),
                      std::min(asked.Bottom, held.Bottom)};
    // Only the columns need a check, since an empty range of rows leaves the loop below with
    // nothing to do.
    if (nodes.Left > nodes.Right)
        return;
    const TPZRMatrixData skin(FColorMapField.Get());
    const IPalette* palette = Palette();
    const int runs = (FMesh.Nx() + ColorRun - 1) / ColorRun;
    // A colour-map field of another size is repeated, a whole row at a time.
    const bool wholeRows = skin && skin->GetNx() != FMesh.Nx();
    std::vector<double> values(wholeRows ? std::min(skin->GetNx(), FMesh.Nx()) : ColorRun);
    std::vector<double> picked(values.size());
    std::vector<QRgb> colors(values.size());
    for (int row = nodes.Top; row <= nodes.Bottom; ++row) {
        const std::size_t rowStart = static_cast<std::size_t>(row - held.Top) * runs;
        if (wholeRows) {
            // The entries of such a row are always filled together, so the first one speaks for
            // all of them.
            if (FColoredEvery[rowStart] != 1) {
                skin->ReadRow(row % skin->GetNy(), values);
                palette->GetColors(values, colors);
                FMesh.SetRowColors(row, colors);
                std::fill_n(FColoredEvery.begin() + static_cast<std::ptrdiff_t>(rowStart), runs, 1);
            }
            continue;
        }
        for (int run = nodes.Left / ColorRun; run <= nodes.Right / ColorRun; ++run) {
            // The nodes of the run whose column is a multiple of that many have their colours.
            std::uint16_t& every = FColoredEvery[rowStart + run];
            // Colours at every 4th column already serve a step of 8, but not one of 6.
            if (every != 0 && step % every == 0)
                continue;
            // The common divisor covers both the old and the new columns: 4 and then 6 gives 2.
            // One number thus still describes the run exactly.
            every = static_cast<std::uint16_t>(every == 0 ? step : std::gcd<int>(every, step));
            const int first = run * ColorRun;
            const int count = std::min(ColorRun, FMesh.Nx() - first);
            // Without a colour map or palette the whole run turns black, whatever the step, and so
            // counts as complete.
            if (!skin || !palette) {
                std::ranges::fill(colors, qRgb(0, 0, 0));
                FMesh.SetNodeColors(row, first, std::span(colors).first(count));
                every = 1;
                continue;
            }
            skin->ReadRow(row % skin->GetNy(), std::span(values).first(count), first);
            if (every == 1) {
                palette->GetColors(std::span(values).first(count), std::span(colors).first(count));
                FMesh.SetNodeColors(row, first, std::span(colors).first(count));
                continue;
            }
            // The first wanted column within the run. If the run starts at column 64 and every 3rd
            // is wanted, the offset is 2, for column 66; the outer remainder turns a full `every`
            // into 0.
            const int offset = (every - first % every) % every;
            std::size_t taken = 0;
            for (int i = offset; i < count; i += every)
                picked[taken++] = values[i];
            // Only the picked values go through the palette, which saves work on coarse steps.
            palette->GetColors(std::span(picked).first(taken), std::span(colors).first(taken));
            FMesh.SetNodeColors(row, first + offset, std::span(colors).first(taken), every);
        }
    }
}

void TMatrix3DRender::SetSettings(const TView3DSettings& settings)
{
    // A frame in parts cannot go on under other settings.
    DropParts();
    FRenderSettings = settings;
    ApplySettings();
}

// Spreads FRenderSettings over the light, the camera and the materials. The settings must be
// stored before, because SetSkin reads the colour map's name from them.
void TMatrix3DRender::ApplySettings()
{
    const TView3DSettings& settings = FRenderSettings;
    Place(FLight, settings.LightTilt, settings.LightOrientation, settings.LightDistance);
    FLight.Positional = !settings.LightDirectional;
    FLight.Ambient = settings.LightAmbient;
    FLight.Diffuse = settings.LightDiffuse;
    FLight.Specular = settings.LightSpecular;
    Place(FCamera, settings.CameraTilt, settings.CameraOrientation, settings.CameraDistance);

    FMesh.PerNodeColors = !settings.SingleColorMaterial;
    FMesh.Material = {settings.MaterialAmbient, settings.MaterialDiffuse, settings.MaterialSpecular,
                      settings.MaterialEmission, static_cast<float>(settings.Shininess)};
    // The block differs from the surface only in its diffuse colour, so this copy follows the
    // surface's material.
    FBlockMaterial = FMesh.Material;
    FBlockMaterial.Diffuse = settings.BlockColor;

    if (FixedText(settings.ColorMap) != FLastColorMap)
        SetSkin(nullptr);
}

// Light and camera may have moved since the settings were applied, so their places are written
// back into the settings first.
TView3DSettings TMatrix3DRender::GetSettings()
{
    TView3DSettings& settings = FRenderSettings;
    std::tie(settings.LightTilt, settings.LightOrientation, settings.LightDistance) = PlaceOf(FLight);
    std::tie(settings.CameraTilt, settings.CameraOrientation, settings.CameraDistance) = PlaceOf(FCamera);
    return settings;
}

QStringList TMatrix3DRender::InfoLines() const
{
    if (!FRenderSettings.DrawInfo)
        return QStringList(2);
    // Only the information lines need the figures, so they are worked out when first shown.
    if (!FStats)
        FStats = CalcRoughnessStats(TPZRMatrixData(FDataField.Get())).value_or(TRoughnessStats{});
    return FScale.InfoLines(SceneHeight(), *FStats);
}

double TMatrix3DRender::SceneHeight() const
{
    // Normals cannot be transformed by a scale of 0.
    constexpr double lowest = 1e-4;
    constexpr double highest = 10;
    // A scale of 0 gives 0.0001 and one of 50 gives 10.
    return FRenderSettings.SurfaceScale > lowest ? std::min<double>(FRenderSettings.SurfaceScale, highest) : lowest;
}

double TMatrix3DRender::HeightStep() const
{
    // A flat surface has a range of 0, so the divisor is kept at 1 or more.
    return SceneHeight() / std::max(FZRange, 1);
}

void TMatrix3DRender::Paint()
{
    BeginPaint();
    // With an unlimited budget the frame is finished in this one call.
    PaintPart(std::numeric_limits<std::int64_t>::max());
}

int TMatrix3DRender::SettingsStep() const
{
    return std::max<int>(
        FMoving ? FRenderSettings.SurfaceSimplificationMoving : FRenderSettings.SurfaceSimplificationStill, 1);
}

std::int64_t TMatrix3DRender::CellsAt(int step) const
{
    step = std::max(step, 1);
    // Cells beyond the last full step are not counted: 1000 by 501 nodes at step 10 make 99 * 50 =
    // 4950. The product is taken in 64 bits.
    return std::int64_t{(FMesh.Nx() - 1) / step} * ((FMesh.Ny() - 1) / step);
}

std::int64_t TMatrix3DRender::WorkAt(int step) const
{
    return CellsAt(step) * (FRenderNurbs ? NurbsCellCost : 1);
}

int TMatrix3DRender::StepWithin(std::int64_t cells) const
{
    // Cells fall with the square of the step, so the root is a close first guess.
    const double ratio = static_cast<double>(CellsAt(1)) / static_cast<double>(std::max<std::int64_t>(cells, 1));
    // For 1001 by 1001 nodes and 300000 cells the ratio is 3.33, so the guess is 1. A million
    // cells are too many, and the loop goes on to step 2 with 250000. It starts no finer than the
    // settings allow and stops at the mesh's longer side, even if the budget is still exceeded.
    int step = std::max(SettingsStep(), static_cast<int>(std::sqrt(std::max(ratio, 1.0))));
    while (CellsAt(step) > cells && step < std::max(FMesh.Nx(), FMesh.Ny()))
        ++step;
    return step;
}

void TMatrix3DRender::BeginPaint()
{
    const TView3DSettings& settings = FRenderSettings;
    // The 3D view takes the whole surface.
    if (FPartSource) {
        FPartSource.reset();
        if (const TPZRMatrixData matrix(FDataField.Get()); matrix)
            LoadHeights(matrix);
    }
    if (FColorMapField && FColorMapField != FDataField && FColorMapField->IsDetached())
        SetSkin(nullptr);
    // The passes of an unfinished frame were made for the old step and heights, so they go before
    // the step is set.
    DropParts();
    FMesh.SetStep(std::max(SettingsStep(), FLeastStep));

    const auto background = ToFloats(settings.BackgroundColor);
    glClearColor(background[0], background[1], background[2], 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // An empty mesh leaves just the background, and PaintPart then reports the frame as finished
    // at once.
    FPainting = !FMesh.IsEmpty();
}

// Draws about `cells` cells more of the frame and returns true once it is complete. The buffers
// are not cleared here, so the parts add up in them.
bool TMatrix3DRender::PaintPart(std::int64_t cells)
{
    if (!FPainting)
        return true;
    const TView3DSettings& settings = FRenderSettings;
    // Loads both matrices from scratch, so a part does not depend on what the previous one left in
    // them.
    PlaceCamera(settings.PerspectiveProjection);
    const bool whole = DrawSurface(cells);
    // The rasteriser may take on this part while the next is prepared.
    glFlush();
    if (!whole)
        return false;
    // Axes, lamp and information lines follow once, after the last part of the surface. The lamp's
    // translucent cone needs the surface behind it.
    FPainting = false;
    if (settings.DrawAxis)
        DrawAxes();
    if (FLightDrag)
        DrawLamp(FLight);
    if (settings.DrawInfo) {
        FInfoText.Font = {FixedText(settings.InfoFontName), RoundToInt(settings.InfoFontSize * FPixelRatio),
                          settings.InfoFontBold, settings.InfoFontItalic};
        glColor4fv(ToFloats(settings.InfoColor).data());
        DrawInfoLines(InfoLines(), FInfoText, RoundToInt(InfoGap * FPixelRatio));
    }
    glFlush();
    return true;
}

// Gives up a frame under way. PaintPart draws nothing more until the next BeginPaint.
void TMatrix3DRender::DropParts()
{
    FSurfacePass.reset();
    FGridPass.reset();
    FNurbsPass.reset();
    FSurfaceDrawn = false;
    FPainting = false;
}

void TMatrix3DRender::ColorRows(int first, int last)
{
    const int step = FMesh.Step();
    last = std::min(last, FMesh.Ny() - 1);
    // Starts at the first multiple of the step that is not below `first`: 5 becomes 8 at step 4.
    for (int row = (first + step - 1) / step * step; row <= last; row += step)
        ColorNodes({0, row, FMesh.Nx() - 1, row}, step);
}

// Paints a rectangle of the straight top view, one pixel a node. `part` counts in nodes left after
// thinning by `step`, so column 10 at step 4 is node 40. Camera, pan and viewport are borrowed for
// this and put back at the end.
void TMatrix3DRender::PaintNodes(int step, const TRect& part)
{
    const TView3DSettings& settings = FRenderSettings;
    if (FColorMapField && FColorMapField != FDataField && FColorMapField->IsDetached())
        SetSkin(nullptr);
    const auto background = ToFloats(settings.BackgroundColor);
    glClearColor(background[0], background[1], background[2], 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    step = std::max(step, 1);
    if (FPartSource && part.Columns() > 0 && part.Rows() > 0)
        LoadPart(step, part);
    const TRect nodes{part.Left * step, part.Top * step, part.Right * step, part.Bottom * step};
    if (FMesh.IsEmpty() || part.Columns() <= 0 || part.Rows() <= 0 || !nodes.Contains(nodes.Left, nodes.Top)
        || nodes.Left >= FMesh.Nx() || nodes.Top >= FMesh.Ny())
        return;
    const TRect shown = nodes.ClampedTo(FMesh.Nx(), FMesh.Ny());
    for (int row = shown.Top; row <= shown.Bottom; row += step)
        ColorNodes({shown.Left, row, shown.Right, row}, step);

    // The viewport of the whole picture at one pixel a node, moved so that `part` lies at the framebuffer's
    // top left: the same transformation for every part, whatever the part.
    const QSize framebuffer = ViewportSize();
    const QSize whole(FMesh.Nx(), FMesh.Ny());
    // OpenGL counts from the bottom. For a framebuffer 256 high, 1000 rows and a part from row
    // 300, the viewport starts at -444 and ends at 556. Its top is 300 pixels above the
    // framebuffer's, so row 300 comes first.
    glViewport(-part.Left, framebuffer.height() + part.Top - whole.height(), whole.width(), whole.height());

    const GQGLC::TCamera camera = FCamera;
    // PlaceCamera reads the pan as well, and any pan would move the nodes off their pixels.
    const int panX = std::exchange(FPanX, 0);
    const int panY = std::exchange(FPanY, 0);
    // Straight from above at distance 1, where the orthographic volume is as wide and high as the
    // surface.
    Place(FCamera, 90, 270, 1);
    PlaceCamera(false);
    if (step > 1) {
        // Shrinks the picture towards its top left corner.
        std::array<GLdouble, 16> projection{};
        glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        const double shrink = 1.0 / step;
        // Multiplied in front of the projection, so it acts on the finished picture. At step 4 the
        // scale is 0.25 and the shift (-0.75, 0.75), which leaves the corner (-1, 1) where it was.
        glTranslated(shrink - 1, 1 - shrink, 0);
        glScaled(shrink, shrink, 1);
        glMultMatrixd(projection.data());
        glMatrixMode(GL_MODELVIEW);
    }

    BeginShading(settings.SingleColorMaterial, settings.LightEnabled);
    {
        const TSavedMatrix saved;
        EnterMeshSpace();
        // Onto the middle of its pixel. Each node has a pixel of its own, so none can hide another.
        glTranslated(step / 2.0, step / 2.0, 0);
        glDisable(GL_DEPTH_TEST);
        FMesh.DrawNodes(step, part);
        glEnable(GL_DEPTH_TEST);
    }
    EndShading();
    glFlush();

    FCamera = camera;
    FPanX = panX;
    FPanY = panY;
    glViewport(0, 0, framebuffer.width(), framebuffer.height());
}

void TMatrix3DRender::PlaceCamera(bool perspective) const
{
    // The far plane moves out with the camera, so that the surface is not cut off at large
    // distances.
    const double farPlane = std::max(10.0, FCamera.Distance() + 2.0);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (perspective) {
        // A viewport without height would otherwise cause a division by zero.
        const QSizeF viewport = ViewportSize().expandedTo({1, 1});
        gluPerspective(std::clamp<int>(FRenderSettings.PerspectiveAngle, 1, 179), viewport.width() / viewport.height(),
                       NearPlane, farPlane);
    } else {
        const double halfWidth = FCamera.Distance() * FScale.ExtentX / 2;
        const double halfHeight = FCamera.Distance() * FScale.ExtentY / 2;
        glOrtho(-halfWidth, halfWidth, -halfHeight, halfHeight, NearPlane, farPlane);
    }
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The extra shift by the near plane is why TinyRise adds NearPlane to the camera's distance.
    glTranslated(-FPanX * PanStep, FPanY * PanStep, -NearPlane);
    FCamera.LookAt();
}

/// Whether this is the straight top view that fills a viewport of the matrix's size.
bool TMatrix3DRender::IsPixelPerNode() const
{
    return !FRenderSettings.PerspectiveProjection && FCamera.Tilt() == 90 && FCamera.Orientation() == 270
           && FCamera.Distance() == 1 && FMesh.Step() == 1 && FPanX == 0 && FPanY == 0
           && ViewportSize() == QSize(FMesh.Nx(), FMesh.Ny());
}

/// The height steps that come to a few pixels on the screen; 0 where cells may be wider than one pixel.
double TMatrix3DRender::TinyRise() const
{
    constexpr double tinyPixels = 4;
    std::array<GLdouble, 16> projection{};
    glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
    const QSize viewport = ViewportSize();
    // Half the diagonal of the scene's box, so no point of it is nearer to the eye than the
    // distance less this. For extents 1 and 1 and height 0.5 it is 0.75; at distance 3 the nearest
    // point is then at least 2.35 away.
    const double reach = std::hypot(FScale.ExtentX, FScale.ExtentY, SceneHeight()) / 2;
    const double nearest =
        FRenderSettings.PerspectiveProjection ? std::max(FCamera.Distance() + NearPlane - reach, NearPlane) : 1;
    // The projection must be loaded by now. Its diagonal gives clip units per scene unit, and half
    // the viewport is one clip unit.
    const double pixelsPerUnit =
        std::max(projection[0] * viewport.width(), projection[5] * viewport.height()) / 2 / nearest;
    const double cellPixels = pixelsPerUnit * FMesh.Step() / std::max(FMesh.Nx(), FMesh.Ny());
    // At 400 pixels a unit and a height step of 0.001, a step is 0.4 pixels, so 4 pixels come to
    // 10 steps.
    return cellPixels <= 1 ? tinyPixels / (pixelsPerUnit * HeightStep()) : 0;
}

/// Colours from the nodes unless the material is single-coloured, and the lamp where it is on.
void TMatrix3DRender::BeginShading(bool singleColorMaterial, bool lit)
{
    SetEnabled(GL_COLOR_MATERIAL, !singleColorMaterial);
    if (lit) {
        glEnable(GL_LIGHTING);
        // OpenGL transforms a light's position by the model-view matrix of the moment, so this
        // belongs after PlaceCamera and before EnterMeshSpace.
        FLight.Enable();
        FLight.Apply();
    }
}

void TMatrix3DRender::EndShading()
{
    FLight.Disable();
    glDisable(GL_LIGHTING);
}

/// From scene units to the mesh's: a node a unit, centred on the scene, rows growing towards -Y, heights in steps.
void TMatrix3DRender::EnterMeshSpace() const
{
    // The longer side of the mesh becomes one scene unit: for 1000 by 500 nodes a cell is 0.001
    // wide.
    const double cell = 1.0 / std::max(FMesh.Nx(), FMesh.Ny());
    glTranslated(-FScale.ExtentX / 2, FScale.ExtentY / 2, 0);
    glScaled(cell, -cell, HeightStep());
}

bool TMatrix3DRender::DrawSurface(std::int64_t cells)
{
    // The light stays off while the view moves or the lamp is dragged.
    BeginShading(FRenderSettings.SingleColorMaterial, FRenderSettings.LightEnabled && !FMoving && !FLightDrag);
    bool whole = true;
    {
        const TSavedMatrix saved;
        EnterMeshSpace();
        if (FRenderNurbs && FMesh.CanDrawNurbs()) {
            glPolygonMode(GL_BACK, GL_LINE);
            whole = DrawNurbs(cells);
            glPolygonMode(GL_BACK, GL_FILL);
        } else {
            whole = DrawFacets(cells);
        }
    }
    EndShading();
    return whole;
}

bool TMatrix3DRender::DrawNurbs(std::int64_t cells)
{
    if (!FNurbsPass)
        FNurbsPass.emplace(FMesh);
    const int step = FMesh.Step();
    // At least one tile is allowed, so even a tiny budget brings the frame forward. A budget of
    // 4000 cells gives 100.
    std::int64_t left = std::max<std::int64_t>(cells / NurbsCellCost, 1);
    do {
        // The nodes of the coming band need their colours before its tiles are drawn.
        for (const int row : FNurbsPass->BandRows())
            ColorNodes({0, row, FMesh.Nx() - 1, row}, step);
        left -= FNurbsPass->DrawTiles(left);
    } while (!FNurbsPass->IsDone() && left > 0);
    if (!FNurbsPass->IsDone())
        return false;
    FNurbsPass.reset();
    return true;
}

bool TMatrix3DRender::DrawFacets(std::int64_t cells)
{
    using enum TSurfaceDrawType;
    const TView3DSettings& settings = FRenderSettings;
    const TSurfaceDrawType type = FMoving ? settings.SurfaceTypeDrawMoving : settings.SurfaceTypeDrawStill;
    // With a pixel for each node there are no facets to see, so the nodes are drawn as points, all
    // in one part.
    if (type == Surface && IsPixelPerNode()) {
        ColorRows(0, FMesh.Ny() - 1);
        glTranslated(0.5, 0.5, 0);
        FMesh.DrawNodes(1, TRect::OfSize(FMesh.Nx(), FMesh.Ny()));
        return true;
    }

    const bool hasSurface = type == Surface || type == SurfaceAndGrid;
    // The pass survives between parts and remembers its row. FSurfaceDrawn then lets later parts
    // skip straight to the grid.
    if (hasSurface && !FSurfaceDrawn) {
        if (!FSurfacePass)
            FSurfacePass.emplace(FMesh, TinyRise());
        const std::int64_t perRow = std::max(FSurfacePass->CellsPerRow(), 1);
        // At least one row is drawn so that the frame advances: 10000 cells at 999 a row give 10
        // rows.
        const auto rows = static_cast<int>(std::clamp<std::int64_t>(cells / perRow, 1, FMesh.Ny()));
        const int first = FSurfacePass->NextRow();
        // One row of nodes more than rows of cells, because the last cells also need their far
        // edge coloured.
        ColorRows(first, first + (rows + 1) * FMesh.Step());
        if (!FSurfacePass->DrawRows(rows))
            return false;
        FSurfacePass.reset();
        FSurfaceDrawn = true;
        if (settings.DrawBlockStyle) {
            FBlockMaterial.Apply();
            FMesh.DrawBlock(FZBase);
        }
        cells -= rows * perRow;
        // The grid waits for the next part where this one has drawn its share.
        if (type != Surface && cells <= 0)
            return false;
    }
    return type == Surface || DrawGrid(cells, type);
}

bool TMatrix3DRender::DrawGrid(std::int64_t cells, TSurfaceDrawType type)
{
    using enum TSurfaceDrawType;
    const TView3DSettings& settings = FRenderSettings;
    // In mesh space a unit is one height step, so a range of 400 lifts the grid by 2. Without the
    // lift the lines would lie in the surface and be partly hidden by it.
    if (type == SurfaceAndGrid)
        glTranslated(0, 0, std::max(FZRange, 1) * GridLift);
    // Lines have no normals, so a light could only falsify their colour.
    glDisable(GL_LIGHTING);
    glColor4fv(ToFloats(settings.GridColor).data());
    glLineWidth(static_cast<GLfloat>(std::max<int>(settings.GridLineWidth, 1) * FPixelRatio));
    if (!FGridPass)
        FGridPass.emplace(FMesh, type == LinesY ? 0 : settings.GridStep, type == LinesX ? 0 : settings.GridStep);
    // Paint passes the largest 64-bit number, so the budget is capped before it is multiplied.
    if (!FGridPass->DrawLines(std::min(cells, std::numeric_limits<std::int64_t>::max() / GridNodesPerCell)
                              * GridNodesPerCell))
        return false;
    FGridPass.reset();
    return true;
}

void TMatrix3DRender::DrawAxes()
{
    const TView3DSettings& settings = FRenderSettings;
    FLabelText.Font = {FixedText(settings.LabelFontName), RoundToInt(settings.LabelFontSize * FPixelRatio),
                       settings.LabelFontBold, settings.LabelFontItalic};
    const TSavedMatrix saved;
    // Moves the origin to the surface's lower left corner at its lowest height. An FZBase of -200
    // with a range of 400 and a scene height of 0.5 puts it at -0.25, and an axis 0.5 long ends
    // level with the highest point.
    glTranslated(-FScale.ExtentX / 2, -FScale.ExtentY / 2, FZBase * HeightStep());
    // The grid may have left a wider line behind.
    glLineWidth(static_cast<GLfloat>(FPixelRatio));
    TAxesFigure(FScale, settings, FCamera, FLabelText).DrawAxes(SceneHeight());
}

} // namespace zr::view3d
