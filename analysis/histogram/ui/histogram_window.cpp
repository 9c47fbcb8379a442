/*
 * Builds a window that shows one field's height, tilt and orientation distributions as charts,
 * each with a text pane beside it. One analysis object holds the settings, the markers and the
 * results, and the charts draw straight from it, so a change goes into the analysis first and the
 * panes are refreshed after it. Dragged selectors and marker values typed on the settings page
 * both end in SetMarker, which signals the new positions back to the page. The menus save clamped
 * copies of the field or pictures of single rows.
 */
#include "analysis/histogram/ui/histogram_window.h"

#include "analysis/histogram/ui/settings_page.h"
#include "framework/module.h"
#include "framework/processing.h"
#include "framework/selection.h"
#include "platform/system/safe_file.h"
#include "platform/widgets/named.h"

#include <QContextMenuEvent>
#include <QGridLayout>

namespace zr::histogram {

namespace {

// Counts what MakeMenus itself puts in PopupMenu, seven actions and one separator, so it has to
// change along with that method.
constexpr int OwnPopupItems = 8;

void APropertiesExecute()
{
    ModuleHost->ViewPropertyFrames()->Show(TFPHistogram::Path);
}

} // namespace

// FAnalysis is declared ahead of the panes and so exists when they take their reference to it.
TFHistogram::TFHistogram(IZRClass* owner, const THistogramSettings& defaults, TFPHistogram& page)
    : TViewForm(owner), FPage(page),
      FAnalysis(owner->GetDataField(), TSelection::Of(FindView2D(owner->GetDataField())).Rect(), defaults),
      IMHD(Named<THeightPane>("IMHD", FAnalysis)), IMOD(Named<TRosePane>("IMOD", FAnalysis)),
      IMTD(Named<TTiltPane>("IMTD", FAnalysis)), IMInfoHD(Named<TInfoPane>("IMInfoHD")),
      IMInfoOD(Named<TInfoPane>("IMInfoOD")), IMInfoTD(Named<TInfoPane>("IMInfoTD")),
      MIHistogram(Named<QMenu>("MIHistogram", ModuleText(4, "Histogram"), this)),
      PopupMenu(Named<QMenu>("PopupMenu", this))
{
    setObjectName("TFHistogram");
    setWindowTitle(owner->GetDataField()->GetDisplayName() + " - " + ModuleText(3, "Histogram"));
    setWindowIcon(ModuleIcon("RC_MODULEICON"));
    PlacePanes();
    MakeMenus();
    ApplyColors();
    connect(&IMHD->Selectors(), &TGQGraphSelectors::SelectorChanging, this,
            [this](int index) { SetMarker(index, IMHD->Selectors()[index].Pos()); });
    // ApplyColors must have run by now, because it gives IMInfoHD its minimum width. For a matrix,
    // 600 is the sum of the row shares, 250 + 190 + 160.
    SetClientSize({330 + IMInfoHD->minimumWidth(), FAnalysis.IsMatrix() ? 600 : 430});
}

// A row's share is its stretch factor, and half of it is the chart's least height, so 250 gives
// 125 pixels. A share of 0 hides the row.
void TFHistogram::PlacePanes()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(0);
    grid->setColumnStretch(0, 1);
    const auto place = [&](TRow row, TGQImage* chart, TGQImage* info, int share) {
        grid->addWidget(chart, row, 0);
        grid->addWidget(info, row, 1);
        grid->setRowStretch(row, share);
        chart->setMinimumSize(200, share / 2);
        chart->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        for (TGQImage* pane : {chart, info}) {
            connect(pane, &TGQImage::DblClick, this, APropertiesExecute);
            // Hidden panes still exist, so ApplyColors can refresh all six without asking whether
            // the field is a matrix.
            if (share == 0)
                pane->hide();
        }
    };
    place(HeightRow, IMHD, IMInfoHD, 250);
    place(OrientationRow, IMOD, IMInfoOD, FAnalysis.IsMatrix() ? 190 : 0);
    place(TiltRow, IMTD, IMInfoTD, 160);
}

