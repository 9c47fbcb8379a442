/*
 * Declares a window that is driven by the signals of a recording and by its own controls, and that
 * draws through a pacer. Its options are not stored apart from the controls: the getters read the
 * check boxes and the layer edit directly, so these are the one place where the state lives.
 */
#pragma once

#include "afmclient/monitor/frame_pacer.h"
#include "afmclient/monitor/scope_chart.h"
#include "platform/widgets/edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace zr::afmclient {

/// The tool window that shows the line measured last, the run's progress, and the options of the monitor.
class TfrmOscilloscope : public QWidget {
    Q_OBJECT

public:
    TfrmOscilloscope(TRecording& recording, QWidget* parent);

    /// For a run that has just started.
    void SetupDisplay();

    // The getters need the controls that CreateOptions makes, so they cannot be used before it has
    // run.
    bool ShowsAllFields() const { return chbShowAllFields->isChecked(); }
    bool AlternatesChannels() const { return chbShowAlterChannels->isChecked(); }
    int GetLayer() const { return edLayerN->GetValueInt(); }

signals:
    /// One of the three above.
    void OptionsChanged();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* CreateOptions();
    QLayout* CreateStatusLine();
    void ConnectOptions();

    void LineDone();
    void RunEnded();
    void FillChannels();
    void ShowNextChannel();
    void RedrawLines();
    void ShowProgress();
    void UpdateEnabledOptions();

    void TimerTimer();
    void chbShowAllFieldsClick();
    void chbAutoscaleClick();
    void edMinEnterValue();

    TRecording& FRecording;
    // Lines reach RedrawLines through the pacer, while a change of an option may call it directly.
    TFramePacer FPacer{[this] { RedrawLines(); }};
    // Ticks once a second for the elapsed time, from SetupDisplay until RunEnded, and stays off
    // for runs that do not show that time.
    QTimer Timer;

    // The widgets below belong to Qt's parent tree once they are in the layout, so the form does
    // not delete them.
    TScopeChart* chrtData;
    QComboBox* cbDataType;
    QCheckBox* chbOnFlyLeveling;
    QCheckBox* chbSaveRawData;
    QCheckBox* chbShowPrevLine;
    QCheckBox* chbShowAllFields;
    QCheckBox* chbShowAlterChannels;
    QCheckBox* chbLegend;
    QCheckBox* chbAutoscale;
    TGQEdit* edMin;
    TGQEdit* edMax;
    QWidget* pnlLayers;
    TGQEdit* edLayerN;
    QLabel* lblLayerCount;
    QLabel* lblLine;
    QLabel* lblTimeElapsed;
    QLabel* lblTimeEstimated;
    QLabel* lblCurrentSP;
};

} // namespace zr::afmclient
