#pragma once

#include "api/palette.h"
#include "api/view3d.h"
#include "framework/core/class_base.h"
#include "framework/core/roughness.h"
#include "platform/data/sample_block.h"
#include "view3d/core/surface_scale.h"
#include "view3d/scene/matrix_mesh.h"
#include "view3d/scene/text.h"

namespace zr::view3d {

/// Draws a matrix field as a lit surface in its palette's colours, with walls, grid, axes and information.
///
/// The side with more samples is one scene unit long and the height range `SurfaceScale` units, around the origin;
/// row 0 lies at the largest y. Only `InitGL`, `Paint` and `Resize` need a context.
class TMatrix3DRender final : public TCountedClass, public IMatrix3DRender {
public:
    explicit TMatrix3DRender(IZRFactoryClass* factory = nullptr);

    void InitGL() override;
    /// The surface is black until the next `SetSkin`. A null field lets go of all data.
    bool SetData(IZRDataField* field, const TView3DSettings* settings) override;
    bool SetSkin(IZRDataField* changedField) override;
    void SetSettings(const TView3DSettings& settings) override;
    TView3DSettings GetSettings() override;
    /// Fills the context's viewport.
    void Paint() override;
    /// The frame of `Paint` in parts, so that events can be handled between them: `BeginPaint`, then `PaintPart` until
    /// it answers true. Nothing else may draw into the context, nor change the renderer, in between.
    void BeginPaint();
    /// Draws about `cells` more cells of the surface, and the rest of the scene after the last. True once the frame
    /// is whole; then no frame is begun.
    bool PaintPart(std::int64_t cells);
    bool IsPainting() const { return FPainting; }
    /// The cells of the surface at `step`, and the least step, no finer than the settings', that draws at most `cells`.
    std::int64_t CellsAt(int step) const;
    int StepWithin(std::int64_t cells) const;
    /// What a frame at `step` takes to draw, in cells of the faceted surface.
    std::int64_t WorkAt(int step) const;
    /// The mesh step that the settings give for the present mode.
    int SettingsStep() const;
    void Resize(int width, int height) override;
    void PaintNodes(int step, const TRect& part) override;
    bool SetPartData(IZRDataField* field, const TView3DSettings* settings) override;

    const TSurfaceScale& Scale() const { return FScale; }
    /// The nodes whose heights the surface holds.
    const TRect& HeldNodes() const { return FMesh.Held(); }
    /// The field whose palette colours the surface, that palette or null, and the field's range and "name,unit".
    IZRDataField* ColorMapField() const { return FColorMapField; }
    const IPalette* Palette() const { return FindCompanion<IPalette>(FColorMapField); }
    TRange ColorRange() const;
    const QString& ColorMapTitle() const { return FColorMapTitle; }
    /// The two lines that `DrawInfo` shows; empty ones while it is off.
    QStringList InfoLines() const;

    // What a window changes between two frames.
    GQGLC::TCamera FCamera;
    GQGLC::TLight FLight;
    /// The shift on the screen, in hundredths of a scene unit.
    int FPanX = 0;
    int FPanY = 0;
    /// The user is dragging: the moving draw type and step apply, without lighting.
    bool FMoving = false;
    /// The user is moving the light: the lamp shows, without lighting.
    bool FLightDrag = false;
    /// The smooth surface takes the place of the faceted one.
    bool FRenderNurbs = false;
    /// The mesh is drawn at no finer a step than this, nor than the settings give.
    int FLeastStep = 1;
    /// The viewport's pixels to one pixel of the settings' fonts and lines.
    double FPixelRatio = 1;

private:
    /// Takes `field`'s matrix, if it has one, with `load`, then `settings` where they are given.
    bool TakeData(IZRDataField* field, const TView3DSettings* settings,
                  void (TMatrix3DRender::*load)(const TPZRMatrixData&));
    void LoadHeights(const TPZRMatrixData& matrix);
    /// For a surface held a part at a time: what the whole surface's heights would be, and how to make them.
    void LoadPartSource(const TPZRMatrixData& matrix);
    /// The heights of what `PaintNodes(step, part)` draws, unless they are held.
    void LoadPart(int step, const TRect& part);
    /// Gives the nodes of `nodes` whose column is a multiple of `step` their colours, where they have none, from the
    /// colour-map field's palette or black.
    void ColorNodes(const TRect& nodes, int step = 1);
    void ForgetColors();
    void ApplySettings();

    /// The height range in scene units, and one step of the mesh's heights.
    double SceneHeight() const;
    double HeightStep() const;
    bool IsPixelPerNode() const;
    double TinyRise() const;
    void PlaceCamera(bool perspective) const;
    void BeginShading(bool singleColorMaterial, bool lit);
    void EndShading();
    void EnterMeshSpace() const;
    /// Each draws about `cells` cells' worth more of its part of the frame, and answers true once that part is whole.
    bool DrawSurface(std::int64_t cells);
    bool DrawFacets(std::int64_t cells);
    bool DrawGrid(std::int64_t cells, TSurfaceDrawType type);
    bool DrawNurbs(std::int64_t cells);
    /// Gives up the frame being drawn in parts.
    void DropParts();
    /// Gives the nodes of those rows that the step reaches their colours.
    void ColorRows(int first, int last);
    void DrawAxes();

    TView3DSettings FRenderSettings;
    GQGLC::TMatrixMesh FMesh;
    /// While the surface is held a part at a time: how the field's samples become the whole surface's heights,
    /// which are complemented under a negative scale and centred on 0, and the block that it was worked out for.
    struct TPartSource {
        TSampleConversion Conversion;
        std::int16_t Flip;
        int Middle;
        TSPMMatrixMinInfo Header;
    };
    std::optional<TPartSource> FPartSource;
    /// What the frame being drawn in parts is drawing; none before the first part of each or after its last.
    std::optional<GQGLC::TSurfacePass> FSurfacePass;
    std::optional<GQGLC::TGridPass> FGridPass;
    std::optional<GQGLC::TNurbsPass> FNurbsPass;
    /// The surface and walls of the frame are drawn, and its grid follows.
    bool FSurfaceDrawn = false;
    bool FPainting = false;
    GQGLC::TMaterial FBlockMaterial;
    GQGLC::TText2D FLabelText;
    GQGLC::TText2D FInfoText;

    TSurfaceScale FScale;
    /// Of the loaded matrix, once asked for.
    mutable std::optional<TRoughnessStats> FStats;
    /// The span and the lowest of the mesh's heights, which are centred on 0.
    int FZRange = 0;
    int FZBase = 0;

    IH<IZRDataField> FColorMapField;
    /// Nodes are coloured as they are first drawn, in runs of `ColorRun` along a row. In each run, those whose
    /// column is a multiple of this have theirs; none at 0.
    static constexpr int ColorRun = 256;
    std::vector<std::uint16_t> FColoredEvery;
    /// The `ColorMap` of the last `SetSkin`.
    std::optional<QString> FLastColorMap;
    /// Of `FRangeField`, worked out when first asked for, since a lit 2D view never asks.
    mutable std::optional<TRange> FColorRange;
    IH<IZRDataField> FRangeField;
    QString FColorMapTitle;
};

} // namespace zr::view3d
