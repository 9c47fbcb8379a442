/*
 * Works the 3D view as a user would, through the menu command, the mouse, the dialogs and the
 * property page, and judges it by the panel's picture, the state of the controls and the settings
 * that the page saves. A test opens a window on a matrix, and the helpers then reach the page's
 * controls by object name, so those names in the layout must stay in step with this code. Drawing
 * can go on in the event loop, so it matters whether a check follows at once, after Settle or
 * inside WaitFor.
 */
#include "api/palette.h"
#include "framework/core/class_base.h"
#include "platform/system/safe_file.h"
#include "platform/widgets/opengl_panel.h"
#include "platform/widgets/polar_coordinates.h"
#include "platform/widgets/slider.h"
#include "tests/support/test_bed.h"
#include "view3d/core/settings_file.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontDialog>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace zr::view3d {
namespace {

using namespace zr::test;

struct View3D : testing::Test, TTestBed {
    View3D() : TTestBed({"zrplt", "zrv3d"}) {}

    // The panel is looked up inside the active window, because a second 3D window holds a panel of
    // the same name.
    TOpenGLPanel& Open(IZRDataField* field)
    {
        Host().SetActiveDataField(field);
        Host().SetActiveForm(nullptr);
        Trigger("View/View 3D");
        Host().ViewPropertyFrames()->Show("View3D");
        Settle();
        return Find<TOpenGLPanel>("OpenGL", &ActiveWindow());
    }

    void Press(const QString& button) { Find<QAbstractButton>(button).click(); }
    TPolarValues Direction(const QString& picker) { return Find<TFPolarCoordinates>(picker).GetValues(); }

    // Setting the index from code emits neither `activated` nor `textActivated`, which Qt keeps
    // for the user's choice, so both are emitted by hand: the skin lists listen to one and the
    // material lists to the other. An item that is not found gives index -1, and the assertion
    // then leaves this helper before it emits, though not the calling test.
    void Choose(const QString& name, const QString& item)
    {
        auto& list = Find<QComboBox>(name);
        list.setCurrentIndex(list.findText(item, Qt::MatchStartsWith));
        ASSERT_GE(list.currentIndex(), 0);
        emit list.textActivated(list.currentText());
        emit list.activated(list.currentIndex());
    }

