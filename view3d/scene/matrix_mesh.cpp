#include "view3d/scene/matrix_mesh.h"

#include "view3d/scene/gl.h"

#include <cmath>
#include <limits>
#include <utility>

namespace zr::view3d::GQGLC {

namespace {

using TVector = std::array<GLfloat, 3>;

struct TVertex {
    TVector Position;
    TVector Normal;
    std::array<GLubyte, 4> Color;
};

TVertex VertexAt(const TMatrixMesh& mesh, int column, int row)
{
    const auto [red, green, blue] = mesh.Color(column, row);
    return {{static_cast<GLfloat>(column), static_cast<GLfloat>(row), static_cast<GLfloat>(mesh.Height(column, row))},
            {},
            {red, green, blue, 255}};
}

/// The normals of a run of triangles. Each is the unit vector along the sum of the one before and the triangle's
/// own Newell vector, which softens the terraces of coarsely stepped heights.
class TRunningNormal {
public:
    /// Goes on from `normal`, the last one of the run so far.
    explicit TRunningNormal(int step, const TVector& normal = {}) : FStep(static_cast<GLfloat>(step)), FNormal(normal)
    {}

    const TVector& Last() const { return FNormal; }

    /// For a triangle that falls by so much over one step along X, and along Y.
    TVector Next(GLfloat fallX, GLfloat fallY)
    {
        const GLfloat x = FNormal[0] + FStep * fallX;
        const GLfloat y = FNormal[1] + FStep * fallY;
        const GLfloat z = FNormal[2] + FStep * FStep;
        const GLfloat scale = 1 / std::sqrt(x * x + y * y + z * z);
        FNormal = {x * scale, y * scale, z * scale};
        return FNormal;
    }

private:
    GLfloat FStep;
    TVector FNormal{};
};

/// Hands vertices to OpenGL a band of rows at a time, so that the whole mesh never exists in this wide form.
class TVertexBand {
public:
    TVertexBand(GLenum primitive, GLenum shading, bool colors)
        : FPrimitive(primitive), FShading(shading), FColors(colors)
    {}
    ~TVertexBand() { Draw(); }
    Q_DISABLE_COPY_MOVE(TVertexBand)

    void Add(const TVector& normal, const auto&... vertices)
    {
        // Made in place from its parts: a vertex put together first and then copied whole would be read back in
        // wider pieces than it was written in, which keeps the processor waiting for each one.
        (FVertices.emplace_back(vertices.Position, normal, vertices.Color), ...);
    }

    /// Goes on with a triangle strip at another edge, by way of triangles without an area.
    void RestartStrip(const TVertex& first, const TVertex& second)
    {
        const TVertex last = FVertices.empty() ? first : FVertices.back();
        Add({0, 0, 1}, last, first, first, second);
    }

    void EndRow()
    {
        if (FVertices.size() >= PreferredSize)
            Draw();
    }

    /// Lets go of the vertices that are not drawn yet.
    void Forget() { FVertices.clear(); }

    void Draw()
    {
        if (FVertices.empty())
            return;
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        if (FColors)
            glEnableClientState(GL_COLOR_ARRAY);
        glVertexPointer(3, GL_FLOAT, sizeof(TVertex), &FVertices.front().Position);
        glNormalPointer(GL_FLOAT, sizeof(TVertex), &FVertices.front().Normal);
        glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(TVertex), &FVertices.front().Color);
        glShadeModel(FShading);
        glDrawArrays(FPrimitive, 0, static_cast<GLsizei>(FVertices.size()));
        glShadeModel(GL_SMOOTH);
        glPopClientAttrib();
        FVertices.clear();
    }

private:
    /// Small enough to stay in the processor's cache.
    static constexpr std::size_t PreferredSize = 2048;

    GLenum FPrimitive;
    GLenum FShading;
    bool FColors;
    std::vector<TVertex> FVertices;
};

/// From the lowest of the corners to the highest.
GLfloat Rise(const auto&... corners)
{
    return std::max({corners.Position[2]...}) - std::min({corners.Position[2]...});
}

GLfloat Fall(const TVertex& from, const TVertex& to)
{
    return from.Position[2] - to.Position[2];
}

/// 0, `spacing`, ... up to one spacing before the end of `count` nodes, and then `last`.
std::vector<int> LinePositions(int count, int spacing, int last)
{
    std::vector<int> positions;
    if (spacing <= 0)
        return positions;
    for (int position = 0; position < count - spacing; position += spacing)
        positions.push_back(position);
    positions.push_back(last);
    return positions;
}

} // namespace

