#pragma once

#include "framework/view_form.h"
#include "view3d/core/matrix_render.h"

#include <QElapsedTimer>
#include <QMenu>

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
    void PaletteChanged(IZRClass* palette);

    void OpenGLPaint();
    void FinishFrame(QPainter& painter);
    void UpdatePaletteBar();
    TColor PaletteBarGetBarColor(double position) const;

    void OpenGLMouseDown(const QMouseEvent* event);
    void OpenGLMouseMove(const QMouseEvent* event);
    void OpenGLMouseUp();
    void Navigate(TDragMode mode, QPoint pixels);
    void EndDrag();
    void SetDragMode(TDragMode mode);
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
    QElapsedTimer FFrameTime;
    /// How long the last frame of a drag took; nothing before the first.
    std::optional<qint64> FMovingFrameMs;
    /// A frame that takes no longer leaves the event loop free often enough.
    static constexpr qint64 QuickFrameMs = 100;
};

} // namespace zr::view3d
