/*
 * Lets the user choose a point, line or matrix to scan in a picture, and zoom the range that the
 * picture shows. The zoom buttons do not change the picture themselves: `RequestRange` sends the
 * four edges to the document, and the observers of these parameters lead through `SetViewRange` to
 * `ShowRange`. `FZoom` holds the ranges to go back and forth between. The tabs, the entries of
 * `FFields` and the values of `TAreaKind` share one order, since the tab index serves for all
 * three.
 */
#include "afmclient/range/area_box.h"

#include "afmclient/parameters/area_geometry.h"
#include "framework/module.h"

namespace zr::afmclient {

namespace {

// Pairs each parameter with its edge once, for reading in `SetViewRange` and for sending in
// `RequestRange`, so the two cannot drift apart.
constexpr std::pair<TParameterId, double TAreaRect::*> ShownEdges[] = {
    {TDocArea::GraphLeft, &TAreaRect::Left},
    {TDocArea::GraphRight, &TAreaRect::Right},
    {TDocArea::GraphTop, &TAreaRect::Top},
    {TDocArea::GraphBottom, &TAreaRect::Bottom},
};

bool IsEmpty(const TAreaRect& rect)
{
    return rect.Width() == 0 || rect.Height() == 0;
}

} // namespace

TAreaBox::TAreaBox(TAfmClient& client) : FDoc(client.Doc)
{
    // Before the fields listen, so that they show the corrected rectangle.
    connect(imgArea->selAreaRect, &TGQAreaSelector::Changing, this, &TAreaBox::selAreaRectChanging);
    FFields = {new TPointFields(FDoc, *imgArea->selAreaPoint), new TLineFields(FDoc, *imgArea->selAreaLine),
               new TMatrixFields(FDoc, *imgArea->selAreaRect)};
    // The fields must exist by now, as they are added to the layout. The tab signal is connected
    // only afterwards, so building the tabs does not call the slot; the last line of the
    // constructor does so once instead.
    LayOut();

    connect(tbcArea, &QTabBar::currentChanged, this, &TAreaBox::tbcAreaTabChanged);
    connect(sbtReset, &QToolButton::clicked, this, &TAreaBox::sbtResetClick);
    connect(sbtZoom, &QToolButton::clicked, this, &TAreaBox::sbtZoomClick);
    connect(sbtZoomUndo, &QToolButton::clicked, this, [this] { RequestRange(FZoom.Undo(imgArea->Range())); });
    for (const QToolButton* button : {sbtZoomRedo, sbtFileOpen})
        connect(button, &QToolButton::clicked, this, [this] { RequestRange(FZoom.Redo(imgArea->Range())); });

    connect(&client.Link, &TAfmBridge::LimitsAnnounced, this, &TAreaBox::OnLimits);
    for (const auto& [parameter, edge] : ShownEdges)
        FDoc.Observe(parameter, this, [this](double) { SetViewRange(); });
    // These parameters describe the selected area, on which the state of the reset button depends.
    for (const TParameterId parameter : {TDocArea::Left, TDocArea::Right, TDocArea::Top, TDocArea::Bottom})
        FDoc.Observe(parameter, this, [this](double) { UpdateZoomButtons(); });
    tbcAreaTabChanged();
}

void TAreaBox::LayOut()
{
    for (const char* caption : {"Point", "Line", "Matrix"})
        tbcArea->addTab(caption);
    // The captions above must follow the order of `TAreaKind` for this cast to pick the right tab.
    tbcArea->setCurrentIndex(static_cast<int>(TAreaKind::Matrix));
    chkMtrSquare->setIcon(ModuleIcon("RC_SQUARE"));
    chkMtrSquare->setToolTip("Keep the scan area square");
    chkMtrSquare->setAccessibleName(chkMtrSquare->toolTip());
    // It shows on the matrix tab only; keeping its room holds the picture in place from tab to tab.
    QSizePolicy keepRoom = chkMtrSquare->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    chkMtrSquare->setSizePolicy(keepRoom);

    auto* tools = new QVBoxLayout;
    tools->setSpacing(2);
    for (QToolButton* button : {sbtReset, sbtZoom, sbtZoomUndo, sbtZoomRedo, sbtFileOpen})
        tools->addWidget(button);
    tools->addStretch(1);
    tools->addWidget(chkMtrSquare);
    QHBoxLayout* pictureRow = Row({imgArea});
    pictureRow->insertStretch(0, 1);
    pictureRow->addLayout(tools);
    pictureRow->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(4);
    layout->addWidget(tbcArea);
    layout->addLayout(pictureRow);
    for (TAreaFields* fields : FFields)
        layout->addWidget(fields);
}

void TAreaBox::tbcAreaTabChanged()
{
    const int tab = tbcArea->currentIndex();
    for (TAreaFields* fields : FFields)
        fields->setVisible(fields == FFields.at(tab));
    // The kind is set before the lines below, which ask the picture for it.
    imgArea->SetKind(static_cast<TAreaKind>(tab));
    chkMtrSquare->setVisible(imgArea->Kind() == TAreaKind::Matrix);
    UpdateZoomButtons();
}

void TAreaBox::selAreaRectChanging()
{
    // Runs while the selection is being changed and replaces it at once. The handle in use and the
    // range go along, so that the square can be fitted to both.
    TGQRectSelector& selector = *imgArea->selAreaRect;
    if (chkMtrSquare->isChecked())
        selector.SetSelection(KeepSquare(selector.Selection(), selector.Handle(), selector.Range()));
}

void TAreaBox::OnLimits()
{
    // New limits put the whole scanner range on view without sending anything; the zoom history
    // stays.
    ShowRange(ScannerRange(FDoc));
}

void TAreaBox::SetViewRange()
{
    TAreaRect range;
    // One changed edge is enough to get here, and all four are read again.
    for (const auto& [parameter, edge] : ShownEdges)
        range.*edge = FDoc.Value(parameter);
    ShowRange(range);
}

/// The figures are loaded anew, since an earlier range may have cut them.
void TAreaBox::ShowRange(const TAreaRect& range)
{
    // A range without width or height cannot be shown, so the picture keeps its last one.
    if (IsEmpty(range))
        return;
    for (TAreaFields* fields : FFields)
        fields->LoadFigure();
    imgArea->SetRange(range);
    UpdateZoomButtons();
}

void TAreaBox::RequestRange(const std::optional<TAreaRect>& range)
{
    // There is no range when undo or redo has no step to offer.
    if (!range)
        return;
    for (const auto& [parameter, edge] : ShownEdges)
        FDoc.SendDouble(parameter, *range.*edge);
    UpdateZoomButtons();
}

void TAreaBox::sbtZoomClick()
{
    const TAreaRect selection = imgArea->selAreaRect->Selection();
    // Leaving before the push keeps an empty selection out of the undo steps.
    if (IsEmpty(selection))
        return;
    // The present range is stored before the request can replace it. A new zoom also drops the
    // redo steps: after zooming from A to B to C, going back to B and zooming to D, C can no
    // longer be reached by redo.
    FZoom.Push(imgArea->Range());
    FZoom.ForgetRedo();
    RequestRange(selection);
}

void TAreaBox::sbtResetClick()
{
    // Only a reset on the matrix tab clears the zoom history; on the point and line tabs undo
    // still leads back.
    if (imgArea->Kind() == TAreaKind::Matrix)
        FZoom = {};
    RequestRange(ScannerRange(FDoc));
}

void TAreaBox::UpdateZoomButtons()
{
    const bool matrix = imgArea->Kind() == TAreaKind::Matrix;
    // On the matrix tab there is nothing to reset once the selection equals the scanner range; on
    // the other tabs the button stays enabled. Undo and redo depend on the history alone, whatever
    // the tab.
    sbtReset->setEnabled(!matrix || imgArea->selAreaRect->Selection() != ScannerRange(FDoc));
    sbtZoom->setEnabled(matrix);
    sbtZoomUndo->setEnabled(FZoom.CanUndo());
    sbtZoomRedo->setEnabled(FZoom.CanRedo());
}

} // namespace zr::afmclient
