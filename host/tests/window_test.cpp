/*
 * Tests the main window with real widgets: menus, tool bars, child windows, the data tree,
 * previews and the lock during a computation. A test view notes the messages and mouse moves it
 * gets and answers a few of them, while two receivers serve as the owners of views. Mouse and
 * keyboard input is simulated. Much of the window's work is done later from the event loop, so the
 * tests let it settle or wait for a condition before they check.
 */
#include "host/tests/host_fixture.h"
#include "platform/widgets/form.h"
#include "tests/support/input.h"
#include "tests/support/printers.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWheelEvent>

namespace zr::host {
namespace {

using testing::ElementsAre;

/// A view that is twice as wide as high, and notes what it is asked.
class TWideView final : public TForm {
public:
    explicit TWideView(IZRDataField* field) : FField(field) {}

    void Dispatch(TMessage& message) override
    {
        // Noted before any answer, so the list also holds the messages that the view has no answer
        // to.
        Messages.push_back(message.Msg);
        if (auto* data = message.As<TWMGetCurrentData>()) {
            data->Field = FField;
        } else if (auto* sizing = message.As<TWMSizing>()) {
            // Sets the height from the width alone: a width of 500 gives 250, whatever height was
            // proposed.
            sizing->ClientSize.setHeight(sizing->ClientSize.width() / 2);
        } else if (auto* formats = message.As<TWMGetSaveFilter>()) {
            formats->Filter = "|Text file (*.txt)|*.txt";
        } else if (auto* event = message.As<TWMZREvent>(); event && event->Event == ZRE_FORM_CLOSING) {
            ClosedNeighbour = event->A;
        } else if (auto* add = message.As<TWMAddToReport>()) {
            add->Report->AddPicture(grab().toImage());
            // Text that looks like markup, to go through the report as it stands.
            add->Report->AddText({"<b>Plain</b>"});
            add->Report->EndEntry();
        }
    }

    std::vector<int> Messages;
    // Kept for comparing addresses only; the tests never follow it.
    void* ClosedNeighbour = nullptr;
    std::vector<QPoint> Moves;

private:
    // From here on the view answers a query for its data with null.
    void FormDestroy() override { FField = nullptr; }
    void mouseMoveEvent(QMouseEvent* event) override { Moves.push_back(event->position().toPoint()); }

    IH<IZRDataField> FField;
};

// Reads menus and menu bars alike, as both hold their items as actions. Separators become "-", and
// the marks of the shortcut letters are dropped.
QStringList Captions(const QWidget& menu)
{
    QStringList captions;
    for (const QAction* item : menu.actions())
        captions.append(item->isSeparator() ? "-" : item->text().remove('&'));
    return captions;
}

class HostWindow : public THostFixture {
protected:
    void SetUp() override
    {
        Host->MainWindow()->resize(1200, 700);
        Host->MainWindow()->show();
        Host->MainWindow()->activateWindow();
        // Activation is up to the window system and takes time. The tests on active forms and
        // fields depend on it, so they do not start without it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(Host->MainWindow()));
        DataSet = OpenNewSet();
        A = DataSet->FieldAt(0, 0);
        B = DataSet->FieldAt(0, 1);
    }

    // The owners are members of this class and are destroyed before the base class's destructor
    // runs. The host refers to them, so it has to go here.
    void TearDown() override { Host.reset(); }

    TWideView* Show(IZRDataField* field, IZRClass* owner, QSize size = {300, 150})
    {
        auto* view = new TWideView(field);
        view->SetClientSize(size);
        Host->ShowWindow(view, owner);
        test::Settle();
        return view;
    }

    QTreeWidgetItem& Row(const QString& text)
    {
        // Looks the row up anew at each try, since the tree may show new data only after some
        // event processing.
        const auto find = [&] { return Find<QTreeWidget>("DataTree").findItems(text, Qt::MatchRecursive).value(0); };
        if (!test::WaitFor(find))
            throw std::runtime_error("The tree has no " + text.toStdString());
        return *find();
    }

    void ClickRow(const QString& text)
    {
        const QTreeWidget& tree = Find<QTreeWidget>("DataTree");
        // The rectangle of a row is given in coordinates of the viewport, so the click goes there
        // and not to the tree itself.
        test::Click(*tree.viewport(), tree.visualItemRect(&Row(text)).center());
    }