    /// Those of the attached window, by way of the "Save" button.
    TView3DSettings Settings()
    {
        // Without the removal, a save that failed could go unnoticed and an earlier call's file be
        // read. The answer to the file dialog has to be set up before the press that opens it.
        QFile::remove(Path("saved.3dp"));
        ExpectFile(Path("saved.3dp"));
        Press("BBSaveProp");
        TView3DSettings settings;
        EXPECT_TRUE(LoadSettingsFile(Path("saved.3dp"), settings));
        return settings;
    }
};

TEST_F(View3D, TheMouseMovesCameraAndLightAndThePageFollows)
{
    TOpenGLPanel& panel = Open(AddMatrix());
    EXPECT_TRUE(ActiveWindow().windowTitle().endsWith(" - 3D"));
    Drag(panel, {100, 100}, {110, 120});
    Drag(panel, {100, 100}, {100, 110}, Qt::ControlModifier);
    Drag(panel, {100, 100}, {130, 105}, Qt::ShiftModifier);
    // The camera is read from the simple panel and the light from the advanced pages, which are
    // hidden here, so both sets of controls have to follow the mouse.
    const TPolarValues camera = Direction("FsPolarCoordinatesCamera");
    EXPECT_EQ(std::pair(camera.Tilt, camera.Orientation), std::pair(65, 215));
    EXPECT_NEAR(camera.Distance, 2.9 + 1, 1e-5);
    EXPECT_EQ(Direction("FLightPolarCoordinates"), (TPolarValues{40, 255, 2}));

    // Taken after the camera has turned, so the R key must undo the shift made with Alt and leave
    // the camera where the drags put it.
    const QImage centered = panel.Picture();
    Drag(panel, {100, 100}, {110, 100}, Qt::AltModifier);
    EXPECT_NE(panel.Picture(), centered);
    QTest::keyClick(&panel, Qt::Key_R);
    EXPECT_EQ(panel.Picture(), centered);
}

TEST_F(View3D, ThePictureIsKeptUntilSomethingChanges)
{
    // Heights jump between 0 and 4 from point to point, which makes the faceted and the smooth
    // picture differ.
    IZRDataField* field = AddMatrix({.Height = [](int x, int y) { return (x * y) % 5; }});
    TOpenGLPanel& panel = Open(field);
    const QImage faceted = panel.Picture();
    // The menu takes the release of the right button.
    MousePress(panel, {5, 5}, {}, Qt::RightButton);
    WithPopup(panel, {5, 5}, [this](QMenu& menu) { MenuItem("Render", &menu).trigger(); });
    const QImage smooth = panel.Picture();
    EXPECT_NE(smooth, faceted);
    // Equal cache keys mean the very same image, so the repaint drew nothing anew. Comparing
    // pixels would not show that.
    panel.repaint();
    EXPECT_EQ(panel.Picture().cacheKey(), smooth.cacheKey());
    // A press and release without any movement is enough to go back to the faceted frame.
    Drag(panel, {100, 100}, {100, 100});
    EXPECT_EQ(panel.Picture(), faceted);

    // A notice without new values may redraw, but has to end in the same picture.
    field->DataChanged();
    EXPECT_EQ(panel.Picture(), faceted);
    // Raises one point from 256 % 5 = 1 to 50, far above the rest.
    TPZRMatrixData(field)->SetValue(16, 16, 50);
    field->DataChanged();
    const QImage changed = panel.Picture();
    EXPECT_NE(changed, faceted);
    IPalette* palette = FindCompanion<IPalette>(field);
    palette->AddMarker(2, clLime);
    // A new marker reaches the window through this event of the data set, without a call of
    // DataChanged.
    field->GetDataSet()->SendEvent(ZRE_PALETTE_CHANGED, dynamic_cast<IZRClass*>(palette));
    EXPECT_NE(panel.Picture(), changed);

    ExpectFile(Path("view.bmp"));
    WithPopup(panel, {5, 5}, [this](QMenu& menu) { MenuItem("Save to bitmap file", &menu).trigger(); });
    EXPECT_EQ(QImage(Path("view.bmp")), panel.Picture());
}

TEST_F(View3D, ALargeStillFrameComesInPartsAfterAQuickPicture)
{
    IZRDataField* field = AddMatrix(
        {.Nx = 1024, .Ny = 1024, .Height = [](int x, int y) { return std::sin(x / 9.0) * std::cos(y / 13.0); }});
    TOpenGLPanel& panel = Open(field);
    // The heights come after the window's first frame, in turns of the event loop of their own.
    const auto shown = [&] {
        // The corner shows background, so a centre of another colour means that the surface has
        // been drawn.
        const QImage& picture = panel.Picture();
        return picture.pixel(picture.rect().center()) != picture.pixel(0, 0);
    };
    ASSERT_TRUE(WaitFor(shown));
    const QImage quick = panel.Picture();
    // An output finishes the frame at once, and the screen shows it too.
    ExpectFile(Path("view.bmp"));
    WithPopup(panel, {5, 5}, [this](QMenu& menu) { MenuItem("Save to bitmap file", &menu).trigger(); });
    const QImage still(Path("view.bmp"));
    EXPECT_NE(still, quick);
    EXPECT_EQ(panel.Picture(), still);

    // A press drops the frame in parts, and the release brings it back.
    Drag(panel, {100, 100}, {100, 100});
    EXPECT_NE(panel.Picture(), still);
    // Press and release are apart here, unlike in Drag, so that the event loop runs while the
    // button is down.
    MousePress(panel, {100, 100});
    Settle();
    MouseRelease(panel, {100, 100});
    ASSERT_TRUE(WaitFor([&] { return panel.Picture() == still; }));

    // So does a closed window.
    Drag(panel, {100, 100}, {100, 100});
    // The drag has just started the frame anew, so the window closes while parts are still due,
    // and Settle lets the event loop run after it.
    Close(ActiveWindow());
    Settle();
    EXPECT_TRUE(Windows().empty());
}

TEST_F(View3D, RenderOnALargeFieldComesInPartsOverTheFrameShown)
{
    IZRDataField* field = AddMatrix(
        {.Nx = 200, .Ny = 200, .Height = [](int x, int y) { return std::sin(x / 9.0) * std::cos(y / 13.0); }});
    TOpenGLPanel& panel = Open(field);
    const QImage faceted = panel.Picture();
    const auto render = [&] { WithPopup(panel, {5, 5}, [this](QMenu& menu) { MenuItem("Render", &menu).trigger(); }); };
    render();
    // Checked with no wait in between: the faceted frame stays on screen, under a busy cursor,
    // while the smooth one is being made.
    EXPECT_EQ(panel.Picture(), faceted);
    EXPECT_EQ(panel.cursor().shape(), Qt::BusyCursor);
    ASSERT_TRUE(WaitFor([&] { return panel.Picture() != faceted; }));
    // The first picture that differs. The comparison with the saved bitmap further down shows that
    // it was already the complete frame.
    const QImage smooth = panel.Picture();
    EXPECT_NE(panel.cursor().shape(), Qt::BusyCursor);

    // A press gives it up, and the release brings back the faceted frame.
    render();
    Drag(panel, {100, 100}, {100, 100});
    EXPECT_EQ(panel.Picture(), faceted);
    // Gives any part left over from the abandoned frame its chance to run and spoil the picture.
    Settle();
    EXPECT_EQ(panel.Picture(), faceted);
    EXPECT_NE(panel.cursor().shape(), Qt::BusyCursor);

    // An output finishes it at once.
    render();
    ExpectFile(Path("view.bmp"));
    WithPopup(panel, {5, 5}, [this](QMenu& menu) { MenuItem("Save to bitmap file", &menu).trigger(); });
    EXPECT_EQ(QImage(Path("view.bmp")), smooth);
    EXPECT_EQ(panel.Picture(), smooth);
}

TEST_F(View3D, ThePageEditsTheWindowThatWasActiveLast)
{
    IZRDataField* field = AddMatrix({.Step = 1, .Unit = "µm"});
    // A second matrix in the same data set, so that the skin list has something to offer besides
    // the field shown.
    AddMatrix({.Name = "Phase"}, field->GetDataSet());
    auto& page = Find<QWidget>("TF3DProperties");
    EXPECT_FALSE(page.isEnabled());
    Open(field);
    TForm& first = ActiveWindow();
    // 32 µm across and 93 nm high.
    EXPECT_EQ(Find<TGQSlider>("SLsSurfaceScale").Caption(), "Z scale [34.4:1]");

    Choose("CBsSkin", "Phase");
    Choose("CBsMaterial", "Gold");
    Press("CBsSingleColorMaterial");
    Press("BBSimple");
    // Pressed on the simple panel, checked on the advanced page: the two boxes edit one setting.
    EXPECT_TRUE(Find<QAbstractButton>("CBSingleColorMaterial").isChecked());
    Choose("CBDrawSimplificationStill", "4");
    // The search is limited to the advanced camera control, as the other direction controls have
    // fields of their own. The angle wraps, so -10 is saved as 350.
    Enter(Find<QWidget>("EDPhi", &Find<QWidget>("FCameraPolarCoordinates")), "-10");
    ExpectDialog([](QDialog& dialog) {
        QFont font = static_cast<QFontDialog&>(dialog).currentFont();
        font.setItalic(true);
        static_cast<QFontDialog&>(dialog).setCurrentFont(font);
        dialog.accept();
    });
    Press("SBLabelsFont");
    const TView3DSettings edited = Settings();
    EXPECT_STREQ(edited.ColorMap, "Phase");
    EXPECT_EQ(edited.MaterialDiffuse, TColor(230, 180, 60));
    EXPECT_EQ(edited.SurfaceSimplificationStill, 4);
    EXPECT_EQ(edited.CameraTilt, 350);
    EXPECT_TRUE(edited.LabelFontItalic);
    // The dialog changed the slant alone, so the size must come back as it was.
    EXPECT_EQ(edited.LabelFontSize, 11);

    Open(field);
    TForm& second = ActiveWindow();
    // The second window has settings of its own, and activating the first brings its edits back to
    // the page.
    EXPECT_FALSE(Settings().SingleColorMaterial);
    Activate(first);
    EXPECT_TRUE(Settings().SingleColorMaterial);
    Close(second);
    Press("sbtAutoRotateCameraCW");
    // Removing the field closes the window while its camera is turning, so the page has to release
    // the button as well as disable itself.
    field->GetDataSet()->RemoveField(field);
    Settle();
    EXPECT_TRUE(Windows().empty());
    EXPECT_FALSE(page.isEnabled());
    EXPECT_FALSE(Find<QAbstractButton>("sbtAutoRotateCameraCW").isChecked());
}

TEST_F(View3D, LoadedSettingsRotateAndBecomeTheDefault)
{
    Open(AddMatrix());
    ASSERT_TRUE(WriteFileSafely(Path("blue.3dp"), "[Light]\nBackgroundColor=0;0;255\n[View]\nCameraOrientation=0\n"));
    ExpectFile(Path("blue.3dp"));
    Press("BBLoadProp");
    // The left end of the slider, 10 ms for one degree, keeps the wait short.
    Find<TGQSlider>("sldrAutoRotateCameraSpeed").SetPosition(10);
    Press("sbtAutoRotateCameraCCW");
    ASSERT_TRUE(WaitFor([this] { return Direction("FCameraPolarCoordinates").Orientation != 0; }));
    Press("sbtAutoRotateCameraCCW");
    // Counter-clockwise from 0 the angle goes to 359 and falls from there, so a value above 300
    // proves the wrap. It would take 60 steps to reach 300.
    EXPECT_GT(Settings().CameraOrientation, 300);

    Press("BBSetAsDefault");
    // After the restart the blue background can come only from the defaults file, not from the
    // page's memory.
    Restart();
    EXPECT_EQ(Open(AddMatrix()).Picture().pixel(0, 0), clBlue.ToRgb());
}

} // namespace
} // namespace zr::view3d
