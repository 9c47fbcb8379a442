#pragma once

#include "view3d/scene/lighting.h"

#include <QRgb>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace zr::view3d::GQGLC {

class TSurfacePass;
class TGridPass;
class TNurbsPass;

/// The heights and colours of a matrix, at five bytes a node. It draws in the coordinates (column, row, height).
///
/// It may hold only a part of the matrix, for `DrawNodes`: then nodes are still named by the matrix's columns and
/// rows, and only the held ones may be asked for.
class TMatrixMesh {
public:
    using TNodeColor = std::array<std::uint8_t, 3>;
    /// Writes the heights of `row` from `column` on, as many as `heights` has room for.
    using TReadHeights = std::function<void(int row, int column, std::span<std::int16_t> heights)>;

    /// Otherwise the surface has the colour of `Material`.
    bool PerNodeColors = true;
    TMaterial Material;

    /// `heights` go row by row. The mesh is left empty unless there are `nx` by `ny`. The nodes' colours are
    /// undefined until they are set, and take no memory before.
    void SetHeights(int nx, int ny, std::vector<std::int16_t> heights);
    /// Holds only what `DrawNodes(step, part)` draws of a matrix of `nx` by `ny` nodes: those of `part`, a step
    /// more each way for their slopes, and each row's normal where the part begins. The rows come from `read`,
    /// those left of the part only on the way to it, so the picture is the one that the whole mesh draws. The old
    /// heights go before the new are read.
    void SetPart(int nx, int ny, int step, const TRect& part, const TReadHeights& read);
    /// Whether `DrawNodes(step, part)` can draw from what is held.
    bool Holds(int step, const TRect& part) const;
    /// The nodes whose heights and colours are held: all of them unless a part is.
    const TRect& Held() const { return FHeld; }
    /// `colors` are repeated along the row where there are too few.
    void SetRowColors(int row, std::span<const QRgb> colors);
    /// The colours of as many nodes of `row`, from `column` on, each `every` nodes after the one before.
    void SetNodeColors(int row, int column, std::span<const QRgb> colors, int every = 1);
    /// Only every `step`-th node is drawn, in both directions.
    void SetStep(int step) { FStep = std::max(step, 1); }

    int Nx() const { return FNx; }
    int Ny() const { return FNy; }
    int Step() const { return FStep; }
    bool IsEmpty() const { return FHeights.empty(); }
    int Height(int column, int row) const { return FHeights[Index(column, row)]; }
    TNodeColor Color(int column, int row) const { return FColors[Index(column, row)]; }

    /// Two flat triangles for each cell.
    /// A cell whose heights span less than `tinyRise` is too small on the screen to show a blend of its corners'
    /// colours. Its triangles get one colour each, which takes a third of the vertices.
    void DrawSurface(double tinyRise = 0) const;
    /// Every `step`-th node each way as a point, shaded by the slopes of its cell of `step` nodes: the surface for a
    /// view of one pixel per `step` nodes. Only the points of `part` are drawn, where point (x, y) is node
    /// (x * step, y * step); they come out as they do when all are drawn. A mesh of a part draws the part it holds.
    void DrawNodes(int step, const TRect& part) const;
    /// Lines of constant column and of constant row, so many steps apart; 0 leaves that family out.
    void DrawGrid(int columnSpacing, int rowSpacing) const;
    /// Walls from the border down to the height `base`, and a bottom, in the current material.
    void DrawBlock(int base) const;
    /// A smooth cubic surface with the nodes as control points, of which it needs four each way.
    bool CanDrawNurbs() const { return std::min(LastColumn(), LastRow()) >= 3 * FStep; }
    void DrawNurbs() const;

private:
    friend class TSurfacePass;
    friend class TGridPass;
    friend class TNurbsPass;

    std::size_t Index(int column, int row) const
    {
        return static_cast<std::size_t>(row - FHeld.Top) * FHeldColumns + (column - FHeld.Left);
    }
    /// The last ones that the step reaches.
    int LastColumn() const { return (FNx - 1) / FStep * FStep; }
    int LastRow() const { return (FNy - 1) / FStep * FStep; }

    int FNx = 0;
    int FNy = 0;
    int FStep = 1;
    TRect FHeld{0, 0, -1, -1};
    int FHeldColumns = 0;
    std::vector<std::int16_t> FHeights;
    std::unique_ptr<TNodeColor[]> FColors;
    /// Of a mesh of a part: the step and the part that it holds, and the running normal of each of the part's rows
    /// where the part begins.
    int FPartStep = 0;
    TRect FPart{0, 0, -1, -1};
    std::vector<std::array<float, 3>> FPartNormals;
};

/// What one `TMatrixMesh::DrawSurface` draws, a few rows of cells at a time, so that other work can go on between
/// them. The calls go to OpenGL in the same order, whatever the parts, so the picture is the same. The mesh must
/// neither change nor go while the pass lives.
class TSurfacePass {
public:
    TSurfacePass(const TMatrixMesh& mesh, double tinyRise);
    ~TSurfacePass();
    Q_DISABLE_COPY_MOVE(TSurfacePass)

    /// The row of nodes that the next cells start at; past the last row once all are drawn.
    int NextRow() const;
    /// Cells in a row of the mesh at its step.
    int CellsPerRow() const;
    /// Draws up to `rows` more rows of cells, and then what the batches still hold. True once every row is drawn.
    bool DrawRows(int rows);

private:
    struct TState;
    std::unique_ptr<TState> FState;
};

/// What one `TMatrixMesh::DrawGrid` draws, a few lines at a time, in the same order whatever the parts. The mesh
/// must neither change nor go while the pass lives.
class TGridPass {
public:
    TGridPass(const TMatrixMesh& mesh, int columnSpacing, int rowSpacing);

    /// Draws lines of about `nodes` nodes in all, and at least one line. True once every line is drawn.
    bool DrawLines(std::int64_t nodes);

private:
    /// A line of constant row, or of constant column, at that node.
    struct TLine {
        bool AlongRow;
        int Position;
    };

    const TMatrixMesh& FMesh;
    std::vector<TLine> FLines;
    std::size_t FNext = 0;
    std::vector<float> FVertices;
    std::vector<int> FFirsts;
    std::vector<int> FCounts;
};

/// What one `TMatrixMesh::DrawNurbs` draws, a few tiles at a time, in the same order whatever the parts. The tiles
/// go in bands across the mesh. The mesh must neither change nor go while the pass lives.
class TNurbsPass {
public:
    explicit TNurbsPass(const TMatrixMesh& mesh);
    ~TNurbsPass();
    Q_DISABLE_COPY_MOVE(TNurbsPass)

    bool IsDone() const;
    /// The rows of nodes whose heights and colours the tiles of the present band read; none once all are drawn.
    std::vector<int> BandRows() const;
    /// Draws tiles of the present band, of about `cells` cells in all and at least one tile, and answers how many
    /// cells it drew.
    std::int64_t DrawTiles(std::int64_t cells);

private:
    struct TState;
    std::unique_ptr<TState> FState;
};

} // namespace zr::view3d::GQGLC