    // The caption is also the name given to the menu. A "&" in it does not count in later paths:
    // "&Task" is reached as "AFM\\Task".
    QAction* InsertItem(const QString& path, const QString& caption, const QString& group)
    {
        TMenuElementInfo* element = Host->MainMenu()->NewItem();
        element->Item->setText(caption);
        element->Group = group;
        Host->MainMenu()->Insert(path, caption, element);
        return element->Item;
    }

    IZRDataSet* DataSet = nullptr;
    IZRDataField* A = nullptr;
    IZRDataField* B = nullptr;
    TReceiver OwnerA;
    TReceiver OwnerB;
};

TEST_F(HostWindow, PutsMenusAndToolBarsInPlaceAsTheyAreNeeded)
{
    const QAction* task = InsertItem("AFM", "&Task", "Afm");
    // Puts an item below one that was inserted as a plain entry, which therefore has to turn into
    // a submenu.
    InsertItem("AFM\\Task", "Scan", "Afm");
    InsertItem("Process\\Flatten", "Line", "Flatten");
    InsertItem("Process", "Level", "Leveling");
    InsertItem("File", "Save protocol", "Protocol");
    auto* view = new TWideView(A);
    view->AddMergedMenu(new QMenu("Profile", view));
    Host->ShowWindow(view, &OwnerA);

    const QMenuBar& bar = *Host->MainWindow()->menuBar();
    // The new AFM menu and the view's Profile menu stand ahead of Window and Help, although they
    // were added last.
    EXPECT_EQ(Captions(bar).join(' '), "File View Process Functions AFM Profile Window Help");
    // Flatten and Level belong to different groups, and so a separator stands between them.
    EXPECT_THAT(Captions(Find<QMenu>("MenuProcess")), ElementsAre("Flatten", "-", "Level"));
    EXPECT_TRUE(Captions(Find<QMenu>("MenuFile")).join('|').endsWith("|-|Save protocol|-|Preferences...|-|Quit"));
    ASSERT_NE(task->menu(), nullptr);
    EXPECT_THAT(Captions(*task->menu()), ElementsAre("Scan"));
    view->Destroy();
    EXPECT_FALSE(Captions(bar).contains("Profile"));

    EXPECT_FALSE(Find<QToolBar>("ToolBarAFM").isVisible());
    // The tool bar stays hidden while it is empty, and its first element brings it up.
    Host->ToolBar("ToolBarAFM")->Add(Host->ToolBar("ToolBarAFM")->NewElement());
    EXPECT_TRUE(Find<QToolBar>("ToolBarAFM").isVisible());
    EXPECT_EQ(Host->ToolBar("ToolBarOther"), nullptr);
}

TEST_F(HostWindow, GivesAWindowItsSizeAndKeepsItsAspectWhenFittedOrDragged)
{
    TWideView* view = Show(A, &OwnerA, {333, 111});
    // A size that is set by the program is taken as it is, even though 333 by 111 is not the
    // view's aspect.
    EXPECT_EQ(view->size(), QSize(333, 111));
    view->SetClientSize({400, 200});
    test::Settle();
    EXPECT_EQ(view->size(), QSize(400, 200));

    QWidget& frame = *view->parentWidget();
    const QPoint corner = frame.rect().bottomRight();
    // Drags the corner by 100 to the right and 3 down. The width grows from 400 to 500, and the
    // height becomes 250 and not 203, because the view has its say on the size.
    test::Drag(frame, corner, corner + QPoint(100, 3));
    EXPECT_EQ(view->size(), QSize(500, 250));

    const QRect room = Find<QMdiArea>("WindowArea").viewport()->rect();
    // Far larger than the area, so the window is fitted: its frame takes the full width of the
    // room, and the content keeps half its own width as height.
    const TWideView* large = Show(B, &OwnerB, {4000, 2000});
    EXPECT_TRUE(room.contains(large->parentWidget()->geometry()));
    EXPECT_EQ(large->parentWidget()->width(), room.width());
    EXPECT_EQ(large->height(), large->width() / 2);
}

TEST_F(HostWindow, ScrollsByTheSameFewLinesANotchWhateverTheWindowsSize)
{
    TWideView* view = Show(A, &OwnerA);
    auto& area = Find<QMdiArea>("WindowArea");
    QScrollBar& bar = *area.verticalScrollBar();
    // The second view is four times as large, so a step that grew with the scroll range would fail
    // the limit below.
    for (const int width : {3000, 12000}) {
        view->SetClientSize({width, width / 2});
        test::Settle();
        bar.setValue(0);
        const QPoint at = area.viewport()->rect().center();
        // One notch of the wheel towards the user; a negative delta scrolls down.
        QWheelEvent notch(at, area.viewport()->mapToGlobal(at), {}, {0, -QWheelEvent::DefaultDeltasPerStep},
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area.viewport(), &notch);
        // With 3 lines a notch and a step of 20, for instance, the bar ends at 60 for both sizes.
        EXPECT_EQ(bar.value(), QApplication::wheelScrollLines() * bar.singleStep()) << width;
        EXPECT_LE(bar.singleStep(), 20) << width;
    }
}

TEST_F(HostWindow, TellsTheWindowUnderAStillMouseWhereItIsAfterAScroll)
{
    TWideView* view = Show(A, &OwnerA);
    view->setMouseTracking(true);
    view->SetClientSize({3000, 1500});
    test::Settle();
    auto& area = Find<QMdiArea>("WindowArea");
    const QPoint pointer = area.viewport()->mapToGlobal(area.viewport()->rect().center());
    QCursor::setPos(pointer);
    // Placing the pointer causes a move of its own. It is awaited and cleared first, so that what
    // is noted later comes from the scrolling.
    ASSERT_TRUE(test::WaitFor([&] { return !view->Moves.empty(); })); // the pointer's own move
    view->Moves.clear();

    area.verticalScrollBar()->setValue(60);
    area.horizontalScrollBar()->setValue(40);
    test::Settle();
    ASSERT_FALSE(view->Moves.empty());
    // The pointer has stayed where it was on the screen while the view moved below it, so its
    // place within the view is worked out again after the scroll.
    EXPECT_EQ(view->Moves.back(), view->mapFromGlobal(pointer));
}

TEST_F(HostWindow, MovesTheActivationOnAndTellsTheOthersWhenAWindowCloses)
{
    const TWideView* first = Show(A, &OwnerA);
    Show(B, &OwnerB);
    EXPECT_EQ(Host->ActiveForm(), &OwnerB);

    Trigger("WindowClose");
    EXPECT_EQ(Find<QMdiArea>("WindowArea").subWindowList().size(), 1);
    // The event carries an untyped pointer, so the owner is converted to the interface first: the
    // address of that base need not be the address of the whole object.
    EXPECT_EQ(first->ClosedNeighbour, static_cast<IZRClass*>(&OwnerB));
    EXPECT_EQ(Host->ActiveForm(), &OwnerA);
    EXPECT_EQ(Host->ActiveDataField(), A);

    const TWideView* ownerless = Show(B, nullptr);
    // A view without an owner has to go together with its field, and the activation returns to the
    // window that is left.
    Host->DataSets()->DeleteField(B);
    EXPECT_TRUE(ownerless->IsDestroyed());
    EXPECT_EQ(Host->ActiveDataField(), A);
}

TEST_F(HostWindow, KeepsTheFieldChosenInTheTreeThroughADialog)
{
    TWideView* view = Show(A, &OwnerA);
    ClickRow("B");
    // B has no window, so choosing it leaves no form active, although the window of A is still
    // open.
    EXPECT_EQ(Host->ActiveForm(), nullptr);

    Dialogs.ExpectDialog([](QDialog& dialog) {
        dialog.activateWindow();
        // The dialog must really take the activation away. When it comes back to the main window,
        // the window of A could otherwise become active again and replace the chosen field.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        dialog.reject();
    });
    Trigger("HelpAbout");
    Host->MainWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Host->MainWindow()));
    test::Settle();
    EXPECT_EQ(Host->ActiveDataField(), B);

