#pragma once

#include "analysis/histogram/ui/panes.h"
#include "framework/view_form.h"

#include <QMenu>

namespace zr::histogram {

class TFPHistogram;

/// The distributions of a field's heights and angles, as they were when the window was opened.
class TFHistogram final : public TViewForm {
    Q_OBJECT

public:
    TFHistogram(IZRClass* owner, const THistogramSettings& defaults, TFPHistogram& page);

    /// After a change of its settings call `Recalculate`, or for a colour `ApplyColors`.
    TAnalysis& Analysis() { return FAnalysis; }
    void Recalculate();
    void ApplyColors();

    /// Index 0 is M1 and 1 is M2.
    void SetMarker(int index, double height);
    double GetMarker(int index) const { return index == 0 || index == 1 ? FAnalysis.Markers[index] : 0; }

    void FormActivate() override;
    QImage DrawPictureAt(double ratio) override;

signals:
    void MarkersChanged();

private:
    enum TRow { HeightRow, OrientationRow, TiltRow };

    void FormDestroy() override;
    QStringList TextFormats() const override { return {"Text file"}; }
    TStatus SaveText(const QString& path, int index) override;
    QStringList ReportLines() override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    void PlacePanes();
    void MakeMenus();
    void ASaveTopsExecute(const QString& name, TRange limits);
    /// A chart with its information beside it.
    QImage RowPicture(TRow row, double ratio = 1) const;

    TFPHistogram& FPage;
    TAnalysis FAnalysis;
    THeightPane* IMHD;
    TRosePane* IMOD;
    TTiltPane* IMTD;
    TInfoPane* IMInfoHD;
    TInfoPane* IMInfoOD;
    TInfoPane* IMInfoTD;
    QMenu* MIHistogram;
    QMenu* PopupMenu;
};

} // namespace zr::histogram
