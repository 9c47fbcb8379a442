/*
 * Runs a live host for GUI tests. The constructor resolves the module files and moves the settings
 * into a temporary folder, then Start shows the main window. Test data enters through AddMatrix or
 * AddTable, which both end in Adopt. Trigger, WithPopup, Activate and Close call Settle before
 * they return. A menu item or active window that is not found throws through Required, while a
 * disabled item or a popup that fails to open only records a failure.
 */
#include "tests/support/test_bed.h"

#include "platform/system/program_folders.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace zr::test {

namespace {

QMdiArea& MdiArea(IZRHost& host)
{
    return *host.MainWindow()->findChild<QMdiArea*>();
}

} // namespace

TTestBed::TTestBed(const QStringList& modules, bool simulate)
{
    for (const QString& module : modules) {
        // Modules that exist only for the tests lie apart, where the program does not load them.
        const QString path = QDir(LibraryFolder()).filePath(module + ".so");
        FOptions.ModuleFiles.append(QFile::exists(path) ? path
                                                        : QDir(LibraryFolder()).filePath("tests/" + module + ".so"));
    }
    FOptions.Simulate = simulate;
    // Set before Start, so that the host is created with it in place. Restart changes neither the
    // variable nor the folder.
    qputenv("XDG_CONFIG_HOME", Path("configuration").toLocal8Bit());
    Start();
}

// FHost is the last member and so is destroyed first, while the folder with its settings and files
// still exists.
TTestBed::~TTestBed() = default;

void TTestBed::Start()
{
    FHost = std::make_unique<host::THost>(FOptions);
    QMainWindow* window = FHost->MainWindow();
    window->resize(1600, 1000);
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

void TTestBed::Restart()
{
    // Dropped explicitly, since a plain assignment in Start would build the new host while the old
    // one still lived. References taken from Host() before this are dead afterwards.
    FHost.reset();
    Start();
}

IZRDataSet* TTestBed::NewDataSet(const QString& name)
{
    const IH<IZRDataSet> dataSet = FHost->CreateDataSet();
    dataSet->SetName(name);
    FHost->DataSets()->Add(dataSet);
    return dataSet;
}

IZRDataField* TTestBed::AddMatrix(const TMatrixFixture& fixture, IZRDataSet* dataSet)
{
    return Adopt(*MakeMatrix(fixture), dataSet);
}

IZRDataField* TTestBed::AddTable(const QString& name, const std::vector<TColumnFixture>& columns, IZRDataSet* dataSet)
{
    return Adopt(*MakeTable(name, columns), dataSet);
}

IZRDataField* TTestBed::Adopt(IZRDataField& made, IZRDataSet* dataSet)
{
    // As a copy, so that the companions find the field complete, as after loading.
    IZRDataField* field = made.CopyTo(dataSet ? dataSet : NewDataSet());
    FHost->SetActiveDataField(field);
    return field;
}

QAction& TTestBed::MenuItem(const QString& path, const QWidget* menu)
{
    const QWidget* level = menu ? menu : FHost->MainWindow()->menuBar();
    QAction* found = nullptr;
    for (const QString& caption : path.split('/')) {
        // Menus that fill themselves on opening have their items only after this signal, so it
        // comes before the actions are read. The menu of the last caption gets no signal.
        if (found && found->menu())
            emit found->menu()->aboutToShow();
        const QList<QAction*> items = Required(level, path).actions();
        const auto item =
            std::ranges::find(items, caption, [](const QAction* each) { return each->text().remove('&'); });
        found = &Required(item == items.end() ? nullptr : *item, path);
        level = found->menu();
    }
    return *found;
}

void TTestBed::Trigger(const QString& path)
{
    QAction& item = MenuItem(path);
    EXPECT_TRUE(item.isEnabled()) << path << " is disabled";
    item.trigger();
    Settle();
}

void TTestBed::WithPopup(QWidget& widget, QPoint position, const std::function<void(QMenu&)>& use)
{
    // From a timer, since the menu may run an event loop of its own.
    bool handled = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_TRUE(menu) << "no popup menu opened";
        if (menu) {
            menu->hide();
            use(*menu);
        }
        // Also set when no menu opened, so that the wait below ends.
        handled = true;
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, widget.mapToGlobal(position));
    QApplication::sendEvent(&widget, &event);
    // A menu with its own event loop has run the timer inside sendEvent; otherwise it fires during
    // this wait. The lambda refers to locals, so it must run before they go.
    EXPECT_TRUE(WaitFor([&handled] { return handled; }));
    Settle();
}

std::vector<TForm*> TTestBed::Windows()
{
    std::vector<TForm*> windows;
    for (const QMdiSubWindow* frame : MdiArea(*FHost).subWindowList()) {
        if (auto* form = qobject_cast<TForm*>(frame->widget()); form && !form->IsDestroyed())
            windows.push_back(form);
    }
    return windows;
}

TForm& TTestBed::ActiveWindow()
{
    // Unlike activeSubWindow, this still gives a window while the application itself is not
    // active.
    const QMdiSubWindow* frame = MdiArea(*FHost).currentSubWindow();
    return Required(frame ? qobject_cast<TForm*>(frame->widget()) : nullptr, "an active window");
}

void TTestBed::Activate(TForm& window)
{
    MdiArea(*FHost).setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window.parentWidget()));
    Settle();
}

void TTestBed::Close(TForm& window)
{
    window.parentWidget()->close();
    Settle();
}

QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace zr::test
