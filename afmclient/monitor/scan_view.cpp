/*
 * Shows a recording's matrix channels in up to four panes, with a grey scale beside the single
 * one, and keeps them in step with the run. BindDataSet gives the panes their fields and sets
 * FFollowing. From then on LineDone gathers line numbers in FNewLines and asks FPacer for a frame,
 * and ShowNewLines, the pacer's callback, hands the gathered lines to the panes in one go. Started
 * clears FFollowing, so lines that come before the next BindDataSet are ignored and the panes keep
 * the earlier fields. The window's size is reckoned in SetViewSize from the size of one pane.
 */
#include "afmclient/monitor/scan_view.h"

#include "afmclient/panel/controls.h"
#include "afmclient/parameters/document.h"
#include "afmclient/processes/channel_names.h"
#include "platform/data/units.h"
#include "platform/system/ansi_text.h"

#include <QGridLayout>
#include <QMdiSubWindow>
#include <QStyle>

#include <algorithm>

namespace zr::afmclient {

namespace {

// Indexed by pane number, so each table needs an entry for each of the four panes. DynamicChannels
// serves every mode other than StaticMode.
constexpr const char* StaticChannels[] = {"Topography", "Deflection", "Torsion", "4th channel"};
constexpr const char* DynamicChannels[] = {"Topography", "Amplitude", "Phase", "4th channel"};

constexpr QSize SmallestPane{50, 50};

} // namespace

TfrmScanView2D::TfrmScanView2D(const TRecording& recording)
    : FRecording(recording), PaletteBar(Named<TGQPaletteBar>("PaletteBar"))
{
    setObjectName("frmScanView2D");
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(0);
    for (int i = 0; i < std::ssize(FPanes); ++i) {
        TfrmView2D* pane = FPanes[i] = Named<TfrmView2D>(QString("frmView2D%1").arg(i + 1));
        grid->addWidget(pane, i / 2, i % 2);
        connect(pane, &TfrmView2D::ViewSizeChosen, this, &TfrmScanView2D::SetViewSize);
        connect(pane, &TfrmView2D::PictureSent, this, [this](const QImage& picture, const QRectF& part) {
            // Stretches the unit square over FArea: with an area 50 wide and 40 high at (10, 20),
            // the part (0, 0, 1, 0.5) becomes 50 by 20 at (10, 20). FArea is read when the signal
            // comes, so a later run's area counts too.
            const QTransform toArea(FArea.width(), 0, 0, FArea.height(), FArea.left(), FArea.top());
            emit PictureSent(picture, toArea.mapRect(part));
        });
    }
    PaletteBar->Axis().SetScaleVisible(false);
    // Fixed, so that the bar does not change its width as the numbers on it change; SetViewSize
    // adds this width to that of the single pane.
    PaletteBar->setFixedWidth(fontMetrics().horizontalAdvance("-000.00000"));
    grid->addWidget(PaletteBar, 0, 2);
    connect(FPanes[0], &TfrmView2D::Refreshed, this, &TfrmScanView2D::UpdatePaletteBar);

    connect(&recording, &TRecording::Started, this, [this] { FFollowing = false; });
    connect(&recording, &TRecording::LineDone, this, &TfrmScanView2D::LineDone);
    connect(&recording, &TRecording::Rebuilt, this, &TfrmScanView2D::ShowRebuiltFields);
    connect(&recording, &TRecording::Ended, this, [this] {
        // Flushed before the colouring, so that FinishColors comes after any drawing that the
        // flush brings about.
        FPacer.Flush();
        for (TfrmView2D* pane : FPanes)
            pane->FinishColors();
    });
}

void TfrmScanView2D::FormClose()
{
    if (FFollowing && FRecording.IsRunning())
        parentWidget()->showMinimized();
    else
        Destroy();
}

void TfrmScanView2D::FormDestroy()
{
    // The recording is cut off first, so that no signal of its can ask for another frame once the
    // pacer is cancelled; then the panes let go of their fields.
    FRecording.disconnect(this);
    FPacer.Cancel();
    for (TfrmView2D* pane : FPanes)
        pane->SetField(nullptr);
}

void TfrmScanView2D::BindDataSet()
{
    const TRunSetup& run = FRecording.Setup();
    FFollowing = true;
    FNewLines = {};
    FArea = run.Area;
    FActualSize = run.ActualSize;

    for (TfrmView2D* pane : FPanes) {
        // All panes are emptied before the first one is filled, because ChooseField passes over
        // whatever any pane still shows.
        pane->SetField(nullptr);
        pane->SetScanned(run.Pattern, FRecording.MeasuredLines());
        pane->hide();
    }
    // Stops at the first pane without a field, so the bound panes are always the first FBoundCount
    // ones; ArrangePanes and SetViewSize rely on this.
    for (FBoundCount = 0; FBoundCount < std::ssize(FPanes); ++FBoundCount) {
        IZRDataField* field = ChooseField(FBoundCount);
        if (!field)
            break;
        FPanes[FBoundCount]->SetField(field);
        FPanes[FBoundCount]->SetActualSize(FActualSize);
    }
    ArrangePanes();
    SetViewSize(FPanes[0]->PaneSize());
    UpdateCaption();
}

/// The pane's own channel in this mode, or else the first field that no other pane shows.
IZRDataField* TfrmScanView2D::ChooseField(int pane) const
{
    const IZRDataSet& dataSet = *FRecording.Shown();
    const QString channel = (FRecording.Setup().AfmMode == StaticMode ? StaticChannels : DynamicChannels)[pane];
    std::vector<IZRDataField*> candidates = dataSet.ListFields();
    // Nulls may stand here; the search below skips them. With only Topography and Phase in a
    // dynamic mode, pane 1 finds no Amplitude and takes Phase, and pane 2 finds nothing left,
    // which ends the binding at two panes.
    candidates.insert(candidates.begin(), {dataSet.FindField(channel, channel), dataSet.GetField(channel, 0)});

    const auto found = std::ranges::find_if(candidates, [this](const IZRDataField* field) {
        return field && std::ranges::find(FPanes, field, &TfrmView2D::Field) == FPanes.end();
    });
    return found == candidates.end() ? nullptr : *found;
}

void TfrmScanView2D::UpdateCaption()
{
    const TPZRMatrixData matrix(FPanes.back()->Field());
    if (!matrix)
        return setWindowTitle(FRecording.Setup().Name);
    const TSPMMatrixMinInfo info = matrix->GetSPMMatrixMinInfo();
    setWindowTitle(QString::asprintf("Scanning View 2D - %.0f%s x %.0f%s [%d x %d]", 1.0 * info.Nx * info.X.Scale,
                                     qUtf8Printable(FixedText(info.X.Unit)), 1.0 * info.Ny * info.Y.Scale,
                                     qUtf8Printable(FixedText(info.Y.Unit)), info.Nx, info.Ny));
}

void TfrmScanView2D::SetShowAllFields(bool on)
{
    // The new setting is kept even when nothing is bound yet, and the next BindDataSet lays the
    // panes out by it.
    if (std::exchange(FShowAll, on) == on || FBoundCount == 0)
        return;
    // Read before ArrangePanes lays the grid out anew, so that the window grows or shrinks around
    // panes of unchanged size.
    const QSize paneSize = FPanes[0]->size();
    ArrangePanes();
    SetViewSize(paneSize);
}

void TfrmScanView2D::ArrangePanes()
{
    PaletteBar->setVisible(!FShowAll);
    for (int i = 0; i < std::ssize(FPanes); ++i) {
        FPanes[i]->setVisible(i < FBoundCount && (i == 0 || FShowAll));
        // Has to follow setVisible, since a hidden pane ignores a refresh and would come up with
        // an old image.
        FPanes[i]->RefreshAll();
    }
    auto* grid = static_cast<QGridLayout*>(layout());
    for (const int i : {0, 1}) {
        // A column or row without a pane gets no stretch, and leaves its room to the others.
        // isHidden, unlike isVisible, also answers rightly before the window itself is on screen.
        grid->setColumnStretch(i, FPanes[i]->isHidden() ? 0 : 1);
        grid->setRowStretch(i, FPanes[2 * i]->isHidden() ? 0 : 1);
    }
    grid->activate();
}

void TfrmScanView2D::SetViewSize(QSize paneSize)
{
    paneSize = paneSize.expandedTo(SmallestPane);
    // An image of very many rows is scrolled, and its scroll bar needs room.
    const int tallest = TPZRMatrixData(FirstField())->GetNx() + paneSize.width();
    if (FActualSize && tallest < paneSize.height())
        paneSize = {paneSize.width() + 20, tallest};

    // Two bound panes lie side by side; three already need the second row, with one cell left
    // empty.
    const int columns = FShowAll && FBoundCount >= 2 ? 2 : 1;
    const int rows = FShowAll && FBoundCount >= 3 ? 2 : 1;
    QSize size(paneSize.width() * columns + (FShowAll ? 0 : PaletteBar->width()), paneSize.height() * rows);
    if (const auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        const QSize room = frame->parentWidget()->size().shrunkBy(frame->contentsMargins());
        if (FActualSize && size.width() > room.width())
            size.rheight() += style()->pixelMetric(QStyle::PM_ScrollBarExtent) * rows;
        // Four panes of 300 by 300 ask for 600 by 600. In a room of 500 by 400 that is cut to 500
        // by 400 at actual size, where the panes can scroll, and otherwise scaled to 400 by 400,
        // which keeps the proportions.
        if (size.boundedTo(room) != size)
            size = FActualSize ? size.boundedTo(room) : size.scaled(room, Qt::KeepAspectRatio);
    }
    SetClientSize(size);
    // Grown to four panes, the window moves back as far as it must to be seen whole.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        const QSize room = frame->parentWidget()->size();
        // A frame 700 wide at x = 450 in a room of 1000 moves to 300. For a frame wider than the
        // room the upper bound is held at 0, as std::clamp needs bounds in order, and the frame
        // goes to the left edge.
        frame->move(std::clamp(frame->x(), 0, std::max(room.width() - frame->width(), 0)),
                    std::clamp(frame->y(), 0, std::max(room.height() - frame->height(), 0)));
    }
}