void TMatrixMesh::SetHeights(int nx, int ny, std::vector<std::int16_t> heights)
{
    const bool valid = nx > 0 && ny > 0 && heights.size() == static_cast<std::size_t>(nx) * ny;
    FNx = valid ? nx : 0;
    FNy = valid ? ny : 0;
    FHeld = TRect::OfSize(FNx, FNy);
    FHeldColumns = FNx;
    FPartStep = 0;
    FPartNormals.clear();
    FHeights = valid ? std::move(heights) : std::vector<std::int16_t>();
    // Left uninitialised, so that the pages of nodes that are never coloured are never touched. The old colours go
    // before the new are made.
    FColors.reset();
    FColors = std::make_unique_for_overwrite<TNodeColor[]>(FHeights.size());
}

void TMatrixMesh::SetPart(int nx, int ny, int step, const TRect& part, const TReadHeights& read)
{
    SetHeights(0, 0, {});
    step = std::max(step, 1);
    const int lastColumn = (nx - 1) / step * step;
    const int lastRow = (ny - 1) / step * step;
    const TRect nodes{part.Left * step, part.Top * step, std::min(part.Right * step, lastColumn),
                      std::min(part.Bottom * step, lastRow)};
    if (nx <= 0 || ny <= 0 || nodes.Left < 0 || nodes.Top < 0 || nodes.Left > nodes.Right || nodes.Top > nodes.Bottom)
        return;
    // A node's slopes reach a step on, and those of the last row and column a step back.
    FHeld = {std::max(nodes.Left - step, 0), std::max(nodes.Top - step, 0), std::min(nodes.Right + step, nx - 1),
             std::min(nodes.Bottom + step, ny - 1)};
    FHeldColumns = FHeld.Columns();
    FNx = nx;
    FNy = ny;
    FHeights.resize(static_cast<std::size_t>(FHeldColumns) * FHeld.Rows());
    for (int row = FHeld.Top; row <= FHeld.Bottom; ++row)
        read(row, FHeld.Left, std::span(&FHeights[Index(FHeld.Left, row)], FHeldColumns));
    FColors = std::make_unique_for_overwrite<TNodeColor[]>(FHeights.size());
    FPartStep = step;
    FPart = part;

    // Each row's normals lean on those before, so they are followed from the row's start up to the part, as
    // `DrawNodes` follows them, through the heights of the rows that the slopes take, a few rows at a time.
    std::array<std::pair<int, std::vector<std::int16_t>>, 3> rows{};
    for (auto& [row, heights] : rows)
        row = -1;
    auto heightsOf = [&, next = std::size_t{0}](int row) mutable -> const std::vector<std::int16_t>& {
        for (const auto& held : rows) {
            if (held.first == row)
                return held.second;
        }
        auto& [taken, heights] = rows[next++ % rows.size()];
        taken = row;
        heights.resize(static_cast<std::size_t>(nodes.Left) + 1);
        read(row, 0, heights);
        return heights;
    };
    for (int y = nodes.Top; y <= nodes.Bottom; y += step) {
        if (nodes.Left == 0) {
            FPartNormals.emplace_back();
            continue;
        }
        const int bottom = std::min(y + step, lastRow);
        const int top = std::max(bottom - step, 0);
        const auto& along = heightsOf(y);
        const auto& above = heightsOf(top);
        const auto& below = heightsOf(bottom);
        TRunningNormal normals(step);
        for (int x = 0; x < nodes.Left; x += step) {
            const int right = std::min(x + step, lastColumn);
            const int left = std::max(right - step, 0);
            normals.Next(static_cast<GLfloat>(along[left] - along[right]), static_cast<GLfloat>(above[x] - below[x]));
        }
        FPartNormals.push_back(normals.Last());
    }
}

bool TMatrixMesh::Holds(int step, const TRect& part) const
{
    if (FPartStep == 0)
        return !IsEmpty();
    const bool inside =
        part.Left == FPart.Left && part.Top >= FPart.Top && part.Right <= FPart.Right && part.Bottom <= FPart.Bottom;
    return step == FPartStep && inside;
}

void TMatrixMesh::SetRowColors(int row, std::span<const QRgb> colors)
{
    if (colors.empty())
        return;
    // Node (x, row) takes colour x, and so on round.
    TNodeColor* nodes = &FColors[Index(FHeld.Left, row)];
    for (int column = FHeld.Left; column <= FHeld.Right; ++column) {
        const QRgb color = colors[static_cast<std::size_t>(column) % colors.size()];
        *nodes++ = {static_cast<std::uint8_t>(qRed(color)), static_cast<std::uint8_t>(qGreen(color)),
                    static_cast<std::uint8_t>(qBlue(color))};
    }
}

