#include "api/palette.h"
#include "api/view3d.h"
#include "framework/core/class_base.h"
#include "platform/widgets/edit.h"
#include "view2d/tests/view_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPlainTextEdit>

#include <cmath>

namespace zr::view2d {
namespace {

using testing::HasSubstr;

class Window : public TViewFixture {};

TEST_F(Window, ServiceAndMenusOpenViewsOfMatricesOnly)
{
    IZRDataField* phase = Open({.Name = "Phase"});
    TForm& first = ActiveWindow();
    AddMatrix({.Name = "A & B"}, phase->GetDataSet());
    // The menu path leaves the ampersand out, so the name is looked up with two spaces. The next
    // line checks that the field itself has its full name.
    WithPopup(first, {50, 50}, [this](QMenu& menu) { MenuItem("Show layers .../A  B", &menu).trigger(); });
    EXPECT_EQ(Host().ActiveDataField()->GetName(), "A & B");
    // A field that is already shown has its window brought forward, whereas the View2D menu opens
    // another one, the third.
    EXPECT_TRUE(Views().ShowView(phase));
    EXPECT_EQ(&ActiveWindow(), &first);
    Trigger("View/View2D/Phase");
    EXPECT_EQ(Windows().size(), 3U);

    // A table is not a matrix, so no view is made for it.
    EXPECT_FALSE(Views().ShowView(AddTable("Curve", {{"Z", "nm", {1}}})));
    EXPECT_FALSE(Find<QToolButton>("View2DBtn").isEnabled());

    ASSERT_TRUE(Host().SaveDataSet(phase->GetDataSet(), Path("scan.vrx")));
    // The captions follow the data set to its new name.
    for (const TForm* window : Windows())
        EXPECT_THAT(window->windowTitle().toStdString(), testing::StartsWith("scan.vrx: "));
    // From here on the field and the windows of the first run are gone, and only the file carries
    // the view over.
    Restart();
    Host().OpenFile(Path("scan.vrx"));
    ASSERT_EQ(Windows().size(), 1U);
    EXPECT_THAT(ActiveWindow().windowTitle().toStdString(), HasSubstr("Phase <Phase>"));
}

TEST_F(Window, ZoomAndCornerDragsSizeTheSamples)
{
    IZRDataField* field = Open();
    auto& box = Find<QComboBox>("ZoomV2DBtn");
    EXPECT_EQ(Image().DataRect().size(), QSize(300, 200));
    EXPECT_EQ(box.currentText(), "100%");

    Trigger("View/Zoom/75%");
    EXPECT_EQ(Image().DataRect().size(), QSize(225, 150));
    // The number is taken from the start of the text, and a text without one leaves the zoom
    // alone: 300 * 1.6 = 480.
    test::Enter(*box.lineEdit(), "160%x");
    test::Enter(*box.lineEdit(), "x");
    EXPECT_EQ(Image().DataRect().size(), QSize(480, 320));
    EXPECT_EQ(box.currentText(), "160%");

    TWMSizing sizing;
    sizing.Edges = Qt::RightEdge | Qt::BottomEdge;
    // Only the width is pulled. 30 more pixels on 480 make 1.7 pixels a sample, so the height has
    // to grow from 320 to 340. The form answers by changing ClientSize in the message.
    sizing.ClientSize = ActiveWindow().size() + QSize(30, 0);
    ActiveWindow().Dispatch(sizing);
    EXPECT_EQ(sizing.ClientSize, ActiveWindow().size() + QSize(30, 20));

    TSPMMatrixMinInfo info = TPZRMatrixData(field)->GetSPMMatrixMinInfo();
    // A matrix of another size is shown at one pixel a sample again, not at the zoom set before.
    info.Nx = 320;
    TPZRMatrixData(field)->SetSPMMatrixMinInfo(info);
    field->DataChanged();
    test::Settle();
    EXPECT_EQ(Image().DataRect().size(), QSize(320, 200));
    EXPECT_THAT(Report(), HasSubstr("Matrix size: 320 x 200"));
}

TEST_F(Window, TheFiguresOfALargeImageFollowTheOpening)
{
    IZRDataField* field = AddMatrix({1024, 1024});
    Views().ShowView(field);
    // The report does not wait for the image figures of so many samples, and shows dashes until
    // they are worked out.
    EXPECT_THAT(Report(), HasSubstr("Full area: -\n"));
    // The wait goes by the text of the memo, so it also proves that the report is refreshed
    // without any action of the user.
    ASSERT_TRUE(test::WaitFor([&] { return Report().find("Full area: -") == std::string::npos; }));
    EXPECT_THAT(Report(), HasSubstr("Rku: 2.184"));

    // Worked out once for each change of data.
    field->DataChanged();
    test::Settle();
    EXPECT_THAT(Report(), HasSubstr("Full area: -\n"));
    ASSERT_TRUE(test::WaitFor([&] { return Report().find("Full area: -") == std::string::npos; }));
}

TEST_F(Window, SmallAndOddMatricesOpenReadably)
{
    for (const test::TMatrixFixture& matrix :
         {test::TMatrixFixture{1, 1}, {1, 500}, {10, 10}, {4, 4, [](int, int) { return std::nan(""); }}}) {
        Open(matrix);
        // The title sets the least width, however few samples there are.
        EXPECT_GE(Image().width(), Image().fontMetrics().horizontalAdvance(Image().Title()));
        Press("SelectIsolineBtn");
        // In the last matrix the clicked sample is NaN, so there is no height to take as a level.
        ClickAt({0, 0});
        // Makes the window paint itself, so that drawing such matrices is tested too.
        ActiveWindow().grab();
    }
}

TEST_F(Window, MagnifiedReadoutNamesTheSampleUnderTheCursor)
{
    Open({.Nx = 10, .Ny = 10, .Step = 500});
    // The middle of sample (3, 0). Counted from the bottom its row is 9, and with steps of 500 nm
    // that is 1.5 µm by 4.5 µm.
    test::MouseMove(Image(), At({3.5, 0.5}));
    EXPECT_EQ(Find<QLabel>("LBMatrixCurPos").text(), "3 x 9");
    EXPECT_EQ(Find<QLabel>("LBFieldCurPos").text(), "1.500 µm x 4.500 µm");
    EXPECT_EQ(Find<QLabel>("LBDataValue").text(), "3.000nm");

    // Only the counting of rows turns round. The sample under the mouse and its height stay the
    // same.
    Press("chkLeftTopAxis");
    test::MouseMove(Image(), At({3.5, 0.5}));
    EXPECT_EQ(Find<QLabel>("LBMatrixCurPos").text(), "3 x 0");
    EXPECT_EQ(Find<QLabel>("LBDataValue").text(), "3.000nm");

    // Once the view is gone, nothing speaks of its field.
    EXPECT_FALSE(Find<QPlainTextEdit>("Memo").toPlainText().isEmpty());
    Close(ActiveWindow());
    EXPECT_EQ(Find<QPlainTextEdit>("Memo").toPlainText(), "");
    EXPECT_EQ(Find<QLabel>("LBDataValue").text(), "No");
}

TEST_F(Window, ReadoutSpeaksOfTheViewThatBecomesCurrent)
{
    Open({.Nx = 10, .Ny = 10, .Step = 500});
    TForm& first = ActiveWindow();
    // The pointer rests on the first view's top left sample.
    test::Settle();
    // The pointer itself is moved as well as the event sent, because the view looks up its
    // position later, when it becomes current.
    QCursor::setPos(Image().mapToGlobal(At({0.5, 0.5})));
    test::MouseMove(Image(), At({0.5, 0.5}));
    ASSERT_EQ(Find<QLabel>("LBMatrixCurPos").text(), "0 x 9");

    // A view that opens away from the pointer has nothing under it.
    Open({.Nx = 64, .Ny = 48});
    TForm& second = ActiveWindow();
    // Puts the second window to the right of the first, clear of the pointer.
    second.parentWidget()->move(first.parentWidget()->geometry().topRight() + QPoint(10, 0));
    test::Settle();
    Activate(first);
    Activate(second);
    for (const char* name : {"LBMatrixCurPos", "LBFieldCurPos", "LBDataValue"})
        EXPECT_EQ(Find<QLabel>(name).text(), "No") << name;

    // The first view, current again, reads the sample under the pointer, which has not moved.
    Activate(first);
    // No mouse event has come since, so the position can only be that of the pointer.
    EXPECT_EQ(Find<QLabel>("LBMatrixCurPos").text(), "0 x 9");
    EXPECT_EQ(Find<QLabel>("LBDataValue").text(), "0.000nm");
}

TEST_F(Window, AxesTickTheFirstAndTheLastSampleAtTheirCentres)
{
    Open({.Nx = 40, .Ny = 30, .Step = 500});
    Trigger("View/Zoom/800%");
    ASSERT_EQ(Image().DataRect().size(), QSize(320, 240));
    // Pixel p covers p to p + 1: the centre of 8 pixels from a lies in pixel a + 3.5.
    const auto centre = [&](int sample, bool vertical) {
        // At 800% a cell is 8 pixels wide and high, so its centre is half of the 7 pixels from its
        // first to its last.
        const QRect cell = Image().CellsToPixels({sample, sample, sample, sample});
        return (vertical ? cell.top() : cell.left()) + 3.5;
    };
    // The box is pressed once, in the second round, and stays on to the end.
    for (const bool fromTop : {false, true}) {
        if (fromTop)
            Press("chkLeftTopAxis");
        const QRect plot = Image().DataRect();
        const TGQAxis& x = fromTop ? Image().TopAxis() : Image().BottomAxis();
        const TGQAxis& y = Image().LeftAxis();
        EXPECT_DOUBLE_EQ(x.ValueToPixel(x.Minimum(), plot), centre(0, false));
        EXPECT_DOUBLE_EQ(x.ValueToPixel(x.Maximum(), plot), centre(39, false));
        // The first row of the matrix is the last of the Y axis, unless that counts from the top.
        EXPECT_DOUBLE_EQ(y.ValueToPixel(fromTop ? y.Minimum() : y.Maximum(), plot), centre(0, true));
        EXPECT_DOUBLE_EQ(y.ValueToPixel(fromTop ? y.Maximum() : y.Minimum(), plot), centre(29, true));
        // From the first to the last of 40 centres there are 39 steps of 500 nm, which is 19.5 µm
        // and not 20.
        EXPECT_DOUBLE_EQ(x.Maximum() - x.Minimum(), 19.5);
    }
}

TEST_F(Window, ReadoutsShowWholeInTheDockAtItsFirstWidth)
{
    // The dock starts as narrow as it can; the readouts of the far corner must widen it, not be cut by it.
    const test::TMatrixFixture matrices[] = {{.Nx = 256, .Ny = 200}, {.Nx = 300, .Ny = 300, .Step = 3.3F}};
    for (const test::TMatrixFixture& matrix : matrices) {
        Open(matrix);
        // The top right sample has the largest column and, counted from the bottom, the largest
        // row, so its texts are long.
        test::MouseMove(Image(), At({matrix.Nx - 1.0, 0}));
        test::Settle();
        const QWidget& dock = Find<QWidget>("DockAdditionalData");
        for (const char* name : {"LBMatrixCurPos", "LBFieldCurPos", "LBDataValue"}) {
            const QLabel& label = Find<QLabel>(name);
            const QRect shown(label.mapTo(&dock, QPoint(0, 0)), label.size());
            // Two things are checked: that the label is wide enough for its text, and that the
            // dock does not cut the label off.
            EXPECT_GE(label.width(), label.fontMetrics().horizontalAdvance(label.text())) << name << label.text();
            EXPECT_TRUE(dock.rect().contains(shown)) << name << label.text();
        }
        Close(ActiveWindow());
    }
}

TEST_F(Window, PictureStaysUnderTheMouseWhilePointsArePlaced)
{
    // Inside, X and Y read up to "960.000 nm" and Z "-999.000nm", more digits than at any corner.
    Open({.Nx = 64,
          .Ny = 64,
          .Height = [](int x, int y) { return 500.0 - (x - 32) * (x - 32) - (y - 32) * (y - 32); },
          .Step = 40});
    test::Enter(*Find<QComboBox>("ZoomV2DBtn").lineEdit(), "1000%");
    Press("SelectPointBtn");
    test::Settle();
    ASSERT_EQ(Image().DataRect().size(), QSize(640, 640));

    // A user's hand stays where it is on the screen, whatever moves beneath it.
    const TSelPoints samples{{24, 50}, {23, 50}, {22, 50}};
    // All positions are taken before the first click. Were each worked out just before its click,
    // a shift of the picture would go unnoticed.
    std::vector<QPoint> onScreen;
    for (const TDPoint sample : samples)
        onScreen.push_back(Image().mapToGlobal(At(sample)));
    const QRect placed(ActiveWindow().mapToGlobal(QPoint(0, 0)), ActiveWindow().size());
    const QString before = Find<QLabel>("LBFieldCurPos").text();
    for (const QPoint point : onScreen) {
        // If the picture has moved, the same spot on the screen lies over another sample, and the
        // nodes at the end differ.
        test::Click(Image(), Image().mapFromGlobal(point));
        test::Settle();
    }
    // Makes sure that the readouts did change, for otherwise nothing could have pushed the window.
    EXPECT_NE(Find<QLabel>("LBFieldCurPos").text(), before);
    EXPECT_EQ(QRect(ActiveWindow().mapToGlobal(QPoint(0, 0)), ActiveWindow().size()), placed);
    EXPECT_EQ(Nodes(), samples);
}

TEST_F(Window, FollowsThePaletteAndExportsItself)
{
    IZRDataField* field = Open();
    // On a scaled screen a sample covers several pixels, and smoothing would blend it with its neighbours.
    Image().SetBilinearInterpolation(false);
    auto* palette = FindCompanion<IPalette>(field);
    palette->AddMarker(300, clRed);
    // The palette is changed behind the view's back, and this event tells the view to colour
    // itself anew.
    field->GetDataSet()->SendEvent(ZRE_PALETTE_EDITING, dynamic_cast<IZRClass*>(palette));
    EXPECT_EQ(ColorAt({100, 100}), clRed);

    // The answer to the file dialog has to be ready before the command opens it.
    ExpectFile(Path("view.bmp"));
    Trigger("File/Save view...");
    const QImage saved(Path("view.bmp"));
    EXPECT_EQ(saved.size(), ActiveWindow().size());
    // The position is one in the image widget, used here in the picture of the window, so the
    // image has to begin at the window's corner.
    EXPECT_EQ(saved.pixel(At({100, 100})), clRed.ToRgb());

    TWMSaveToFile impossible;
    // The folder does not exist, so writing fails, and the user gets a message with the file name.
    impossible.FileName = Path("missing/view.txt");
    impossible.FilterIndex = 2;
    ExpectMessage(impossible.FileName);
    ActiveWindow().Dispatch(impossible);
}

TEST_F(Window, DefaultsHoldForLaterWindowsAndRuns)
{
    Open();
    // This changes the first window alone, so the next one still opens without the mark.
    Press("chkLeftTopAxis");
    Open();
    EXPECT_FALSE(Find<QCheckBox>("chkLeftTopAxis").isChecked());
    // The defaults are taken from the current view, so the first window has to be current before
    // the button is pressed.
    Activate(*Windows().front());
    Press("btnSetAsDefault");
    Open();
    EXPECT_TRUE(Image().TopAxis().IsVisible());
    // The second check shows that the defaults were stored and not just held in memory.
    Restart();
    Open();
    EXPECT_TRUE(Image().TopAxis().IsVisible());
}

/// Paints everything green, and insists on a current context.
struct TGreenRenderer final : TPlainClass, IMatrix3DRender {
    TGreenRenderer(IZRFactoryClass*, int& paints) : Paints(paints) { InitGL(); }
    // The context has to be current at destruction too, since a renderer frees its OpenGL objects
    // there.
    ~TGreenRenderer() override { InitGL(); }

