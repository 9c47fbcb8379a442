/*
 * Turns the signals of a recording into windows: Started opens the oscilloscope, MatricesAdded the
 * scan view, and HandedOver passes the finished data set to the host and to a viewing service.
 * Both windows are made on first use and kept for later runs. The monitor options live in the
 * oscilloscope and are copied from there to the scan view.
 */
#include "afmclient/monitor/monitor.h"

#include "afmclient/monitor/on_screen.h"
#include "afmclient/processes/channel_names.h"
#include "api/view1d.h"
#include "api/view2d.h"
#include "framework/module.h"

#include <QMainWindow>

namespace zr::afmclient {

TMonitor::TMonitor(TRecording& recording) : FRecording(recording)
{
    connect(&recording, &TRecording::Started, this, &TMonitor::ShowOscilloscope);
    connect(&recording, &TRecording::MatricesAdded, this, &TMonitor::ShowScanView);
    connect(&recording, &TRecording::HandedOver, this, &TMonitor::HandOver);
}

TMonitor::~TMonitor()
{
    // The main window is the form's parent and may have deleted it already; the QPointer is then
    // null, and deleting null does nothing.
    delete OscilloscopeForm.data();
    if (frmScanView2D)
        frmScanView2D->Destroy();
}

void TMonitor::EnsureOscilloscope()
{
    if (OscilloscopeForm)
        return;
    QMainWindow* window = ModuleHost->MainWindow();
    OscilloscopeForm = new TfrmOscilloscope(FRecording, window);
    connect(OscilloscopeForm, &TfrmOscilloscope::OptionsChanged, this, &TMonitor::PassOptionsToScanView);

    // At the bottom of the window area, clear of the control panel, and all of it on the screen.
    const QRect area = window->centralWidget()->geometry();
    QRect place = OscilloscopeForm->rect();
    place.moveCenter(area.center());
    // The right edge is pulled in for a form wider than the area: centred on an area ending at
    // 999, a form reaching to 1099 is moved left by 100.
    place.moveBottomRight({std::min(place.right(), area.right()), area.bottom()});
    PlaceOnScreen(*OscilloscopeForm, {window->mapToGlobal(place.topLeft()), place.size()}, *window);
}

void TMonitor::EnsureScanView()
{
    // HasScanView also counts a window as gone when it is marked destroyed but its object still
    // exists, so a new one is made then.
    if (HasScanView())
        return;
    frmScanView2D = new TfrmScanView2D(FRecording);
    connect(frmScanView2D, &TfrmScanView2D::PictureSent, this, &TMonitor::PictureSent);
}

void TMonitor::ShowOscilloscope()
{
    EnsureOscilloscope();
    OscilloscopeForm->SetupDisplay();
    OscilloscopeForm->show();
}

void TMonitor::ShowScanView()
{
    EnsureScanView();
    // The options are set before the window is shown and bound to the data. OscilloscopeForm is
    // used unchecked there, so ShowOscilloscope must have run first.
    PassOptionsToScanView();
    ModuleHost->ShowWindow(frmScanView2D, nullptr);
    frmScanView2D->BindDataSet();
}

void TMonitor::PassOptionsToScanView()
{
    // The oscilloscope's options can be changed while no scan view is open; ShowScanView passes
    // them on later.
    if (!HasScanView())
        return;
    frmScanView2D->SetShowAllFields(OscilloscopeForm->ShowsAllFields());
    frmScanView2D->SetAlternateChannels(OscilloscopeForm->AlternatesChannels());
    frmScanView2D->ShowLayer(OscilloscopeForm->GetLayer());
}

void TMonitor::HandOver(IZRDataSet* dataSet)
{
    ModuleHost->DataSets()->AddToGroup(dataSet, "AFM");
    if (FRecording.Setup().Kind == ProcessKind::Tables)
        HandOverToCrossSection(*dataSet);
    else
        HandOverToView2D(*dataSet);
}

void TMonitor::HandOverToCrossSection(const IZRDataSet& dataSet) const
{
    const TRunSetup& run = FRecording.Setup();
    if (auto* service = FindService<IView1DServiceObject>())
        service->ShowTable(dataSet.FindField(run.TableType, run.ForwardName));
}

void TMonitor::HandOverToView2D(const IZRDataSet& dataSet) const
{
    // Opens the channel that the scan view shows first, or the set's first field if there is no
    // scan view or no field of that name.
    IZRDataField* field = HasScanView() ? FindNamesake(&dataSet, frmScanView2D->FirstField()) : nullptr;
    if (auto* service = FindService<IView2DServiceObject>())
        service->ShowView(field ? field : dataSet.FieldAt(0, 0));
}

} // namespace zr::afmclient