void TFHistogram::MakeMenus()
{
    // Both menus hold the same QAction, so they share its enabled state and its handler.
    const auto add = [this](const QString& name, const QString& caption, bool enabled, auto execute) {
        QAction* action = MIHistogram->addAction(caption, this, execute);
        action->setObjectName(name);
        action->setEnabled(enabled);
        PopupMenu->addAction(action);
    };
    // The limits come as a function that runs when the action is chosen. A plain range would
    // freeze the markers where they stood at construction.
    const auto addClamp = [&](const QString& name, const QString& caption, auto limits) {
        add(name, caption, FAnalysis.IsMatrix(), [=, this] { ASaveTopsExecute(caption, limits()); });
    };
    const auto addPicture = [&](const QString& name, const QString& caption, TRow row) {
        add(name, caption, row != OrientationRow || FAnalysis.IsMatrix(),
            [=, this] { ModuleHost->SaveImage({}, RowPicture(row), TImageFormat::Ask); });
    };

    constexpr double endless = std::numeric_limits<double>::infinity();
    add("AProperties", ModuleText(5, "Properties"), true, APropertiesExecute);
    addClamp("ASaveTops", ModuleText(6, "Save Z>M1"), [this] { return TRange{GetMarker(0), endless}; });
    addClamp("ASaveValleys", ModuleText(7, "Save Z<M1"), [this] { return TRange{-endless, GetMarker(0)}; });
    addClamp("actSaveBetween", ModuleText(31, "Save M1<Z<M2"), [this] { return FAnalysis.BetweenMarkers(); });
    addPicture("actSaveHeightImage", ModuleText(32, "Save height image"), HeightRow);
    addPicture("actSaveTiltImage", ModuleText(33, "Save tilt image"), TiltRow);
    addPicture("actSaveOrientImage", ModuleText(34, "Save orientation image"), OrientationRow);
    PopupMenu->addSeparator();
    AddMergedMenu(MIHistogram);
}

void TFHistogram::Recalculate()
{
    FAnalysis.Recalculate();
    ApplyColors();
}

void TFHistogram::ApplyColors()
{
    IMHD->Refresh();
    IMOD->Refresh();
    IMTD->Refresh();
    const TColor background = FAnalysis.Settings.BackgroundColor;
    IMInfoHD->Refresh(FAnalysis.HeightLines(), background);
    IMInfoOD->Refresh({FAnalysis.OrientationLines()}, background);
    IMInfoTD->Refresh({FAnalysis.TiltLines()}, background);
}

// An index other than 0 or 1 is ignored. Moving a marker leaves the height distribution alone; the
// angles are recalculated only while they are restricted to the markers.
void TFHistogram::SetMarker(int index, double height)
{
    if (index != 0 && index != 1)
        return;
    FAnalysis.Markers[index] = height;
    if (FAnalysis.RestrictToMarkers)
        FAnalysis.RecalculateAngles();
    ApplyColors();
    emit MarkersChanged();
}

void TFHistogram::FormActivate()
{
    FPage.AttachToForm(this);
}

// Without this the page would keep a pointer to a destroyed window. Release does nothing if the
// page has already moved on to another one.
void TFHistogram::FormDestroy()
{
    FPage.Release(this);
}

// The menu caption also names the result field. The clamping is done on the matrix that
// MakeResultField hands over, and a null result shows nothing.
void TFHistogram::ASaveTopsExecute(const QString& name, TRange limits)
{
    const IH<IZRDataField> result = MakeResultField(CurrentField(), {name}, Owner(), [limits](TPZRMatrixData& matrix) {
        ClampHeights(*matrix, limits);
        return true;
    });
    if (result)
        ShowResult(result);
}

QImage TFHistogram::RowPicture(TRow row, double ratio) const
{
    // The order has to match TRow, whose values index this array.
    const std::pair<TGQBufferedImage*, TGQBufferedImage*> panes[] = {
        {IMHD, IMInfoHD}, {IMOD, IMInfoOD}, {IMTD, IMInfoTD}};
    return JoinPictures(panes[row].first->SaveToBitmap(ratio), panes[row].second->SaveToBitmap(ratio), Qt::Horizontal);
}

QImage TFHistogram::DrawPictureAt(double ratio)
{
    QImage picture = RowPicture(HeightRow, ratio);
    if (FAnalysis.IsMatrix())
        picture = JoinPictures(picture, RowPicture(OrientationRow, ratio), Qt::Vertical);
    return JoinPictures(picture, RowPicture(TiltRow, ratio), Qt::Vertical);
}

TStatus TFHistogram::SaveText(const QString& path, int)
{
    return WriteFileSafely(path, FAnalysis.DistributionsAsText(CurrentField()->GetDataSet()->GetName()).toUtf8());
}

QStringList TFHistogram::ReportLines()
{
    QStringList lines = TViewForm::ReportLines();
    for (const QStringList& group : FAnalysis.HeightLines())
        lines += group;
    return lines + FAnalysis.TiltLines() + (FAnalysis.IsMatrix() ? FAnalysis.OrientationLines() : QStringList());
}

void TFHistogram::contextMenuEvent(QContextMenuEvent* event)
{
    ExtendPopup(*PopupMenu, OwnPopupItems);
    PopupMenu->popup(event->globalPos());
}

} // namespace zr::histogram
