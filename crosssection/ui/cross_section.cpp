/*
 * Holds one profile window together: it owns the profile, shows its chart, and keeps the linked
 * view and the shared properties and statistics pages in step. Changes of data or path go through
 * RebuildProfiles, which reads all lines again; changes to one line's processing go through
 * ApplyLineProcessing. Both end in RefreshReadouts, which confines the markers, recomputes their
 * figures and redraws, and then announce the new curves by a signal. The rest serves the menus,
 * keys, text export and reports.
 */
#include "crosssection/ui/cross_section.h"

#include "crosssection/ui/calibration_dialogs.h"
#include "crosssection/ui/edit_names.h"
#include "crosssection/ui/properties_page.h"
#include "crosssection/ui/statistics_page.h"
#include "framework/module.h"
#include "platform/data/matrix_data.h"
#include "platform/widgets/curve_colors.h"
#include "platform/widgets/dialogs.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QVBoxLayout>

namespace zr::crosssection {
namespace {

/// The six commands and the separator below them.
constexpr int OwnPopupItems = 7;

} // namespace

TFCrossSection::TFCrossSection(IZRClass* wrapper, const TCSDefaults& defaults, TFCSProperties& properties,
                               TFADCrossSection& statistics)
    : TViewForm(wrapper), FDefaults(defaults), FProperties(properties), FStatistics(statistics),
      FProfileSettings(defaults.Profile), FGraphSettings(defaults.Graph),
      IMCrossSection(new TProfileChart(FProfile, FProfileSettings, this))
{
    setObjectName("FCrossSection");
    setWindowTitle(ModuleText(2, "Profile"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(150, 140);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(IMCrossSection);
    SetClientSize({600, 332});

    connect(IMCrossSection, &TGQChart::DblClick, this, &TFCrossSection::MIPropertiesClick);
    // While the chart is still moving the readouts are left alone; they are computed once, when
    // the movement has ended.
    connect(IMCrossSection, &TGQChart::Moved, this, [this] {
        if (!IMCrossSection->IsMoving())
            RefreshReadouts();
    });
    CreateMenus();
    AttachToDataSet();
}

void TFCrossSection::CreateMenus()
{
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName("PopupMenu");
    auto* mainMenu = new QMenu(windowTitle(), this);
    mainMenu->setObjectName("MIProfile");

    // Puts the same action into both menus, so the two cannot differ in caption or handler. A
    // command added here must also be counted in OwnPopupItems; the separators of the main menu
    // alone do not matter to it.
    const auto add = [&](const char* name, const QString& caption, const char* hint, auto handler) {
        auto* action = new QAction(caption, this);
        action->setObjectName(name);
        action->setStatusTip(hint);
        connect(action, &QAction::triggered, this, handler);
        PopupMenu->addAction(action);
        mainMenu->addAction(action);
    };
    add("AProperties", ModuleText(3, "Properties"), "Show the options of the lines and axes",
        &TFCrossSection::MIPropertiesClick);
    add("actEditNames", ModuleText(50, "Edit names"), "Edit the titles and units of the lines",
        &TFCrossSection::actEditNamesExecute);
    mainMenu->addSeparator();
    add("ACalcMiddleLine", ModuleText(32, "Calculate midline"), "Read the lines anew and fit their midlines",
        &TFCrossSection::RebuildProfiles);
    add("ACalibrate", ModuleText(33, "Calculate correction"),
        "Fit the scanner's nonlinearity to four or more labels on a grating", &TFCrossSection::MICalibrateClick);
    mainMenu->addSeparator();
    // A menu item needs the word that a button beside the labels' list could leave out.
    add("AAddLabel", ModuleText(27, "Add label"), "Add a label to the current line at the active marker",
        &TFCrossSection::AddLabel);
    add("AClearAllLabels", ModuleText(28, "Clear all labels"), "Clear the labels of all lines",
        &TFCrossSection::ClearLabels);
    PopupMenu->addSeparator();
    AddMergedMenu(mainMenu);
}

void TFCrossSection::AttachToDataSet()
{
    IZRDataField* field = SourceField();
    // Without a source field the window stays open with an empty profile, which is why the other
    // methods check for a current line.
    if (!field)
        return;
    setWindowTitle(field->GetDisplayName(TNameScope::Program) + " - " + windowTitle());
    // The profile object is assigned to, not exchanged, so the references that the chart and the
    // input handler hold stay valid. It must happen before AppendLine, whose line would otherwise
    // be lost. Only a matrix source gets linked to a view.
    FProfile = TProfile(ModuleHost->CreateDataSet(), field->Properties().Has(MatrixDataKind));
    if (FProfile.IsMatrix())
        FViewLink.Attach(field);
    AppendLine(field);
    RebuildProfiles();
}

void TFCrossSection::FormActivate()
{
    // Activated by its title bar, the window still takes the keys that move the markers.
    if (!isAncestorOf(QApplication::focusWidget()))
        setFocus();
    FProperties.AttachToForm(this);
    // Fields may have come and gone since the page listed them.
    emit LinesChanged();
    ModuleHost->AdditionalDataFrames()->Show(StatisticsPagePath);
    FStatistics.ShowStatistics(this, Statistics());
}

void TFCrossSection::HandleEvent(int event, void* a, void*)
{
    if (event == ZRE_FORM_CLOSING)
        FViewLink.FormClosing(static_cast<const IZRClass*>(a));
}

// The view link and the shared pages let go of the window before the profile is emptied, as they
// work with its data. The properties page is released only if it still shows this window; by now
// it may belong to another.
void TFCrossSection::FormDestroy()
{
    FViewLink.Detach();
    if (FProperties.Window() == this)
        FProperties.AttachToForm(nullptr);
    FStatistics.Forget(this);
    FExporter.DropMergedTable();
    FProfile = {};
}

void TFCrossSection::AppendLine(IZRDataField* source)
{
    TCSLineData& line = FProfile.AddLine(source, FDefaults.Line);
    line.Axis = LeftAxisIndex;
    line.Color = CurveColor(FColorCounter++);
}

void TFCrossSection::AddLine(IZRDataField* source)
{
    AppendLine(source);
    RebuildProfiles();
    SetCurrentLine(FProfile.GetLineCount() - 1);
}

void TFCrossSection::DeleteLine(int index)
{
    // The last remaining line cannot be deleted. The index itself is not checked here.
    if (FProfile.GetLineCount() < 2)
        return;
    FProfile.DeleteLine(index);
    RebuildProfiles();
    AnnounceLines();
}

void TFCrossSection::SetCurrentLine(int index)
{
    // An index out of range or already current changes nothing and sends no signal. Otherwise a
    // redraw is enough, since the curves stay as they are.
    if (index == FProfile.CurrentIndex() || index < 0 || index >= FProfile.GetLineCount())
        return;
    FProfile.SetCurrentIndex(index);
    IMCrossSection->Redraw();
    AnnounceLines();
}

void TFCrossSection::SetCurrentDataField(IZRDataField* field)
{
    TCSLineData* line = FProfile.GetCurrentLine();
    if (line && field && field != line->SourceField) {
        FProfile.ReplaceLineSource(*line, field);
        RebuildProfiles();
    }
    // Sent also when the field was null or the same as before, so listeners refresh after every
    // request.
    emit LinesChanged();
}

void TFCrossSection::AnnounceLines()
{
    ModuleHost->SetActiveDataField(CurrentField());
    emit LinesChanged();
}

// The series are filled from the rebuilt profile, and the axes are set after that.
// ApplyAxesSettings finishes with RefreshReadouts, so callers need no refresh of their own.
void TFCrossSection::RebuildProfiles()
{
    FProfile.RebuildProfiles();
    IMCrossSection->RefreshAllSeries();
    ApplyAxesSettings();
    emit CurvesChanged();
}

// The cheaper counterpart of RebuildProfiles: it processes one line again and fills only that
// line's series and midline.
void TFCrossSection::ApplyLineProcessing(int index, bool recomputeTilt)
{
    FProfile.ApplyLineProcessing(FProfile.GetLine(index), recomputeTilt);
    IMCrossSection->FillLineSeries(index);
    IMCrossSection->UpdateMiddleLine(index);
    RefreshReadouts();
    emit CurvesChanged();
}

void TFCrossSection::ApplySelectionNodes(TSelPoints nodes)
{
    // The comparison has to come before the nodes are moved into the path. Setting the same nodes
    // again keeps the labels; the type of the path is kept in either case.
    if (nodes != FProfile.Path().Nodes)
        FProfile.ClearLabels();
    FProfile.SetPath({FProfile.Path().Type, std::move(nodes)});
    RebuildProfiles();
    FViewLink.PushPath();
}

void TFCrossSection::PathChanged(TViewLink::TChange change)
{
    // Labels sit at distances along the path, which hold for as long as its nodes stay put.
    if (change != TViewLink::TChange::Unmoved)
        FProfile.ClearLabels();
    // Splines are off during a drag, when changes come in quick succession, and allowed again with
    // the first change that is not part of one.
    IMCrossSection->SetSplinesAllowed(change != TViewLink::TChange::Dragging);
    FProperties.AttachToForm(this);
    RebuildProfiles();
}

void TFCrossSection::ApplyAxesSettings()
{
    IMCrossSection->ApplyAxesSettings(FGraphSettings);
    RefreshReadouts();
}

void TFCrossSection::RefreshReadouts()
{
    if (IsDestroyed())
        return;
    // The order matters: markers are first brought into the visible range, then the figures are
    // computed from where they now stand, and only then are chart, view and statistics page
    // updated from those figures.
    FProfile.ConfineTo(IMCrossSection->VisibleDistances());
    FProfile.CalcMarkerStats();
    IMCrossSection->Redraw();
    FViewLink.RedrawMarkers();
    FStatistics.ShowStatistics(this, Statistics());
}

QStringList TFCrossSection::Statistics() const
{
    QStringList text = StatisticsText(FProfile, IMCrossSection->ValueReader(), ModuleText(26, "LABELS"));
    if (FCalibration)
        text << CalibrationText(*FCalibration);
    return text;
}

void TFCrossSection::AddLabelAt(double distance)
{
    if (TCSLineData* line = FProfile.GetCurrentLine()) {
        // Only the distance is set here; the box gets its size and place when the label is next
        // painted.
        line->Labels.push_back({.X = distance});
        RefreshReadouts();
    }
}

void TFCrossSection::ClearLabels()
{
    FProfile.ClearLabels();
    RefreshReadouts();
}

void TFCrossSection::MIPropertiesClick()
{
    ModuleHost->ViewPropertyFrames()->Show(PropertiesPagePath);
}

void TFCrossSection::actEditNamesExecute()
{
    // The dialog runs its own event loop, in which this window may be closed. The QPointer turns
    // null then, and no member is touched after the dialog returns.
    const QPointer alive(this);
    TFEditNames dialog(FProfile.Lines());
    if (ShowModal(dialog) && alive) {
        dialog.Apply(FProfile.Lines());
        RebuildProfiles();
    }
}

void TFCrossSection::MICalibrateClick()
{
    const QPointer alive(this);
    const TCSLineData* line = FProfile.GetCurrentLine();
    // `line` is used only before the dialog opens, because the profile may change while it is
    // shown. Without a line or a usable fit no dialog appears, and an earlier calibration stays in
    // place, as it does when the user rejects the new one.
    const std::optional<TCalibration> fitted = line ? CalibrateFromLabels(*line) : std::nullopt;
    const std::optional<TCalibration> accepted = fitted ? ReviewCalibration(*fitted) : std::nullopt;
    if (accepted && alive) {
        FCalibration = accepted;
        RefreshReadouts();
    }
}

void TFCrossSection::keyPressEvent(QKeyEvent* event)
{
    // A key without a meaning here is marked as not accepted, so Qt passes it on to the parent
    // widget.
    event->setAccepted(FInput.FormKeyDown(*event));
}

void TFCrossSection::keyReleaseEvent(QKeyEvent* event)
{
    // A held space bar also produces releases marked as automatic repeats; ignoring them gives one
    // label for each real key stroke.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
        AddLabel();
    else
        event->ignore();
}

void TFCrossSection::contextMenuEvent(QContextMenuEvent* event)
{
    ExtendPopup(*PopupMenu, OwnPopupItems);
    PopupMenu->popup(event->globalPos());
}

IZRDataField* TFCrossSection::CurrentField() const
{
    const TCSLineData* line = FProfile.GetCurrentLine();
    return line ? line->Table.GetField() : nullptr;
}

void TFCrossSection::GetCurrentData(TWMGetCurrentData& message)
{
    // The merged table built for a save is dropped before the base class answers, so that it is
    // not left over for this request.
    FExporter.DropMergedTable();
    TViewForm::GetCurrentData(message);
}

void TFCrossSection::GetSaveFilter(TWMGetSaveFilter& message)
{
    // The base class answers first; only then does the merged table, if one could be built, become
    // the active field.
    TViewForm::GetSaveFilter(message);
    if (IZRDataField* merged = FExporter.BuildMergedTable())
        ModuleHost->SetActiveDataField(merged);
}

QStringList TFCrossSection::TextFormats() const
{
    return FProfile.IsMatrix() ? QStringList{"Text file", "Profile for all fields"} : QStringList{"Text file"};
}

TStatus TFCrossSection::SaveText(const QString& path, int index)
{
    // The index follows the order of TextFormats. Index 1 is offered only for a matrix profile,
    // which has a source field, and so it may be dereferenced here.
    return index == 0 ? FExporter.SaveLinesAsText(path)
                      : FExporter.SaveAllFieldsAsText(path, *SourceField()->GetDataSet());
}

QStringList TFCrossSection::ReportLines()
{
    const QString name = SourceField() ? SourceField()->GetDisplayName(TNameScope::Program) : QString();
    QStringList lines{(FProfile.IsMatrix() ? "Cross-section for " : "File: ") + name};
    if (!FProfile.Path().Nodes.empty())
        lines << NodesText(FProfile.Path().Nodes, TPZRMatrixData(SourceField())->GetSPMMatrixMinInfo(),
                           FViewLink.RowsFromTop());
    // The report takes all the info lines, also those switched off on the chart, and lists them
    // from the top down.
    const TInfoLines info = FOverlay.InfoLines();
    return lines << "Markers:" << info.AbsoluteValues << info.DiffBetweenMarkers << info.DiffBetween2Lines;
}

void TFCrossSection::AddToReport(IZRReport& report)
{
    report.AddPicture(ReportPicture(report));
    report.AddText(ReportLines());
    report.AddText(Statistics());
    report.EndEntry();
}

} // namespace zr::crosssection
