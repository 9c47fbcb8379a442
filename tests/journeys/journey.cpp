/*
 * Drives the whole program the way a user does, through menus, dialogs and windows, on behalf of
 * the journey tests. Menu items are found and triggered by path, and what the program shows is
 * gathered from its widgets, models and reports. Dialogs are announced before the command that
 * raises them. The instrument helpers build on each other: the port needs a restart, and
 * parameters and tasks need a connection first.
 */
#include "tests/journeys/journey.h"

#include "afmclient/link/settings.h"
#include "api/messages.h"
#include "platform/data/property.h"

#include <QFileDialog>
#include <QListWidget>
#include <QMenuBar>
#include <QTreeWidget>

namespace zr::test {

namespace {

struct TReportLines final : IZRReport {
    void AddText(const QStringList& lines) override { Lines += lines; }
    void AddPicture(const QImage&) override {}
    void EndEntry() override {}

    QStringList Lines;
};

/// The paths of the items below `item` that open no submenu.
QStringList LeavesOf(const QAction& item, const QString& path)
{
    if (!item.menu())
        return {path};
    // The menu is not really shown, so the signal is sent by hand for handlers that fill it or
    // enable its items on opening.
    emit item.menu()->aboutToShow();
    QStringList leaves;
    for (const QAction* child : item.menu()->actions()) {
        // A disabled or hidden submenu drops out with everything below it.
        if (!child->isSeparator() && child->isEnabled() && child->isVisible())
            leaves += LeavesOf(*child, path + '/' + child->text().remove('&'));
    }
    return leaves;
}

} // namespace

QStringList AllModules()
{
    QStringList names;
    for (const QString& file : host::FindModuleFiles())
        names.append(QFileInfo(file).baseName());
    return names;
}

void TJourney::Select(IZRDataField* field, TSelectionType type, const TSelPoints& nodes)
{
    ASSERT_TRUE(Service<IView2DServiceObject>().ShowView(field));
    // Must follow ShowView, as the view is looked up among the field's objects. The cast to a
    // reference throws if the object found is of another type.
    dynamic_cast<IView2D&>(*field->Objects().Find(IView2D::ObjectName)).SetSelection(type, &nodes);
    Settle();
}

TForm& TJourney::OpenEveryWindow(IZRDataField* field)
{
    Select(field, TSelectionType::Line, {{0, 0}, {5, 4}});
    // Taken now, while the view is still the front window; each command below brings up another.
    TForm& view = ActiveWindow();
    const std::size_t before = Windows().size();
    // Announced before the loop because comparing images asks for the second image. Row 0 is
    // picked.
    ExpectDialog([this](QDialog& dialog) {
        Find<QListWidget>("LBxImage", &dialog).setCurrentRow(0);
        dialog.accept();
    });
    for (const char* command : {"Functions/Compare images", "View/Histogram", "View/View 3D", "View/Profile"}) {
        // The window opened by the previous command is in front, and the commands are meant for
        // the view.
        Activate(view);
        Trigger(command);
    }
    EXPECT_EQ(Windows().size(), before + 4);
    return view;
}

void TJourney::AgreeToEverything()
{
    AnswerOthers([](QDialog& dialog) {
        // A message box without a Yes button falls through to the branch below and is accepted.
        if (const auto* box = qobject_cast<QMessageBox*>(&dialog); box && box->button(QMessageBox::Yes))
            box->button(QMessageBox::Yes)->click();
        else if (!qobject_cast<QFileDialog*>(&dialog))
            dialog.accept();
    });
}

bool TJourney::TriggerIfOffered(const QString& path)
{
    const QString menu = path.section('/', 0, 0);
    // Looks among the enabled leaves, so a missing or disabled item gives false where a plain
    // Trigger would be attempted.
    const bool offered = LeavesOf(MenuItem(menu), menu).contains(path);
    if (offered)
        Trigger(path);
    return offered;
}

void TJourney::TriggerEveryItem(const QStringList& menus, const std::function<void()>& prepare,
                                const std::function<void(const QString&)>& check)
{
    // Comes before the collecting too, since which items are enabled can depend on the active
    // field.
    prepare();
    QStringList paths;
    for (const QAction* top : Host().MainWindow()->menuBar()->actions()) {
        if (const QString caption = top->text().remove('&'); menus.contains(caption))
            paths += LeavesOf(*top, caption);
    }
    // Works from paths, not from action pointers, because a triggered item may rebuild the menus.
    // An item that is no longer offered is passed over.
    for (const QString& path : paths) {
        prepare();
        if (TriggerIfOffered(path))
            check(path);
    }
}

QStringList TJourney::ReportOf(TForm& window)
{
    TReportLines report;
    TWMAddToReport message;
    message.Report = &report;
    // The report lives on this stack frame, so the window has to add its lines before Dispatch
    // returns.
    window.Dispatch(message);
    return report.Lines;
}

QStringList TJourney::ShownTexts()
{
    QStringList texts;
    for (const QWidget* widget : Host().MainWindow()->findChildren<QWidget*>()) {
        // A widget without such a property yields an empty string, which is removed at the end.
        texts << widget->property("text").toString() << widget->property("plainText").toString();
        const auto* view = qobject_cast<const QAbstractItemView*>(widget);
        const QAbstractItemModel* model = view ? view->model() : nullptr;
        if (model && model->hasIndex(0, 0)) {
            for (int row = 0; row < model->rowCount(); ++row) {
                for (int column = 0; column < model->columnCount(); ++column)
                    texts << model->index(row, column).data().toString();
            }
        }
    }
    for (TForm* window : Windows())
        texts += ReportOf(*window);
    texts.removeAll(QString());
    return texts;
}

std::vector<IZRDataSet*> TJourney::OpenSets()
{
    std::vector<IZRDataSet*> sets;
    Host().DataSets()->ForEach([&sets](IZRDataSet* set) { sets.push_back(set); });
    return sets;
}

void TJourney::UsePort(int port)
{
    // Stored before the restart, so that the client finds the new port when it starts.
    EXPECT_TRUE(afmclient::ToptAfmConnect{.Port = port}.Write(Host().GetBasePath() + "\\RPAfmClient"));
    Restart();
}

void TJourney::Connect()
{
    Trigger("AFM/Connect as master");
    // The connection counts as ready only when the instrument's set point has reached the edit,
    // not when the command returns.
    ASSERT_TRUE(WaitFor([this] { return Find<QLineEdit>("edFbSetPoint").text() == "500"; }));
    Trigger("AFM/Show control panel");
}

void TJourney::SetParameter(const QString& category, const QString& caption, double value)
{
    // One caption can occur under several headings, so the parent's text decides; headings
    // themselves have no parent and are skipped.
    for (QTreeWidgetItem* item : Find<QTreeWidget>("frmPropTable").findItems(caption, Qt::MatchRecursive)) {
        if (item->parent() && item->parent()->text(0).startsWith(category))
            return item->setData(1, Qt::EditRole, value);
    }
    ADD_FAILURE() << "no parameter " << caption;
}

IZRDataSet& TJourney::RunTask(const QString& button)
{
    // The count before the task is the index of the set it adds: with 2 open sets, the new one is
    // at(2). If none was added, at throws.
    const std::size_t before = OpenSets().size();
    // Has to precede the click, or the message could come up unannounced.
    ExpectMessage("finished!");
    Click(Find<QWidget>(button));
    EXPECT_TRUE(WaitFor([this] { return AllAnswered(); }));
    return *OpenSets().at(before);
}

QByteArray ContentOf(IZRDataField* field)
{
    // Samples and header are taken as raw bytes, so two results are equal only if they agree bit
    // for bit.
    const TPZRMatrixData matrix(field);
    return field->GetName()
        .toUtf8()
        .append(QByteArrayView(RecordBytes(matrix->GetSPMMatrixMinInfo())))
        .append(QByteArrayView(matrix->GetSamples()));
}

} // namespace zr::test
