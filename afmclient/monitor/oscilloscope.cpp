/*
 * Builds the oscilloscope window and keeps it in step with a recording. SetupDisplay prepares it
 * for a run, FillChannels lists the channels, LineDone asks the pacer for a redraw, and RunEnded
 * stops the clock and draws what still waits. RedrawLines is where the options meet the chart, so
 * option handlers and the pacer lead to it. Changes that concern the scan view too are announced
 * by OptionsChanged.
 */
#include "afmclient/monitor/oscilloscope.h"

#include "afmclient/panel/controls.h"

#include <QCloseEvent>
#include <QGridLayout>

namespace zr::afmclient {

namespace {

// Hours are not split off: 125 seconds give 02:05, and 3725 seconds give 62:05.
QString MinutesAndSeconds(qint64 seconds)
{
    return QString::asprintf("%02lld:%02lld", seconds / 60, seconds % 60);
}

} // namespace

TfrmOscilloscope::TfrmOscilloscope(TRecording& recording, QWidget* parent)
    : QWidget(parent, Qt::Tool), FRecording(recording), chrtData(Named<TScopeChart>("chrtData", recording))
{
    setObjectName("OscilloscopeForm");
    setWindowTitle("Oscilloscope");
    // The window opens at the start of a run and must not take the keyboard focus from the window
    // in use.
    setAttribute(Qt::WA_ShowWithoutActivating);
    chrtData->setMinimumSize(200, 150);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 6, 4);
    layout->setVerticalSpacing(3);
    layout->addWidget(chrtData, 0, 0);
    layout->addWidget(CreateOptions(), 0, 1);
    layout->addLayout(CreateStatusLine(), 1, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(0, 1);
    resize(680, minimumSizeHint().height());

    ConnectOptions();
    Timer.setInterval(std::chrono::seconds(1));
    Timer.callOnTimeout(this, &TfrmOscilloscope::TimerTimer);
    connect(&recording, &TRecording::MatricesAdded, this, &TfrmOscilloscope::FillChannels);
    connect(&recording, &TRecording::LineDone, this, &TfrmOscilloscope::LineDone);
    connect(&recording, &TRecording::Rebuilt, this, &TfrmOscilloscope::RedrawLines);
    connect(&recording, &TRecording::Ended, this, &TfrmOscilloscope::RunEnded);
}

QWidget* TfrmOscilloscope::CreateOptions()
{
    cbDataType = Named<QComboBox>("cbDataType");
    chbOnFlyLeveling = Named<QCheckBox>("chbOnFlyLeveling", "On-fly leveling");
    chbSaveRawData = Named<QCheckBox>("chbSaveRawData", "Save raw data");
    chbShowPrevLine = Named<QCheckBox>("chbShowPrevLine", "Show prev. line");
    chbShowAllFields = Named<QCheckBox>("chbShowAllFields", "Show all fields");
    chbShowAlterChannels = Named<QCheckBox>("chbShowAlterChannels", "Alt. channels");
    chbLegend = Named<QCheckBox>("chbLegend", "Show legend");
    chbAutoscale = Named<QCheckBox>("chbAutoscale", "Vert. autoscale");
    chbAutoscale->setChecked(true);
    edMin = Named<TGQEdit>("edMin", TGQEdit::TKind::Float);
    edMax = Named<TGQEdit>("edMax", TGQEdit::TKind::Float);

    edLayerN = Named<TGQEdit>("edLayerN");
    edLayerN->SetWidthInDigits(3);
    lblLayerCount = Named<QLabel>("lblLayerCount");
    pnlLayers = Named<QWidget>("pnlLayers");
    pnlLayers->setLayout(
        Row({Named<QLabel>("lblLayerCap", "Layer"), edLayerN->WithSpinButton("sbtLayerN"), lblLayerCount}));

    auto* pnlSet = Named<QWidget>("pnlSet");
    auto* grid = new QGridLayout(pnlSet);
    grid->setContentsMargins({});
    grid->setVerticalSpacing(3);
    grid->addWidget(new QLabel("Data type (Channel)"), 0, 0, 1, 2);
    grid->addWidget(cbDataType, 1, 0, 1, 2);
    grid->addWidget(pnlLayers, 2, 0, 1, 2);
    grid->addWidget(chbAutoscale, 3, 0, 1, 2);
    grid->addWidget(new QLabel("Max"), 4, 0);
    grid->addWidget(edMax->WithSpinButton("sbtMax"), 4, 1);
    grid->addWidget(new QLabel("Min"), 5, 0);
    grid->addWidget(edMin->WithSpinButton("sbtMin"), 5, 1);
    int row = 0;
    for (QCheckBox* box :
         {chbOnFlyLeveling, chbSaveRawData, chbShowPrevLine, chbShowAllFields, chbShowAlterChannels, chbLegend})
        grid->addWidget(box, row++, 2);
    // After the loop row is 6, an empty row below the controls; it takes up spare height so that
    // they stay together at the top.
    grid->setRowStretch(row, 1);
    return pnlSet;
}

QLayout* TfrmOscilloscope::CreateStatusLine()
{
    lblLine = Named<QLabel>("lblLine");
    lblTimeElapsed = Named<QLabel>("lblTimeElapsed");
    lblTimeEstimated = Named<QLabel>("lblTimeEstimated");
    lblCurrentSP = Named<QLabel>("lblCurrentSP");
    // Room for four-digit line numbers keeps the labels to the right from shifting as the count
    // grows.
    lblLine->setMinimumWidth(fontMetrics().horizontalAdvance("Line 0000 of 0000"));
    return Row({lblLine, lblTimeElapsed, lblTimeEstimated, lblCurrentSP});
}

void TfrmOscilloscope::ConnectOptions()
{
    // QComboBox emits activated for a choice by the user but not for setCurrentIndex, so
    // FillChannels and ShowNextChannel cause no redraw by themselves.
    connect(cbDataType, &QComboBox::activated, this, &TfrmOscilloscope::RedrawLines);
    connect(chbOnFlyLeveling, &QCheckBox::toggled, &FRecording, &TRecording::SetLeveling);
    connect(chbSaveRawData, &QCheckBox::toggled, &FRecording, &TRecording::SetSaveRawData);
    connect(chbShowAllFields, &QCheckBox::toggled, this, &TfrmOscilloscope::chbShowAllFieldsClick);
    connect(chbShowAlterChannels, &QCheckBox::toggled, this, &TfrmOscilloscope::OptionsChanged);
    // The previous line and all fields exclude each other, and each handler clears the other box.
    // This does not go round in circles, because toggled is emitted only when the state changes.
    connect(chbShowPrevLine, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            chbShowAllFields->setChecked(false);
        RedrawLines();
    });
    connect(chbLegend, &QCheckBox::toggled, chrtData, &TGQChart::SetLegendVisible);
    connect(chbAutoscale, &QCheckBox::toggled, this, &TfrmOscilloscope::chbAutoscaleClick);
    connect(edMin, &TGQEdit::EnterValue, this, &TfrmOscilloscope::edMinEnterValue);
    connect(edMax, &TGQEdit::EnterValue, this, &TfrmOscilloscope::edMinEnterValue);
    connect(edLayerN, &TGQEdit::EnterValue, this, [this] {
        // std::clamp needs a lower bound that is not above the upper one, so the upper is held at
        // 1 or more. With 3 layers an entry of 7 becomes 3; with a count of 0 it becomes 1.
        edLayerN->Init(std::clamp(GetLayer(), 1, std::max(FRecording.Setup().LayerCount, 1)));
        FPacer.Request();
        emit OptionsChanged();
    });
}