void TMatrixMesh::SetNodeColors(int row, int column, std::span<const QRgb> colors, int every)
{
    // Only the held nodes keep theirs.
    for (std::size_t i = 0; i < colors.size() && column <= FHeld.Right; ++i, column += every) {
        if (column < FHeld.Left)
            continue;
        const QRgb color = colors[i];
        FColors[Index(column, row)] = {static_cast<std::uint8_t>(qRed(color)), static_cast<std::uint8_t>(qGreen(color)),
                                       static_cast<std::uint8_t>(qBlue(color))};
    }
}

void TMatrixMesh::DrawSurface(double tinyRise) const
{
    if (IsEmpty())
        return;
    TSurfacePass(*this, tinyRise).DrawRows(FNy);
}

struct TSurfacePass::TState {
    TState(const TMatrixMesh& mesh, double tinyRise)
        : Mesh(mesh), TinyRise(tinyRise), Blended(GL_TRIANGLES, GL_SMOOTH, mesh.PerNodeColors),
          Tiny(GL_TRIANGLE_STRIP, GL_FLAT, mesh.PerNodeColors), Normals(mesh.FStep)
    {}
    ~TState()
    {
        // A pass that is given up draws nothing more.
        Tiny.Forget();
        Blended.Forget();
    }
    Q_DISABLE_COPY_MOVE(TState)

    const TMatrixMesh& Mesh;
    double TinyRise;
    int NextRow = 0;
    TVertexBand Blended;
    // In a flat strip each triangle takes its normal and its colour from its last vertex.
    TVertexBand Tiny;
    // It runs on from one row to the next.
    TRunningNormal Normals;
};

TSurfacePass::TSurfacePass(const TMatrixMesh& mesh, double tinyRise) : FState(std::make_unique<TState>(mesh, tinyRise))
{}

TSurfacePass::~TSurfacePass() = default;

int TSurfacePass::NextRow() const
{
    return FState->NextRow;
}

int TSurfacePass::CellsPerRow() const
{
    return FState->Mesh.LastColumn() / FState->Mesh.FStep;
}

bool TSurfacePass::DrawRows(int rows)
{
    TState& state = *FState;
    const TMatrixMesh& mesh = state.Mesh;
    if (mesh.IsEmpty())
        return true;
    mesh.Material.Apply();
    const int step = mesh.FStep;
    for (; rows > 0 && state.NextRow < mesh.LastRow(); --rows, state.NextRow += step) {
        const int y = state.NextRow;
        TVertex topLeft = VertexAt(mesh, 0, y);
        TVertex bottomLeft = VertexAt(mesh, 0, y + step);
        bool inStrip = false;
        for (int x = step; x < mesh.FNx; x += step) {
            const TVertex topRight = VertexAt(mesh, x, y);
            const TVertex bottomRight = VertexAt(mesh, x, y + step);
            const TVector first = state.Normals.Next(Fall(topLeft, topRight), Fall(topLeft, bottomLeft));
            const TVector second = state.Normals.Next(Fall(bottomLeft, bottomRight), Fall(topRight, bottomRight));
            const bool isTiny = Rise(topLeft, topRight, bottomLeft, bottomRight) < state.TinyRise;
            if (isTiny) {
                if (!inStrip)
                    state.Tiny.RestartStrip(topLeft, bottomLeft);
                state.Tiny.Add(first, topRight);
                state.Tiny.Add(second, bottomRight);
            } else {
                state.Blended.Add(first, bottomLeft, topLeft, topRight);
                state.Blended.Add(second, bottomLeft, topRight, bottomRight);
            }
            inStrip = isTiny;
            topLeft = topRight;
            bottomLeft = bottomRight;
        }
        state.Blended.EndRow();
        state.Tiny.EndRow();
    }
    if (state.NextRow < mesh.LastRow())
        return false;
    state.Tiny.Draw();
    state.Blended.Draw();
    return true;
}

