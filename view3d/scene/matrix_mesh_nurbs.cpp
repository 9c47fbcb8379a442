#include "view3d/scene/gl.h"
#include "view3d/scene/matrix_mesh.h"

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
    const std::unique_ptr<GLUnurbs, decltype(&gluDeleteNurbsRenderer)> nurbs(gluNewNurbsRenderer(),
                                                                             &gluDeleteNurbsRenderer);
    if (!nurbs || !CanDrawNurbs())
        return;
    Material.Apply();
    gluNurbsProperty(nurbs.get(), GLU_SAMPLING_METHOD, GLU_PARAMETRIC_ERROR);
    const std::vector<TTileSide> columnSides = TileSides(LastColumn() / FStep + 1);
    for (const TTileSide& rows : TileSides(LastRow() / FStep + 1)) {
        for (const TTileSide& columns : columnSides)
            DrawTile(*this, nurbs.get(), rows, columns);
    }
}

} // namespace zr::view3d::GQGLC