// Must run after the recording has its new setup, which is read here for the layer count, set
// point and kind of run.
void TfrmOscilloscope::SetupDisplay()
{
    const TRunSetup& run = FRecording.Setup();
    // The channels of the last run go; MatricesAdded, or else the first finished line, fills the
    // list again.
    cbDataType->clear();
    edLayerN->Init(1);
    lblLayerCount->setText(QString::asprintf("of %d", run.LayerCount));
    // The setup holds the reduction: a SetPointPercent of 30 is shown as 70%.
    lblCurrentSP->setText(QString::asprintf("Current SP %.0f%%", 100 - run.SetPointPercent));
    chrtData->SetupSeries();
    UpdateEnabledOptions();
    ShowProgress();
    // Sets the elapsed time at once, without waiting a second for the first tick.
    TimerTimer();
    if (run.ShowsElapsedTime)
        Timer.start();
}

void TfrmOscilloscope::UpdateEnabledOptions()
{
    const ProcessKind kind = FRecording.Setup().Kind;
    pnlLayers->setEnabled(kind == ProcessKind::Multilayer);
    chbShowPrevLine->setEnabled(kind != ProcessKind::Tables);
    // Alternating makes no sense for tables, nor while all fields are visible together.
    chbShowAlterChannels->setEnabled(kind != ProcessKind::Tables && !ShowsAllFields());
}