    void InitGL() override { EXPECT_TRUE(QOpenGLContext::currentContext()); }
    bool SetData(IZRDataField*, const TView3DSettings*) override { return true; }
    bool SetPartData(IZRDataField*, const TView3DSettings*) override { return true; }
    bool SetSkin(IZRDataField*) override { return true; }
    void SetSettings(const TView3DSettings&) override {}
    TView3DSettings GetSettings() override { return {}; }
    void Resize(int, int) override {}
    void Paint() override { ADD_FAILURE() << "the 2D view paints nodes"; }
    void PaintNodes(int, const TRect&) override
    {
        // Counts the calls through a reference, so the counter has to outlive the renderer.
        ++Paints;
        QOpenGLContext::currentContext()->functions()->glClearColor(0, 1, 0, 1);
        QOpenGLContext::currentContext()->functions()->glClear(GL_COLOR_BUFFER_BIT);
    }

    int& Paints;
};

TEST_F(Window, LitViewRendersOnceForEachChange)
{
    int paints = 0;
    TZRFactoryClass<TGreenRenderer> renderers(IMatrix3DRender::FactoryName, paints);
    // Registered before the view opens, so that the view finds this renderer when it needs one.
    Host().Factories()->Register(&renderers);
    Find<QWidget>("GBLight").setEnabled(true);

    // Within one tile of the picture.
    IZRDataField* field = Open({200, 200});
    // A selection is drawn over the rendered picture and must not cause another rendering.
    Select(TSelectionType::Line, {{1, 1}, {9, 9}});
    EXPECT_EQ(ColorAt({100, 100}), clLime);
    EXPECT_EQ(paints, 1);
    field->DataChanged();
    // Reading a pixel makes the view draw. Doing so after each change keeps the two changes from
    // being served by one rendering.
    ColorAt({});
    Find<TGQEdit>("EDPhi", &Find<QWidget>("GBLight")).SetValue(30);
    ColorAt({});
    EXPECT_EQ(paints, 3);

    // With the light off the picture comes from the palette again.
    Press("CBLightEnabled");
    EXPECT_NE(ColorAt({100, 100}), clLime);
    // The window has to go first, as its renderer uses the factory and the counter, which are
    // local to this test.
    Close(ActiveWindow());
}

} // namespace
} // namespace zr::view2d
