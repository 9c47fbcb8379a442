#pragma once

#include "crosssection/ui/chart_input.h"
#include "crosssection/ui/chart_overlay.h"
#include "crosssection/ui/text_exporter.h"
#include "crosssection/ui/view_link.h"
#include "framework/view_form.h"

namespace zr::crosssection {

class TFADCrossSection;
class TFCSProperties;

/// The paths of the module's pages in the host's panels.
inline constexpr char PropertiesPagePath[] = "CrossSection";
inline constexpr char StatisticsPagePath[] = "Profile";

/// The profile window: a chart of matrices along the selection of a 2D view, or of columns of tables.
///
/// Its operations change the `TProfile` and then bring chart, pages and 2D view up to date.
class TFCrossSection : public TViewForm {
    Q_OBJECT

public:
    TFCrossSection(IZRClass* wrapper, const TCSDefaults& defaults, TFCSProperties& properties,
                   TFADCrossSection& statistics);

    TProfile& Profile() { return FProfile; }
    TProfileChart& Chart() { return *IMCrossSection; }
    TCSGraphSettings& GraphSettings() { return FGraphSettings; }
    /// The field on which the window was opened.
    IZRDataField* SourceField() const { return TViewForm::CurrentField(); }
    /// Whether the 2D view that the path follows numbers its rows from the top.
    bool RowsFromTop() const { return FViewLink.RowsFromTop(); }

    /// The new line becomes the current one.
    void AddLine(IZRDataField* source);
    /// The last line stays.
    void DeleteLine(int index);
    void SetCurrentLine(int index);
    /// Gives the current line another source.
    void SetCurrentDataField(IZRDataField* field);

    void RebuildProfiles();
    /// Follows a change of one line's options. Without `recomputeTilt` the line keeps its midline.
    void ApplyLineProcessing(int index, bool recomputeTilt);
    /// Makes `nodes` the path, here and in the 2D view.
    void ApplySelectionNodes(TSelPoints nodes);
    /// Follows a change of `GraphSettings`.
    void ApplyAxesSettings();
    /// Follows a change of markers, labels or the visible range.
    void RefreshReadouts();

    /// To the current line, at the active marker.
    void AddLabel() { AddLabelAt(FProfile.Marker(FProfile.ActiveMarker())); }
    void AddLabelAt(double distance);
    void ClearLabels();

    /// The whole text of the info line under `pixel` of the chart, or nothing.
    QString InfoLineAt(QPoint pixel) const { return FOverlay.InfoLineAt(pixel); }

    void FormActivate() override;
    QImage DrawPictureAt(double ratio) override { return IMCrossSection->SaveToBitmap(ratio); }

signals:
    /// Another line is current, or the lines or their sources have changed.
    void LinesChanged();
    /// The curves are new, and with them perhaps the path, the units and the ranges of the axes.
    void CurvesChanged();

protected:
    void HandleEvent(int event, void* a, void* b) override;
    void FormDestroy() override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    QStringList TextFormats() const override;
    TStatus SaveText(const QString& path, int index) override;
    IZRDataField* CurrentField() const override;
    QStringList ReportLines() override;
    void GetSaveFilter(TWMGetSaveFilter& message) override;
    void GetCurrentData(TWMGetCurrentData& message) override;
    void AddToReport(IZRReport& report) override;

private:
    void CreateMenus();
    void AttachToDataSet();
    void AppendLine(IZRDataField* source);
    void AnnounceLines();
    void PathChanged(TViewLink::TChange change);
    QStringList Statistics() const;

    void MIPropertiesClick();
    void actEditNamesExecute();
    void MICalibrateClick();

    const TCSDefaults& FDefaults;
    TFCSProperties& FProperties;
    TFADCrossSection& FStatistics;

    TCSProfileSettings FProfileSettings;
    TCSGraphSettings FGraphSettings;
    TProfile FProfile;
    /// Counts the lines ever added, and so picks the next colour.
    std::uint8_t FColorCounter = 0;
    /// The correction that the user accepted last.
    std::optional<TCalibration> FCalibration;

    TProfileChart* IMCrossSection;
    QMenu* PopupMenu = nullptr;
    TButtonBar FButtons{*IMCrossSection};
    TChartOverlay FOverlay{*IMCrossSection, FProfile, FButtons, FProfileSettings, FGraphSettings};
    TChartInput FInput{*this, FButtons};
    TViewLink FViewLink{FProfile, [this](TViewLink::TChange change) { PathChanged(change); }};
    TTextExporter FExporter{FProfile};
};

} // namespace zr::crosssection