    test::Click(*view, {20, 20});
    EXPECT_EQ(Host->ActiveDataField(), A);
    EXPECT_TRUE(test::WaitFor([&] { return Row("A").isSelected(); }));
    // Moves the choice away first, so that the click on A is a change and has to activate its
    // window.
    ClickRow("B");
    ClickRow("A");
    EXPECT_EQ(Host->ActiveForm(), &OwnerA);
}

TEST_F(HostWindow, SavesAViewWithoutAskingForItsDataInBetweenAndReportsIt)
{
    TWideView* view = Show(A, &OwnerA);
    // Drops the messages that came with showing the view, as the list below has to match exactly.
    view->Messages.clear();
    Dialogs.ExpectFile(Folder.filePath("view.txt"));
    Trigger("SaveView");
    // The order is the point: no query for the data may come between asking for the formats and
    // saving.
    EXPECT_THAT(view->Messages, ElementsAre(WM_ZR_GETSAVEFILTER, WM_ZR_SAVETOFILE, WM_ZR_GETCURRENTDATA));

    Trigger("AddToReport");
    Dialogs.ExpectFile(Folder.filePath("report.pdf"));
    test::Click(Find<QPushButton>("SaveReportButton"));
    QFile pdf(Folder.filePath("report.pdf"));
    ASSERT_TRUE(pdf.open(QFile::ReadOnly));
    const QByteArray content = pdf.readAll();
    // Checks the beginning and the end mark of the PDF and that it contains a picture, so neither
    // a cut file nor a report without the view passes.
    EXPECT_TRUE(content.startsWith("%PDF") && content.contains("/Subtype /Image") && content.contains("%%EOF"));
}

