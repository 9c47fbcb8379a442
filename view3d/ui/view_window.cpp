/*
 * Shows a data field as an OpenGL picture that the mouse turns, lights, zooms and shifts.
 * OpenGLPaint picks the way to draw: coarsely during a drag, in one go if the work is small or a
 * whole frame is demanded, and otherwise as a coarse preview, after which FStillTimer calls
 * PaintStillPart until the full picture is done. FRender holds the live camera and light;
 * ApplyViewSettings copies FViewSettings into it, and ShowAnglesOnPage copies them back after a
 * drag step. A large matrix is read late, through LoadPendingHeights.
 */
#include "view3d/ui/view_window.h"

#include "framework/form_wrapper.h"
#include "framework/module.h"
#include "platform/data/matrix_data.h"
#include "platform/system/numbers.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/named.h"
#include "platform/widgets/opengl_panel.h"
#include "platform/widgets/palette_bar.h"
#include "view3d/ui/properties_page.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>

#include <cmath>
#include <utility>

namespace zr::view3d {

namespace {

constexpr QSize InitialSize{431, 430};
// The four actions and the separator that BuildPopupMenu adds; the number must change together
// with them.
constexpr int OwnPopupItems = 5;
constexpr int PaletteBarTop = 10;
constexpr float DistancePerPixel = 0.1F;
constexpr char PalettePagePath[] = "Palette";

} // namespace

// Throws TCancelled, after telling the user, if the panel gets no OpenGL context.
TFView3D::TFView3D(IZRClass* wrapper, TF3DProperties& propertiesPage)
    : TViewForm(wrapper), FViewSettings(propertiesPage.DefaultSettings()), FPropertiesPage(propertiesPage),
      OpenGL(Named<TOpenGLPanel>("OpenGL", this)),
      PaletteBar(Named<TGQPaletteBar>("PaletteBar", this, TAxisSide::Left)), PopupMenu(Named<QMenu>("PopupMenu", this))
{
    setObjectName("TFView3D");
    setWindowIcon(ModuleIcon("RC_MODULEICON"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(OpenGL);
    PaletteBar->hide();
    PaletteBar->OnGetBarColor = [this](double position) { return PaletteBarGetBarColor(position); };
    ConnectPanel();
    BuildPopupMenu();
    // At interval 0 the timer fires whenever the event loop has dealt with what was waiting, so
    // input is handled between two parts of a picture.
    FStillTimer.setInterval(0);
    // The first part follows the quick picture before the events that came in meanwhile, so it is a small one.
    connect(&FStillTimer, &QTimer::timeout, this, [this] { PaintStillPart(FStillBegun ? FPartCells : LeastCells); });
    SetClientSize(InitialSize);

    if (!OpenGL->Context().MakeCurrent()) {
        ShowError("The 3D view cannot be opened: OpenGL is not available on this display.");
        throw TCancelled();
    }
    const TPZRMatrixData matrix(CurrentField());
    // A matrix of more than CellsAtOnce cells is left for later, so that the window can open
    // first; the first paint queues the reading. The product is taken in 64 bits, since 50000 by
    // 50000 cells would overflow an int.
    FHeightsPending = matrix && std::int64_t{matrix->GetNx()} * matrix->GetNy() > CellsAtOnce;
    if (!FHeightsPending)
        FRender.SetData(CurrentField(), nullptr);
    ShowCaption();
    ApplyViewSettings();
}

void TFView3D::ConnectPanel()
{
    OpenGL->Context().OnInit = [this] { FRender.InitGL(); };
    OpenGL->Context().OnResize = [this](QSize size) { FRender.Resize(size.width(), size.height()); };
    OpenGL->Context().OnPaint = [this] { OpenGLPaint(); };
    OpenGL->OnDrawOverlay = [this](QPainter& painter) { FinishFrame(painter); };

    OpenGL->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(OpenGL);
    OpenGL->setContextMenuPolicy(Qt::CustomContextMenu);
    SetDragMode(TDragMode::Rotate);
    connect(OpenGL, &TGQImage::MouseDown, this, &TFView3D::OpenGLMouseDown);
    connect(OpenGL, &TGQImage::MouseMove, this, &TFView3D::OpenGLMouseMove);
    connect(OpenGL, &TGQImage::MouseUp, this, &TFView3D::OpenGLMouseUp);
    connect(OpenGL, &TGQImage::DblClick, this, &TFView3D::MI3DViewPropertiesClick);
    connect(OpenGL, &QWidget::customContextMenuRequested, this, &TFView3D::PopupMenuPopup);
}

void TFView3D::BuildPopupMenu()
{
    const auto add = [this](const char* name, const QString& caption, void (TFView3D::*click)()) {
        PopupMenu->addAction(caption, this, click)->setObjectName(name);
    };
    add("MI3DViewProperties", ModuleText(3, "3D View properties"), &TFView3D::MI3DViewPropertiesClick);
    add("MIRender", ModuleText(56, "Render"), &TFView3D::MIRenderClick);
    add("MIEditSkinPalette", ModuleText(4, "Edit skin palette"), &TFView3D::MIEditSkinPaletteClick);
    add("MISaveToBitmapFile", ModuleText(55, "Save to bitmap file"), &TFView3D::MISaveToBitmapFileClick);
    PopupMenu->addSeparator();
}

void TFView3D::ShowCaption()
{
    const QString suffix = ModuleText(2);
    if (const IZRDataField* field = CurrentField())
        setWindowTitle(field->GetDisplayName(TNameScope::Program) + (suffix.isEmpty() ? "" : " - " + suffix));
}

void TFView3D::ApplyViewSettings()
{
    FRender.SetSettings(FViewSettings);
    OpenGL->Redraw();
}

void TFView3D::FormActivate()
{
    FPropertiesPage.SetView(this);
}

void TFView3D::FormDestroy()
{
    // The page may be showing another window by now, which must stay attached.
    if (FPropertiesPage.View() == this)
        FPropertiesPage.SetView(nullptr);
    // The timer has to stop before the data goes, or a part could still be drawn from it. Clearing
    // FHeightsPending makes a LoadPendingHeights that is already queued do nothing.
    StopStillFrame();
    FHeightsPending = false;
    PopupMenu->close();
    FRender.SetData(nullptr, nullptr);
}

void TFView3D::HandleEvent(int event, void* a, void*)
{
    if (event == ZRE_DATA_CHANGED)
        DataChanged();
    else if (event == ZRE_PALETTE_CHANGED)
        PaletteChanged(static_cast<IZRClass*>(a));
}

void TFView3D::DataChanged()
{
    // The data is read in full below, so a queued LoadPendingHeights must not read it again.
    FHeightsPending = false;
    FRender.SetData(CurrentField(), nullptr);
    FRender.SetSkin(nullptr);
    ShowCaption();
    OpenGL->Redraw();
    if (FPropertiesPage.View() == this)
        FPropertiesPage.UpdateControls();
}

bool TFView3D::LoadPendingHeights()
{
    // The flag is cleared before the reading starts, so of several queued or direct calls only the
    // first one loads. The result tells the caller whether it did.
    if (!std::exchange(FHeightsPending, false))
        return false;
    FRender.SetData(CurrentField(), nullptr);
    FRender.SetSkin(nullptr);
    // The frame, too, waits for the events that came in meanwhile.
    QTimer::singleShot(0, OpenGL, &TOpenGLPanel::Redraw);
    if (FPropertiesPage.View() == this)
        FPropertiesPage.UpdateControls();
    return true;
}

void TFView3D::PaletteChanged(IZRClass* palette)
{
    if (dynamic_cast<IPalette*>(palette) && FRender.SetSkin(palette->GetDataField()))
        OpenGL->Redraw();
}

QImage TFView3D::DrawPictureAt(double ratio)
{
    // Makes OpenGLPaint draw even a large picture in one go instead of a preview. The old value
    // returns on leaving, also after an exception.
    const QScopedValueRollback whole(FWholeFrames, true);
    if (LoadPendingHeights())
        OpenGL->Redraw();
    // A picture that is already being drawn in parts is completed first, so that the preview is
    // not what gets copied.
    FinishStillFrame();
    // The screen's own picture serves up to the screen's pixel ratio. On a screen of ratio 1, a
    // request for 2 needs a drawing of its own.
    return ratio <= devicePixelRatioF() ? OpenGL->Picture() : OpenGL->PictureAt(ratio);
}

QStringList TFView3D::ReportLines()
{
    LoadPendingHeights();
    QStringList lines = TViewForm::ReportLines();
    if (const IZRDataField* skin = FRender.ColorMapField())
        lines.append("Skin: " + skin->GetDisplayName());
    return lines + FRender.InfoLines();
}

void TFView3D::OpenGLPaint()
{
    // This frame takes the place of one that is being drawn in parts.
    StopStillFrame();
    // Queued rather than called, so this frame comes out first, still without the heights.
    if (FHeightsPending)
        QTimer::singleShot(0, this, &TFView3D::LoadPendingHeights);
    FFrameTime.start();
    FRender.FPixelRatio = OpenGL->RenderRatio();
    if (FRender.FMoving) {
        FRender.FLeastStep = FMovingStep;
        FRender.Paint();
        return;
    }
    FRender.FLeastStep = 1;
    const bool quick = FRender.WorkAt(FRender.SettingsStep()) <= CellsAtOnce;
    if (quick || FWholeFrames) {
        // Filled only for slow work, but declared out here so that the wait cursor lasts until
        // Paint has returned.
        std::optional<TWaitCursor> wait;
        if (!quick)
            wait.emplace();
        FRender.Paint();
        return;
    }
    FRender.FLeastStep = FRender.StepWithin(PreviewCells);
    FRender.Paint();
    // The preview's coarse step must not carry over to the parts, which draw at the detail of the
    // settings.
    FRender.FLeastStep = 1;
    StartStillFrame();
}

void TFView3D::StartStillFrame()
{
    // Marks the next part as the first, which the timer draws with LeastCells.
    FStillBegun = false;
    FStillTimer.start();
}

void TFView3D::StopStillFrame()
{
    FStillTimer.stop();
    // Set only by MIRenderClick. Undoing the smooth mode and the busy cursor here covers both a
    // finished picture and one that was interrupted.
    if (std::exchange(FSmoothInParts, false)) {
        FRender.FRenderNurbs = false;
        ShowDragCursor();
    }
}

void TFView3D::PaintStillPart(std::int64_t cells)
{
    const auto current = OpenGL->Context().MakeCurrent();
    // The first part finds nothing being painted and goes on to begin it. If a later part finds
    // the same, the painting was ended elsewhere and the rest is dropped.
    if (!current || FRender.FMoving || (std::exchange(FStillBegun, true) && !FRender.IsPainting())) {
        StopStillFrame();
        return;
    }
    if (!FRender.IsPainting())
        FRender.BeginPaint();
    QElapsedTimer part;
    part.start();
    const bool whole = FRender.PaintPart(cells);
    // Parts of another size, such as those of FinishStillFrame, do not steer the budget.
    if (cells == FPartCells) {
        // Toward parts of `PartMs`. A part's time varies with the machine's load, so parts grow slowly and shrink
        // fast, and a part that happened to be quick does not make the next one much too long.
        const double ratio = PartMs * 1e6 / static_cast<double>(std::max<qint64>(part.nsecsElapsed(), 1));
        // A part that took twice PartMs halves the budget; one that took a tenth gives a ratio of
        // 10, which is cut to 1.25.
        FPartCells =
            std::clamp(static_cast<std::int64_t>(static_cast<double>(FPartCells) * std::clamp(ratio, 0.5, 1.25)),
                       LeastCells, MostCells);
    }
    if (whole) {
        OpenGL->TakeFrame();
        StopStillFrame();
    }
}

void TFView3D::FinishStillFrame()
{
    if (!FStillTimer.isActive())
        return;
    const TWaitCursor wait;
    // The running timer is the sign that a picture is unfinished. PaintStillPart stops it when the
    // picture is whole and also when it gives up, so the loop ends in both cases.
    while (FStillTimer.isActive())
        PaintStillPart(MostCells);
}

void TFView3D::FinishFrame(QPainter& painter)
{
    if (FViewSettings.DrawInfo && !FViewSettings.SingleColorMaterial) {
        UpdatePaletteBar();
        // The bar is a hidden widget whose image is painted along the right edge, at the painter's
        // pixel ratio so that it stays sharp in an enlarged picture.
        painter.drawImage(OpenGL->width() - PaletteBar->width(), PaletteBarTop,
                          PaletteBar->SaveToBitmap(painter.device()->devicePixelRatioF()));
    }
    const qint64 milliseconds = FFrameTime.elapsed();
    if (FRender.FMoving)
        AdaptMovingStep(milliseconds);
    // The status bar repaints itself at once, which it must not do inside the panel's paint event.
    QTimer::singleShot(0, this, [this, milliseconds] {
        // The window may have been closed between the frame and this queued call.
        if (!IsDestroyed())
            ModuleHost->ShowStatusText(QString("frt: %1 ms").arg(milliseconds));
    });
}

void TFView3D::AdaptMovingStep(qint64 milliseconds)
{
    // The step that was really used is the coarser of the two, so the cells are counted at that
    // one.
    const std::int64_t drawn = FRender.CellsAt(std::max(FRender.SettingsStep(), FMovingStep));
    // If 200,000 cells took twice MovingMs, the ratio is 0.5 and the new budget 100,000, subject
    // to the limits. A frame of 0 ms counts as 1, which avoids a division by zero.
    const double ratio = static_cast<double>(MovingMs) / static_cast<double>(std::max<qint64>(milliseconds, 1));
    // The budget grows only where it held the drag back, and only for the next drag; a frame much too slow
    // makes this drag coarser at once.
    if (ratio < 1 || FMovingStep > FRender.SettingsStep())
        FMovingCells = std::clamp(static_cast<std::int64_t>(static_cast<double>(drawn) * ratio), LeastCells, MostCells);
    if (ratio < 0.5)
        FMovingStep = FRender.StepWithin(FMovingCells);
}

void TFView3D::UpdatePaletteBar()
{
    PaletteBar->SetColor(FViewSettings.BackgroundColor);
    PaletteBar->Axis().SetRange(FRender.ColorRange().Min, FRender.ColorRange().Max);
    PaletteBar->Axis().SetTitle(FRender.ColorMapTitle());
    PaletteBar->resize(PaletteBar->sizeHint().width(), OpenGL->height() / 3);
    PaletteBar->Redraw();
}

TColor TFView3D::PaletteBarGetBarColor(double position) const
{
    // The position runs from 0 to 1 along the colour range: 0.25 in a range from 10 to 30 asks the
    // palette for 15. Without a palette the bar is grey, with level 127 at the middle.
    if (const IPalette* palette = FRender.Palette())
        return palette->GetColor(std::lerp(FRender.ColorRange().Min, FRender.ColorRange().Max, position));
    const int level = TruncToIndex(255 * position, 0, 255);
    return {level, level, level};
}

void TFView3D::OpenGLMouseDown(const QMouseEvent* event)
{
    // Comes first because the step chosen at the end depends on the data.
    LoadPendingHeights();
    // Other buttons leave FDragPoint empty, and OpenGLMouseMove then ignores the movement.
    if (event->button() == Qt::LeftButton)
        FDragPoint = event->pos();
    FPopupShown = false;
    StopStillFrame();
    FRender.FMoving = true;
    // Fixed for the whole drag unless AdaptMovingStep finds a frame much too slow.
    FMovingStep = FRender.StepWithin(FMovingCells);
}

void TFView3D::OpenGLMouseMove(const QMouseEvent* event)
{
    if (!FDragPoint)
        return;
    // A dialog or the window manager took the release.
    if (!event->buttons().testFlag(Qt::LeftButton)) {
        OpenGLMouseUp();
        return;
    }
    const Qt::KeyboardModifiers keys = event->modifiers();
    // Read again on each move, so a key pressed in the middle of a drag changes what it does.
    // Shift wins over Ctrl, and Ctrl over Alt.
    const TDragMode mode = keys.testFlag(Qt::ShiftModifier)     ? TDragMode::Light
                           : keys.testFlag(Qt::ControlModifier) ? TDragMode::Zoom
                           : keys.testFlag(Qt::AltModifier)     ? TDragMode::Shift
                                                                : TDragMode::Rotate;
    SetDragMode(mode);
    // The distance is counted from the previous move, not from the start of the drag: from (100,
    // 50) to (104, 47) gives 4 to the right and 3 up.
    Navigate(mode, event->pos() - *std::exchange(FDragPoint, event->pos()));
    OpenGL->Redraw();
    ShowAnglesOnPage();
}

void TFView3D::Navigate(TDragMode mode, QPoint pixels)
{
    const auto right = static_cast<float>(pixels.x());
    const auto down = static_cast<float>(pixels.y());
    switch (mode) {
    case TDragMode::Rotate:
        // The sign flips when the camera is not upright, so that the same movement of the mouse
        // keeps turning the picture the same way on the screen.
        FRender.FCamera.AddOrientation(FRender.FCamera.IsUpright() ? -right : right);
        FRender.FCamera.AddTilt(down);
        break;
    case TDragMode::Light:
        FRender.FLight.AddOrientation(right);
        FRender.FLight.AddTilt(-down);
        break;
    case TDragMode::Zoom:
        // 50 pixels down add 5 to the distance; moving up takes it off again.
        FRender.FCamera.AddDistance(down * DistancePerPixel);
        break;
    case TDragMode::Shift:
        FRender.FPanX += pixels.x();
        FRender.FPanY += pixels.y();
        break;
    }
}

void TFView3D::OpenGLMouseUp()
{
    EndDrag();
    // Once the menu has opened, PopupMenuPopup has already ended the drag and nothing is left to
    // redraw here.
    if (!FPopupShown)
        OpenGL->Redraw();
}

void TFView3D::EndDrag()
{
    // True only if the left button was dragging; the rest of the method also serves the other
    // buttons, whose press set FMoving too.
    if (std::exchange(FDragPoint, std::nullopt))
        OpenGL->Redraw();
    FRender.FMoving = false;
    SetDragMode(TDragMode::Rotate);
}

void TFView3D::SetDragMode(TDragMode mode)
{
    if (std::exchange(FDragMode, mode) != mode)
        ShowDragCursor();
    FRender.FLightDrag = mode == TDragMode::Light;
}

void TFView3D::ShowDragCursor()
{
    // Indexed by the value of TDragMode, so the names must stand in the order of the enumeration.
    constexpr const char* cursors[] = {"RC_ROTATE", "RC_LIGHTPOSITION", "RC_ZOOM", "RC_MOVEMENT"};
    OpenGL->setCursor(ModuleCursor(cursors[static_cast<int>(FDragMode.value_or(TDragMode::Rotate))], {12, 12}));
}

void TFView3D::ShowAnglesOnPage()
{
    // Without this copy the next ApplyViewSettings would throw the camera back to where it was
    // before the drag.
    FViewSettings = FRender.GetSettings();
    FPropertiesPage.UpdateDirections();
}

void TFView3D::keyReleaseEvent(QKeyEvent* event)
{
    // Combinations with Ctrl or Alt are left to the base class; otherwise Ctrl+C would also change
    // the spot light's cutoff.
    const bool isShortcut = event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier);
    if (isShortcut || !FormKeyUp(event->key(), event->modifiers().testFlag(Qt::ShiftModifier)))
        TViewForm::keyReleaseEvent(event);
}

bool TFView3D::FormKeyUp(int key, bool shift)
{
    GQGLC::TLight& light = FRender.FLight;
    // Shift turns each step of the light's values around.
    const float step = shift ? -1 : 1;
    switch (key) {
    case Qt::Key_A:
        light.Attenuation += step;
        break;
    case Qt::Key_C:
        light.SpotCutoff += step;
        break;
    case Qt::Key_E:
        light.SpotExponent += step;
        break;
    case Qt::Key_R:
        FRender.FPanX = FRender.FPanY = 0;
        break;
    case Qt::Key_T:
        light.Positional = !light.Positional;
        break;
    case Qt::Key_Z:
        CopyToClipboard();
        // Copying leaves the picture as it is, so this key skips the redraw.
        return true;
    default:
        return false;
    }
    OpenGL->Redraw();
    return true;
}

void TFView3D::PopupMenuPopup(QPoint position)
{
    // The menu may take the release of the button that opened it.
    EndDrag();
    FPopupShown = true;
    ExtendPopup(*PopupMenu, OwnPopupItems);
    PopupMenu->popup(OpenGL->mapToGlobal(position));
}

void TFView3D::MI3DViewPropertiesClick()
{
    ModuleHost->ViewPropertyFrames()->Show(TF3DProperties::Path);
}

void TFView3D::MIRenderClick()
{
    // Must precede the next line, because stopping an unfinished smooth picture sets FRenderNurbs
    // to false.
    StopStillFrame();
    FRender.FRenderNurbs = true;
    if (FRender.WorkAt(FRender.SettingsStep()) <= CellsAtOnce) {
        const TWaitCursor wait;
        OpenGL->Redraw();
        OpenGL->Picture();
        // The smooth mode holds for this one picture; later frames are drawn in the ordinary way.
        FRender.FRenderNurbs = false;
        return;
    }
    // The picture on the screen stays, under a busy cursor, until the smooth one is whole.
    FSmoothInParts = true;
    OpenGL->setCursor(Qt::BusyCursor);
    FFrameTime.start();
    StartStillFrame();
}

void TFView3D::MIEditSkinPaletteClick()
{
    IZRDataField* skin = FRender.ColorMapField();
    if (!skin)
        return;
    // The page gets the skin before it is shown. If it is not found, Show is still called.
    if (IZRFrame* page = ModuleHost->ViewPropertyFrames()->Find(PalettePagePath))
        page->SendEvent(ZRE_ATTACH, skin);
    ModuleHost->ViewPropertyFrames()->Show(PalettePagePath);
}

void TFView3D::MISaveToBitmapFileClick()
{
    // Taken before the dialog opens, so the file holds the view as it was at the click, whatever
    // changes while the user picks a name.
    const QImage picture = DrawPicture();
    const QString title = ModuleText(55, "Save to bitmap file");
    if (const auto choice = AskSaveFile({.Title = title, .Filter = "Bitmap file (*.bmp)|*.bmp"}))
        ModuleHost->SaveImage(choice->Path, picture, TImageFormat::Bmp);
}

} // namespace zr::view3d
