/*
 * Draws the mesh as a smooth cubic surface through GLU, in tiles that can be spread over several
 * calls. The control points are split into bands of rows and, across each band, runs of columns;
 * `TState` keeps both lists and the place of the next tile. `DrawTiles` moves that place on within
 * one band per call, so `BandRows`, asked beforehand, names the rows that the call will read from.
 * `DrawNurbs` runs the same pass to its end at once.
 */
#include "view3d/scene/gl.h"
#include "view3d/scene/matrix_mesh.h"

#include <limits>
#include <memory>

namespace zr::view3d::GQGLC {

namespace {

constexpr int Order = 4;
/// GLU's time and memory grow faster than the number of control points, so it gets the surface in tiles of so many
/// knot spans each way. They overlap by three control points and share the knots, and so form the same surface.
constexpr int TileSpans = 32;

/// A run of control points in one direction.
struct TTileSide {
    int First = 0;
    int Count = 0;
    std::vector<GLfloat> Knots;
};

/// Splits `count` control points with the clamped uniform knots 0, 0, 0, 0, 1, 2 ... spans, spans, spans, spans.
std::vector<TTileSide> TileSides(int count)
{
    const int spans = count - Order + 1;
    std::vector<TTileSide> sides;
    for (int first = 0; first < spans; first += TileSpans) {
        TTileSide& side = sides.emplace_back(first, std::min(TileSpans, spans - first) + Order - 1);
        // For 40 control points there are 37 spans: the first side takes points 0 to 34 with knots
        // 0, 0, 0, 0, 1 ... 35, the second 32 to 39 with knots 29, 30 ... 36, 37, 37, 37, 37. They
        // cover the spans 0 to 32 and 32 to 37. The clamp is to the whole range, not to the side's
        // own, or the seam at 32 would no longer be smooth.
        for (int i = first; i < first + side.Count + Order; ++i)
            side.Knots.push_back(static_cast<GLfloat>(std::clamp(i - Order + 1, 0, spans)));
    }
    return sides;
}

void DrawTile(const TMatrixMesh& mesh, GLUnurbs* nurbs, TTileSide rows, TTileSide columns)
{
    std::vector<GLfloat> points;
    std::vector<GLfloat> colors;
    for (int v = rows.First; v < rows.First + rows.Count; ++v) {
        // From the last row upwards, which makes the automatic normals point to +Z.
        const int y = mesh.Ny() - 1 - v * mesh.Step();
        for (int u = columns.First; u < columns.First + columns.Count; ++u) {
            const int x = u * mesh.Step();
            for (const int coordinate : {x, y, mesh.Height(x, y)})
                points.push_back(static_cast<GLfloat>(coordinate));
            const auto [red, green, blue] = mesh.Color(x, y);
            std::ranges::copy(ToFloats({red, green, blue}), std::back_inserter(colors));
        }
    }

    // Rows are GLU's s direction and columns its t, so a step in s skips a whole row of control
    // points. With s along -Y and t along +X, their cross product points to +Z.
    const auto addMap = [&](std::vector<GLfloat>& values, int components, GLenum type) {
        gluNurbsSurface(nurbs, rows.Count + Order, rows.Knots.data(), columns.Count + Order, columns.Knots.data(),
                        columns.Count * components, components, values.data(), Order, Order, type);
    };
    gluBeginSurface(nurbs);
    if (mesh.PerNodeColors)
        addMap(colors, 4, GL_MAP2_COLOR_4);
    addMap(points, 3, GL_MAP2_VERTEX_3);
    gluEndSurface(nurbs);
}

} // namespace

void TMatrixMesh::DrawNurbs() const
{
    TNurbsPass pass(*this);
    while (!pass.IsDone())
        pass.DrawTiles(std::numeric_limits<std::int64_t>::max());
}

struct TNurbsPass::TState {
    explicit TState(const TMatrixMesh& mesh) : Mesh(mesh), Nurbs(gluNewNurbsRenderer(), &gluDeleteNurbsRenderer)
    {
        // Without a renderer or enough control points `Bands` stays empty, so `IsDone` holds from
        // the start.
        if (!Nurbs || !mesh.CanDrawNurbs())
            return;
        gluNurbsProperty(Nurbs.get(), GLU_SAMPLING_METHOD, GLU_PARAMETRIC_ERROR);
        Bands = TileSides(mesh.LastRow() / mesh.FStep + 1);
        Columns = TileSides(mesh.LastColumn() / mesh.FStep + 1);
    }

    const TMatrixMesh& Mesh;
    std::unique_ptr<GLUnurbs, decltype(&gluDeleteNurbsRenderer)> Nurbs;
    std::vector<TTileSide> Bands;
    std::vector<TTileSide> Columns;
    std::size_t Band = 0;
    std::size_t Column = 0;
};

TNurbsPass::TNurbsPass(const TMatrixMesh& mesh) : FState(std::make_unique<TState>(mesh)) {}

TNurbsPass::~TNurbsPass() = default;

bool TNurbsPass::IsDone() const
{
    return FState->Band >= FState->Bands.size();
}

std::vector<int> TNurbsPass::BandRows() const
{
    std::vector<int> rows;
    if (IsDone())
        return rows;
    const TTileSide& band = FState->Bands[FState->Band];
    for (int v = band.First; v < band.First + band.Count; ++v)
        rows.push_back(FState->Mesh.Ny() - 1 - v * FState->Mesh.Step());
    return rows;
}

std::int64_t TNurbsPass::DrawTiles(std::int64_t cells)
{
    TState& state = *FState;
    if (IsDone())
        return 0;
    // Later calls don't apply it again, so the state it sets has to last between them.
    if (state.Band == 0 && state.Column == 0)
        state.Mesh.Material.Apply();
    const TTileSide& band = state.Bands[state.Band];
    std::int64_t drawn = 0;
    // A full tile counts 32 * 32 = 1024 cells, so a request for 1500 draws two if the band has
    // them. The end of the band stops the call even when fewer were drawn.
    while (state.Column < state.Columns.size() && (drawn == 0 || drawn < cells)) {
        const TTileSide& columns = state.Columns[state.Column++];
        DrawTile(state.Mesh, state.Nurbs.get(), band, columns);
        drawn += std::int64_t{band.Count - Order + 1} * (columns.Count - Order + 1);
    }
    if (state.Column == state.Columns.size()) {
        state.Column = 0;
        ++state.Band;
    }
    return drawn;
}

} // namespace zr::view3d::GQGLC
