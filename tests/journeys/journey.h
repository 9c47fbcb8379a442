#pragma once

#include "api/view2d.h"
#include "tests/support/test_bed.h"

#include <gtest/gtest.h>

namespace zr::test {

/// The deliverable names of all modules.
QStringList AllModules();

/// The whole program, with the simulated instrument on offer.
class TJourney : public TTestBed {
public:
    explicit TJourney(const QStringList& modules = AllModules(), bool simulate = true) : TTestBed(modules, simulate) {}

    /// Brings the field's 2D view to the front and selects in it.
    void Select(IZRDataField* field, TSelectionType type, const TSelPoints& nodes = {});
    /// Its 2D view, which is answered, and then a profile, a histogram, a 3D view and a comparison with itself.
    TForm& OpenEveryWindow(IZRDataField* field);

    /// Confirms every dialog that is not expected; file choosers are cancelled.
    void AgreeToEverything();
    /// Answers whether the main menu has the item, and enabled.
    bool TriggerIfOffered(const QString& path);
    /// Triggers, each after `prepare`, every enabled item of the main menu's `menus`, and calls `check` with its path.
    void TriggerEveryItem(const QStringList& menus, const std::function<void()>& prepare,
                          const std::function<void(const QString&)>& check);

    /// What the window adds to the report.
    static QStringList ReportOf(TForm& window);
    /// The texts of all controls in the main window, and what the open windows report.
    QStringList ShownTexts();
    std::vector<IZRDataSet*> OpenSets();

    /// Restarts with the instrument's address set to this machine's `port`.
    void UsePort(int port);
    /// Connects as master, shows the control panel and waits for the instrument's values.
    void Connect();
    /// Sets a number on the panel's "Brief" tab, under the heading that starts with `category`.
    void SetParameter(const QString& category, const QString& caption, double value);
    /// Starts a task by its tool button and answers the data set that it gives.
    IZRDataSet& RunTask(const QString& button);
};

/// A matrix field's name, header and samples.
QByteArray ContentOf(IZRDataField* field);

} // namespace zr::test