void TfrmOscilloscope::FillChannels()
{
    cbDataType->clear();
    cbDataType->addItems(chrtData->Channels());
    cbDataType->setCurrentIndex(chrtData->PreferredChannel());
    ShowProgress();
}

void TfrmOscilloscope::LineDone()
{
    // The list is still empty if MatricesAdded has not come since SetupDisplay cleared it.
    if (cbDataType->count() == 0)
        FillChannels();
    // The step is taken before the redraw is requested, so this line is drawn in the new channel
    // or layer.
    if (AlternatesChannels())
        ShowNextChannel();
    FPacer.Request();
}

void TfrmOscilloscope::ShowNextChannel()
{
    const TRunSetup& run = FRecording.Setup();
    // Layers count from 1 and channels from 0. With 3 layers the order is 1, 2, 3, 1, since 3 % 3
    // + 1 = 1; with 3 channels index 2 is followed by (2 + 1) % 3 = 0.
    if (run.Kind == ProcessKind::Multilayer && run.LayerCount > 0)
        edLayerN->SetValue(GetLayer() % run.LayerCount + 1);
    else if (run.Kind != ProcessKind::Tables && cbDataType->count() > 0)
        cbDataType->setCurrentIndex((cbDataType->currentIndex() + 1) % cbDataType->count());
}

void TfrmOscilloscope::RunEnded()
{
    Timer.stop();
    // The last line may still be waiting for the pause to end; it is drawn now.
    FPacer.Flush();
    ShowProgress();
}

void TfrmOscilloscope::RedrawLines()
{
    chrtData->ShowCurves({cbDataType->currentIndex(), GetLayer(), ShowsAllFields(), chbShowPrevLine->isChecked()});
    // While autoscale is on the edits follow the axis, so switching it off leaves the user with
    // the limits last drawn.
    if (chbAutoscale->isChecked()) {
        edMin->Init(chrtData->LeftAxis().Minimum());
        edMax->Init(chrtData->LeftAxis().Maximum());
    }
    ShowProgress();
}

void TfrmOscilloscope::ShowProgress()
{
    const int total = FRecording.Setup().TotalLines;
    // CurrentLine counts from 0. With 256 lines, -1 before the first line is shown as 1, and
    // anything past the end as 256; a total of 0 gives 0.
    const int line = std::min(std::max(FRecording.CurrentLine() + 1, 1), total);
    lblLine->setText(QString::asprintf("Line %d of %d", line, total));
    const qint64 remaining = RemainingTime(FRecording.ElapsedSeconds(), FRecording.MeasuredLines(), total);
    // Outside a run the estimate is shown as 00:00.
    lblTimeEstimated->setText("Estimated time " + MinutesAndSeconds(FRecording.IsRunning() ? remaining : 0));
}

void TfrmOscilloscope::TimerTimer()
{
    lblTimeElapsed->setText("Elapsed time " + MinutesAndSeconds(FRecording.ElapsedSeconds()));
}

void TfrmOscilloscope::chbShowAllFieldsClick()
{
    // Clearing the boxes runs their own handlers first, so the chart may be redrawn and
    // OptionsChanged emitted before the lines below do so again.
    if (ShowsAllFields()) {
        chbShowPrevLine->setChecked(false);
        chbShowAlterChannels->setChecked(false);
    }
    UpdateEnabledOptions();
    RedrawLines();
    emit OptionsChanged();
}

void TfrmOscilloscope::chbAutoscaleClick()
{
    chrtData->BottomAxis().SetAutoScale(chbAutoscale->isChecked());
    chrtData->LeftAxis().SetAutoScale(chbAutoscale->isChecked());
}

// Serves both edits: a new minimum or maximum sets the whole range of the vertical axis. Under
// autoscale the entry has no effect on it.
void TfrmOscilloscope::edMinEnterValue()
{
    if (!chbAutoscale->isChecked())
        chrtData->LeftAxis().SetRange(edMin->GetValue(), edMax->GetValue());
}

void TfrmOscilloscope::closeEvent(QCloseEvent* event)
{
    // A close event that is not accepted leaves the window open, so it cannot be closed during a
    // run.
    event->setAccepted(!FRecording.IsRunning());
}

} // namespace zr::afmclient