TEST_F(HostWindow, DrawsOnePreviewForManyChanges)
{
    int previewsOfA = 0;
    TReceiver painter([&](IZRClass&, int event, void* a) {
        // The type is tested first because the pointer means something else with other events.
        previewsOfA += event == ZRE_RENDER_PREVIEW && static_cast<TFieldPreviewRecord*>(a)->Field == A;
    });
    Host->Objects()->Register("Painter", &painter);
    EXPECT_TRUE(test::WaitFor([&] { return previewsOfA == 1; }));
    for (int line = 0; line < 100; ++line)
        A->DataChanged();
    // Waits for the next preview and then requires a total of exactly 2: the first one, and a
    // single one for the hundred changes.
    EXPECT_TRUE(test::WaitFor([&] { return previewsOfA > 1; }));
    EXPECT_EQ(previewsOfA, 2);
    Host->Objects()->Unregister(&painter);
}

TEST_F(HostWindow, DrawsThePreviewsInSightAtTheEndOfManyFields)
{
    const IH<IZRDataSet> many = Host->CreateDataSet();
    many->SetName("many");
    IZRDataField* last = nullptr;
    // All fields get the same name, so the last row is looked up below by its display name. They
    // are added before the host knows the set, which then arrives in one go.
    for (int field = 0; field < 20000; ++field)
        last = AddMatrix(many, "Scan");
    int previewsOfLast = 0;
    TReceiver painter([&](IZRClass&, int event, void* a) {
        previewsOfLast += event == ZRE_RENDER_PREVIEW && static_cast<TFieldPreviewRecord*>(a)->Field == last;
    });
    Host->Objects()->Register("Painter", &painter);
    Host->DataSets()->Add(many);

    // The last of 20000 rows comes into sight by scrolling, and its preview has to be drawn
    // without a long wait for those before it.
    Find<QTreeWidget>("DataTree").scrollToItem(&Row(last->GetDisplayName()));
    EXPECT_TRUE(test::WaitFor([&] { return previewsOfLast > 0; }));
    Host->Objects()->Unregister(&painter);
}

TEST_F(HostWindow, TakesNoInputButStopDuringAComputation)
{
    const QWidget* first = Show(A, &OwnerA);
    Show(B, &OwnerB);
    QMainWindow& window = *Host->MainWindow();
    // Sends the click to the window and not to the widget, so that it takes the path of real input
    // and meets whatever holds input back.
    const auto clickOn = [&window](const QWidget& widget, QPoint position) {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, widget.mapTo(&window, position));
    };

    Host->BeginProgress();
    Host->BeginProgress();
    // Progress nests: after two begins and one end the computation is still running, and input
    // stays locked.
    Host->EndProgress();
    test::Settle();
    clickOn(*first, {2, 2});
    clickOn(Find<QToolButton>("FileOpenButton"), {5, 5});
    QTest::keyClick(window.windowHandle(), Qt::Key_O, Qt::ControlModifier);
    // The click on the first view was ignored, or A would be active now. No file dialog is
    // scripted either, so the button and Ctrl+O must have no effect.
    EXPECT_EQ(Host->ActiveDataField(), B);
    EXPECT_FALSE(Host->SetProgress(10));
    clickOn(Find<QToolButton>("StopButton"), {5, 5});
    // True means that the user wants to stop; the click on the button is picked up by the next
    // report of progress.
    EXPECT_TRUE(Host->SetProgress(20));
    Host->EndProgress();

    Host->BeginProgress();
    // A new computation starts without the earlier wish to stop. Escape then has the same effect
    // as the button.
    EXPECT_FALSE(Host->SetProgress(0));
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(Host->SetProgress(10));
    Host->EndProgress();

    // After the last end, the same click that was ignored before activates the view again.
    clickOn(*first, {2, 2});
    EXPECT_EQ(Host->ActiveDataField(), A);
}

} // namespace
} // namespace zr::host
