#pragma once

#include "framework/view_form.h"
#include "view3d/core/matrix_render.h"

#include <QElapsedTimer>
#include <QMenu>
#include <QTimer>

#include <optional>

namespace zr {
class TGQPaletteBar;
class TOpenGLPanel;
} // namespace zr

namespace zr::view3d {

class TF3DProperties;

/// The window that shows a matrix field as a surface, which the user turns, zooms and shifts with the mouse.
class TFView3D : public TViewForm {
public:
    /// Starts from the page's defaults. Without OpenGL it says so and refuses to open.
    TFView3D(IZRClass* wrapper, TF3DProperties& propertiesPage);

    /// Whoever changes them calls `ApplyViewSettings`.
    TView3DSettings FViewSettings;

    void ApplyViewSettings();
    const TMatrix3DRender& Render() const { return FRender; }

    QImage DrawPictureAt(double ratio) override;
    void FormActivate() override;

protected:
    void HandleEvent(int event, void* a, void* b) override;
    void FormDestroy() override;
    QStringList ReportLines() override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    /// What a drag does.
    enum class TDragMode { Rotate, Light, Zoom, Shift };

    void ConnectPanel();
    void BuildPopupMenu();
    void ShowCaption();
    void DataChanged();
    /// Gives the renderer the field's heights, if they are still to come; true if they were.
    bool LoadPendingHeights();
    void PaletteChanged(IZRClass* palette);

    void OpenGLPaint();
    /// Draws the next part of the still frame, of about `cells` cells, and shows the frame once it is whole.
    void PaintStillPart(std::int64_t cells);
    void StartStillFrame();
    /// Gives up the frame being drawn in parts, if any.
    void StopStillFrame();
    void FinishStillFrame();
    void FinishFrame(QPainter& painter);
    void AdaptMovingStep(qint64 milliseconds);
    void UpdatePaletteBar();
    TColor PaletteBarGetBarColor(double position) const;

    void OpenGLMouseDown(const QMouseEvent* event);
    void OpenGLMouseMove(const QMouseEvent* event);
    void OpenGLMouseUp();
    void Navigate(TDragMode mode, QPoint pixels);
    void EndDrag();
    void SetDragMode(TDragMode mode);
    void ShowDragCursor();
    void ShowAnglesOnPage();
    /// Answers whether the key is one of the window's.
    bool FormKeyUp(int key, bool shift);

    void PopupMenuPopup(QPoint position);
    void MI3DViewPropertiesClick();
    void MIRenderClick();
    void MIEditSkinPaletteClick();
    void MISaveToBitmapFileClick();

    TF3DProperties& FPropertiesPage;
    TMatrix3DRender FRender;
    TOpenGLPanel* const OpenGL;
    /// Never shown: its picture goes into the frame.
    TGQPaletteBar* const PaletteBar;
    QMenu* const PopupMenu;

    /// Where the mouse was last, while the left button is held.
    std::optional<QPoint> FDragPoint;
    std::optional<TDragMode> FDragMode;
    /// Since the last press of a button.
    bool FPopupShown = false;
    /// Since the frame on the screen was begun.
    QElapsedTimer FFrameTime;

    /// The heights of a field of more samples than `CellsAtOnce` reach the renderer in a turn of the event loop of
    /// their own, begun by the window's first frame (of the background alone), and the frame of the heights comes
    /// in a turn after that, so that neither the window's setup, nor the conversion, nor the first picture holds
    /// the window back with another. Whatever needs the heights before then loads them at once.
    bool FHeightsPending = false;

    /// A still frame of more cells than `CellsAtOnce` is drawn in parts, from this timer, with events handled
    /// between them. A picture of at most `PreviewCells` shows until it is whole.
    QTimer FStillTimer;
    bool FStillBegun = false;
    /// Parts that take about `PartMs` each.
    std::int64_t FPartCells = InitialCells;
    /// Outputs take the still frame whole, at once.
    bool FWholeFrames = false;
    /// The frame in parts is the smooth surface of "Render", which the next frame replaces.
    bool FSmoothInParts = false;

    /// The frames of a drag draw at most about this many cells, so that each takes about `MovingMs`; the drag
    /// begins at the step that this gives, and goes coarser where its frames take much longer.
    std::int64_t FMovingCells = InitialCells;
    int FMovingStep = 1;

    static constexpr std::int64_t CellsAtOnce = std::int64_t{1} << 18;
    static constexpr std::int64_t PreviewCells = std::int64_t{1} << 16;
    static constexpr std::int64_t InitialCells = std::int64_t{1} << 16;
    static constexpr std::int64_t LeastCells = std::int64_t{1} << 12;
    static constexpr std::int64_t MostCells = std::int64_t{1} << 24;
    static constexpr qint64 PartMs = 40;
    static constexpr qint64 MovingMs = 30;
};

} // namespace zr::view3d
