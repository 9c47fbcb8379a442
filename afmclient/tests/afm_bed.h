#pragma once

#include "api/view1d.h"
#include "api/view2d.h"
#include "framework/core/class_base.h"
#include "simulator/instrument/matrix_plan.h"
#include "simulator/instrument/tcp_server.h"
#include "tests/support/test_bed.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace zr::afmclient {

/// Takes the place of both view services, and notes the field that it was last asked to show.
struct TViewRecorder : TPlainClass, IView2DServiceObject, IView1DServiceObject {
    bool CreateView(IZRDataField*) override { return false; }
    bool CreateView(IZRDataSet*, const QString&, const QString&) override { return false; }
    void SetAutoOpen(bool) override {}
    bool GetAutoOpen() const override { return false; }
    bool ShowView(IZRDataField* field) override
    {
        Matrix = field;
        return true;
    }
    bool NewViewsCountRowsFromTop() const override { return false; }
    void ShowTable(IZRDataField* field) override { Table = field; }

    IZRDataField* Matrix = nullptr;
    IZRDataField* Table = nullptr;
};

/// The program with the AFM client and the palettes.
class TAfmBed : public test::TTestBed {
public:
    explicit TAfmBed(bool simulate = false, const QStringList& moreModules = {});
    ~TAfmBed() override;

    /// From now on `Views` hears what the client wants shown.
    void RecordViews();

    /// Stores the port as the preferences would, and starts the program anew.
    void UsePort(int port);
    /// Connects, shows the panel and waits for the instrument's values.
    void Connect(bool asMaster = true);

    /// Changes a parameter in the panel's inspector, and in `Parameters`. `category` is the start of its heading.
    void Set(const QString& category, const QString& caption, simulator::TParameterId id, double value);
    void Choose(const QString& comboBox, int index);
    void Press(const QString& control) { test::Click(Find<QWidget>(control)); }
    QString Text(const QString& control) { return Find<QWidget>(control).property("text").toString(); }

    /// Presses START, or that button, and answers the data set once the run's message has been dismissed.
    IZRDataSet& Run(const QString& button = "sbtStartProcess", const QString& message = "finished!");
    /// Presses START and waits for the third line.
    void StartLongScan();
    std::vector<IZRDataSet*> OpenSets();

    /// What the instrument should have by now.
    simulator::TParameters Parameters;
    TViewRecorder Views;
};

/// The same with an instrument behind a socket, which sends as fast as it is read.
class TServedBed : public TAfmBed {
public:
    TServedBed();

    /// Waits for the instrument to hold that value.
    bool Reaches(simulator::TParameterId id, double value)
    {
        return test::WaitFor([&] { return Instrument.Parameters()[id] == value; });
    }

    simulator::TInstrument Instrument{simulator::TPace::Fast};
    simulator::TTcpServer Server{Instrument};
};

/// Fails the test unless the first `lines` lines of every field hold the plan's samples.
void ExpectSamples(const IZRDataSet& dataSet, const simulator::TMatrixPlan& plan, std::optional<int> lines = {});

} // namespace zr::afmclient
