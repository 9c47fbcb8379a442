#pragma once

#include "afmclient/monitor/oscilloscope.h"
#include "afmclient/monitor/scan_view.h"

#include <QPointer>

namespace zr::afmclient {

/// Opens the oscilloscope and the scan view for each run, and gives the host the data set that the run leaves.
class TMonitor : public QObject {
    Q_OBJECT

public:
    explicit TMonitor(TRecording& recording);
    ~TMonitor() override;

signals:
    /// "Send to Area control panel": a picture, and where it lies in the scanner's range.
    void PictureSent(const QImage& picture, const QRectF& area);

private:
    void EnsureOscilloscope();
    void EnsureScanView();
    void ShowOscilloscope();
    void ShowScanView();
    void PassOptionsToScanView();
    bool HasScanView() const { return frmScanView2D && !frmScanView2D->IsDestroyed(); }

    void HandOver(IZRDataSet* dataSet);
    void HandOverToCrossSection(const IZRDataSet& dataSet) const;
    void HandOverToView2D(const IZRDataSet& dataSet) const;

    TRecording& FRecording;
    QPointer<TfrmOscilloscope> OscilloscopeForm;
    QPointer<TfrmScanView2D> frmScanView2D;
};

} // namespace zr::afmclient
