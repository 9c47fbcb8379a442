#pragma once

#include "host/host.h"
#include "platform/widgets/form.h"
#include "tests/support/fixtures.h"
#include "tests/support/input.h"
#include "tests/support/printers.h"
#include "tests/support/scripted_dialogs.h"

#include <QMainWindow>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

namespace zr::test {

/// The real host with real modules, shown on the display, with settings and files in a folder of its
/// own and scripted answers to modal dialogs. A lookup that finds nothing throws, which fails the test.
class TTestBed : public TScriptedDialogs {
public:
    /// `modules` are deliverable names, such as "zrv2d".
    explicit TTestBed(const QStringList& modules, bool simulate = false);
    ~TTestBed() override;

    host::THost& Host() { return *FHost; }
    /// Quits and starts again, with the same settings and files.
    void Restart();
    /// A file in the test's own folder.
    QString Path(const QString& fileName) const { return FFolder.filePath(fileName); }
    /// A file in a folder that does not exist, so that writing it fails, also for root.
    QString UnwritablePath(const QString& fileName) const { return FFolder.filePath("missing/" + fileName); }

    /// A new open data set.
    IZRDataSet* NewDataSet(const QString& name = "scan");
    /// Without `dataSet` it gets a new one. It becomes the active field.
    IZRDataField* AddMatrix(const TMatrixFixture& fixture = {}, IZRDataSet* dataSet = nullptr);
    IZRDataField* AddTable(const QString& name, const std::vector<TColumnFixture>& columns,
                           IZRDataSet* dataSet = nullptr);

    /// The named object `Interface::ServiceName`.
    template <class Interface>
    Interface& Service()
    {
        return Required(dynamic_cast<Interface*>(FHost->Objects()->Find(Interface::ServiceName)),
                        Interface::ServiceName);
    }

    /// The control or action of that `objectName`, below `parent` or else anywhere in the main window.
    template <class T>
    T& Find(const QString& name, const QObject* parent = nullptr)
    {
        return Required((parent ? parent : FHost->MainWindow())->findChild<T*>(name), name);
    }

    /// By its captions without "&", such as "Process/Leveling/Plane", in the main menu or in `menu`.
    QAction& MenuItem(const QString& path, const QWidget* menu = nullptr);
    /// Chooses a main-menu item, which must be enabled.
    void Trigger(const QString& path);
    /// Opens the widget's popup menu at `position`, hands it to `use` and closes it.
    void WithPopup(QWidget& widget, QPoint position, const std::function<void(QMenu&)>& use);

    /// The windows of the MDI area, oldest first.
    std::vector<TForm*> Windows();
    TForm& ActiveWindow();
    void Activate(TForm& window);
    /// As by the button in its title bar.
    void Close(TForm& window);

private:
    template <class T>
    static T& Required(T* found, const QString& name)
    {
        return found ? *found : throw std::runtime_error("not found: " + name.toStdString());
    }

    void Start();
    IZRDataField* Adopt(IZRDataField& made, IZRDataSet* dataSet);

    QTemporaryDir FFolder;
    host::THostOptions FOptions;
    std::unique_ptr<host::THost> FHost;
};

/// The text of a UTF-8 file; empty when it cannot be read.
QString ReadText(const QString& path);

} // namespace zr::test
