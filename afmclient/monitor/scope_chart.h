#pragma once

#include "afmclient/processes/recording.h"
#include "platform/widgets/chart.h"

namespace zr::afmclient {

/// The oscilloscope's curves: the current line of one channel or of all, with its backward or lifted partner.
class TScopeChart : public TGQChart {
public:
    struct TChoice {
        /// An index of `Channels`.
        int Channel = 0;
        int Layer = 1;
        bool AllChannels = false;
        bool PreviousLine = false;
    };

    explicit TScopeChart(const TRecording& recording);

    /// Makes the series for a run that has just started: one for each channel, one for each partner, and those
    /// for the previous line.
    void SetupSeries();

    /// The names of the channels that have arrived, and the one to show first.
    QStringList Channels() const;
    int PreferredChannel() const;

    void ShowCurves(const TChoice& choice);

private:
    void ShowLineTables(int channel);
    void ShowMatrixLines(int channel, const TChoice& choice);
    void ShowTableColumns(int series, const TPTableData& table, int column, const QString& suffix);
    void ShowMatrixLine(int series, IZRDataField* field, int line, const QString& title);
    IZRDataField* FindPartner(const IZRDataField* field) const;
    TPTableData Table(const QString& name) const;
    bool HasPartners() const;

    const TRecording& FRecording;
    int FChannelCount = 0;
    int FPrevLineSeries = 0;
};

} // namespace zr::afmclient