void TMatrixMesh::DrawNodes(int step, const TRect& part) const
{
    Material.Apply();
    TVertexBand band(GL_POINTS, GL_SMOOTH, PerNodeColors);
    const auto fall = [this](TPoint from, TPoint to) {
        return static_cast<GLfloat>(Height(from.X, from.Y) - Height(to.X, to.Y));
    };
    const int lastColumn = (FNx - 1) / step * step;
    const int lastRow = (FNy - 1) / step * step;
    // A mesh of a part holds the normal of each of its rows where the part begins; a whole one starts at column 0.
    const bool fromPart = FPartStep != 0;
    const int firstColumn = fromPart ? part.Left * step : 0;
    for (int y = part.Top * step; y <= std::min(part.Bottom * step, lastRow); y += step) {
        // The last row and column have no cells of their own, and take the slopes of those before them.
        const int bottom = std::min(y + step, lastRow);
        const int top = std::max(bottom - step, 0);
        // Each normal leans on the one before, so the row is followed from its start.
        TRunningNormal normals(step, fromPart ? FPartNormals[(y - FPart.Top * step) / step] : TVector{});
        for (int x = firstColumn; x <= std::min(part.Right * step, lastColumn); x += step) {
            const int right = std::min(x + step, lastColumn);
            const int left = std::max(right - step, 0);
            const TVector normal = normals.Next(fall({left, y}, {right, y}), fall({x, top}, {x, bottom}));
            if (x >= part.Left * step)
                band.Add(normal, VertexAt(*this, x, y));
        }
        band.EndRow();
    }
}

void TMatrixMesh::DrawGrid(int columnSpacing, int rowSpacing) const
{
    TGridPass(*this, columnSpacing, rowSpacing).DrawLines(std::numeric_limits<std::int64_t>::max());
}

TGridPass::TGridPass(const TMatrixMesh& mesh, int columnSpacing, int rowSpacing) : FMesh(mesh)
{
    if (mesh.IsEmpty())
        return;
    for (const int y : LinePositions(mesh.FNy, rowSpacing * mesh.FStep, mesh.LastRow()))
        FLines.push_back({true, y});
    for (const int x : LinePositions(mesh.FNx, columnSpacing * mesh.FStep, mesh.LastColumn()))
        FLines.push_back({false, x});
}

bool TGridPass::DrawLines(std::int64_t nodes)
{
    const TMatrixMesh& mesh = FMesh;
    const int step = mesh.FStep;
    const auto add = [this](int x, int y, int height) {
        FVertices.insert(FVertices.end(),
                         {static_cast<GLfloat>(x), static_cast<GLfloat>(y), static_cast<GLfloat>(height)});
    };
    FVertices.clear();
    FFirsts.clear();
    FCounts.clear();
    for (std::int64_t drawn = 0; FNext < FLines.size() && (FFirsts.empty() || drawn < nodes); ++FNext) {
        const auto [alongRow, position] = FLines[FNext];
        FFirsts.push_back(static_cast<int>(FVertices.size() / 3));
        // A line ends at the last node that the step reaches, but with the height of the matrix's own border.
        if (alongRow) {
            for (int x = 0; x < mesh.LastColumn(); x += step)
                add(x, position, mesh.Height(x, position));
            add(mesh.LastColumn(), position, mesh.Height(mesh.FNx - 1, position));
        } else {
            for (int y = 0; y < mesh.LastRow(); y += step)
                add(position, y, mesh.Height(position, y));
            add(position, mesh.LastRow(), mesh.Height(position, mesh.FNy - 1));
        }
        FCounts.push_back(static_cast<int>(FVertices.size() / 3) - FFirsts.back());
        drawn += FCounts.back();
    }
    if (!FFirsts.empty()) {
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, FVertices.data());
        for (std::size_t line = 0; line < FFirsts.size(); ++line)
            glDrawArrays(GL_LINE_STRIP, FFirsts[line], FCounts[line]);
        glPopClientAttrib();
    }
    return FNext == FLines.size();
}

void TMatrixMesh::DrawBlock(int base) const
{
    if (IsEmpty())
        return;
    const int right = LastColumn();
    const int bottom = LastRow();
    const auto drawWall = [&](TRect edge, TVector normal) {
        glNormal3fv(normal.data());
        glBegin(GL_TRIANGLE_STRIP);
        for (int y = edge.Top; y <= edge.Bottom; y += FStep) {
            for (int x = edge.Left; x <= edge.Right; x += FStep) {
                glVertex3i(x, y, Height(x, y));
                glVertex3i(x, y, base);
            }
        }
        glEnd();
    };
    drawWall({0, 0, right, 0}, {0, -1, 0});
    drawWall({0, bottom, right, bottom}, {0, 1, 0});
    drawWall({0, 0, 0, bottom}, {-1, 0, 0});
    drawWall({right, 0, right, bottom}, {1, 0, 0});

    // Where the surface lies on the bottom, as all of a flat one does, the surface must win.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 16);
    glNormal3f(0, 0, -1);
    glBegin(GL_POLYGON);
    for (const TPoint corner : {TPoint{0, 0}, {right, 0}, {right, bottom}, {0, bottom}})
        glVertex3i(corner.X, corner.Y, base);
    glEnd();
    glDisable(GL_POLYGON_OFFSET_FILL);
}

} // namespace zr::view3d::GQGLC