void TfrmScanView2D::ShowLayer(int layer)
{
    if (std::exchange(FLayer, layer) != layer && FFollowing)
        FPacer.Request();
}

void TfrmScanView2D::LineDone(int line)
{
    if (!FFollowing)
        return;
    FNewLines.Include(line);
    FPacer.Request();
}

void TfrmScanView2D::ShowNewLines()
{
    if (!FFollowing)
        return;
    const TRunSetup& run = FRecording.Setup();
    // Taken and emptied in one step, so each line is handed on once. The set is empty when only
    // the layer has changed.
    const TLineSpans lines = std::exchange(FNewLines, {});
    const bool alternate = FAlternate && run.Kind != ProcessKind::Multilayer;
    for (TfrmView2D* pane : FPanes) {
        pane->SetScanned(run.Pattern, FRecording.MeasuredLines());
        pane->ShowLayer(FLayer);
        // One frame may stand for several lines, so the pane steps by their count: three lines
        // since the last frame move it three channels on, as if each had been drawn singly.
        if (alternate && pane == FPanes[0])
            pane->ShowNextChannel(lines.Count());
        else if (!lines.IsEmpty())
            pane->RefreshLines(lines);
    }
}

void TfrmScanView2D::ShowRebuiltFields()
{
    if (!FFollowing)
        return;
    FPacer.Flush();
    // Size and scale are read before the fields are exchanged, while they still tell of the whole
    // image. If 256 by 256 samples were drawn at 2 pixels each and the run ended after 100 lines,
    // the pane is then sized for 512 by 200.
    const QSize drawn = FPanes[0]->ImageSamples();
    const double scale = FPanes[0]->ImageScale();
    // A run that ended early has left only its measured part, in a smaller area.
    FArea = FRecording.Setup().Area;
    for (TfrmView2D* pane : FPanes) {
        pane->SetScanned(FRecording.Setup().Pattern, FRecording.MeasuredLines());
        pane->SetField(FindNamesake(FRecording.Shown(), pane->Field()));
    }
    // The window then fits that part, at the scale at which the whole was drawn, so that the samples keep their shape.
    if (!FActualSize && scale > 0 && FPanes[0]->MatrixSize() != drawn)
        SetViewSize(FPanes[0]->PaneSize(scale));
    UpdateCaption();
}

void TfrmScanView2D::UpdatePaletteBar()
{
    // Both ends are converted to one common unit, so the single axis title holds for the two
    // labels.
    const TScaledRange scaled =
        SelectRange(FPanes[0]->GreyRange(), FixedText(TPZRMatrixData(FirstField())->GetZAxis().Unit));
    PaletteBar->TopAxis().SetTitle(QString::number(scaled.Range.Max, 'f', 1));
    PaletteBar->BottomAxis().SetTitle(QString::number(scaled.Range.Min, 'f', 1));
    PaletteBar->Axis().SetTitle(scaled.Unit);
}

} // namespace zr::afmclient
