/*
 * Keeps three things in step for a point, a line or a rectangle: the number edits, the selector on
 * the picture and the document's parameters. While the mouse drags, the selector's figure flows
 * into the edits; at the end of the drag it is entered there as values. In the other direction, a
 * changed parameter reloads the selector from the document, and the edits are then filled from the
 * selector. The base class does this wiring, and the derived classes supply the figure and the
 * readouts computed from the edits.
 */
#include "afmclient/range/area_fields.h"

#include "afmclient/panel/bindings.h"

#include <cmath>

namespace zr::afmclient {

namespace {

// The coordinate edits start with this; further down, the rectangle's edits get the scanner's
// range instead.
constexpr TRange Unlimited{};
constexpr TRange PointCounts{8, 1024};

} // namespace

// The edits are stored in the order of `coordinates`, and `Figure` has to return its values in
// that same order. The connected slots lead to `LoadFigure` and `Figure`, which are pure virtual
// here and use the derived class's selector, so none of them may run before the derived
// constructor has initialised it.
TAreaFields::TAreaFields(TAfmDoc& doc, const TGQAreaSelector& selector, std::span<const TCoordinate> coordinates)
    : FDoc(doc)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addLayout(FGrid);
    for (const auto& [name, caption, parameter, row, half] : coordinates) {
        FEdits.push_back(Bind(doc, parameter, NewEdit(name, Unlimited, 0)));
        AddField(*FGrid, row, half, caption, FEdits.back());
        connect(&doc, &TAfmDoc::ValueChanged, this, [this, own = parameter](TParameterId changed) {
            // Each edit has its own connection and reacts to its own parameter, but the whole
            // figure is then reloaded, as a selector takes its coordinates together.
            if (changed != own)
                return;
            LoadFigure();
            ShowFigure();
        });
    }
    // A drag step touches the edits alone; the values go out once, when the drag has ended.
    connect(&selector, &TGQAreaSelector::Changing, this, &TAreaFields::ShowFigure);
    connect(&selector, &TGQAreaSelector::Changed, this, &TAreaFields::SendFigure);
}

void TAreaFields::ShowFigure()
{
    // The edits show whole numbers, cut towards zero: 12.7 appears as 12 and -12.7 as -12.
    for (int index = 0; const double value : Figure())
        ShowReported(Edit(index++), std::trunc(value));
    UpdateInfo();
}

void TAreaFields::SendFigure()
{
    // `Figure` returns a new vector, which lives as long as the loop. If entering the first value
    // makes the selector reload, the values still to come are those of the finished drag.
    for (int index = 0; const double value : Figure())
        Edit(index++).SetValue(value);
}

TGQEdit* TAreaFields::NewPointCount(const QString& name, TParameterId parameter)
{
    // A point count is no part of the figure, so a change recomputes the readouts and leaves the
    // selector alone.
    FDoc.Observe(parameter, this, [this](double) { UpdateInfo(); });
    return Bind(FDoc, parameter, NewEdit(name, PointCounts, PointCounts.Min));
}

TPointFields::TPointFields(TAfmDoc& doc, TGQPointSelector& selector)
    : TAreaFields(doc, selector,
                  std::to_array<TCoordinate>({
                      {"edPtX", "Point X", TDocArea::PointX, 0, 0},
                      {"edPtY", "Point Y", TDocArea::PointY, 0, 1},
                  })),
      FSelector(selector)
{
    setObjectName("pnlPointAreaSet");
}

void TPointFields::LoadFigure()
{
    FSelector.SetPoint({FDoc.Value(TDocArea::PointX), FDoc.Value(TDocArea::PointY)});
}

std::vector<double> TPointFields::Figure() const
{
    return {FSelector.Point().x, FSelector.Point().y};
}

TLineFields::TLineFields(TAfmDoc& doc, TGQLineSelector& selector)
    : TAreaFields(doc, selector,
                  std::to_array<TCoordinate>({
                      {"edLnPoint1x", "Point1 X", TDocArea::LineX1, 1, 0},
                      {"edLnPoint1y", "Point1 Y", TDocArea::LineY1, 1, 1},
                      {"edLnPoint2x", "Point2 X", TDocArea::LineX2, 2, 0},
                      {"edLnPoint2y", "Point2 Y", TDocArea::LineY2, 2, 1},
                  })),
      FSelector(selector)
{
    setObjectName("pnlLineAreaSet");
    AddField(*FGrid, 0, 0, "Num points", NewPointCount("edLnNumPoints", TDocArea::LinePoints));
    AddField(*FGrid, 0, 1, "Step(X : Y), nm", edLnStep);
    AddField(*FGrid, 3, 0, "Width, nm", edLnWidth);
}

void TLineFields::LoadFigure()
{
    // All the coordinates come from the document, including those that have not changed, so a
    // half-finished edit elsewhere does not slip into the figure.
    FSelector.SetPoints({FDoc.Value(TDocArea::LineX1), FDoc.Value(TDocArea::LineY1)},
                        {FDoc.Value(TDocArea::LineX2), FDoc.Value(TDocArea::LineY2)});
}

std::vector<double> TLineFields::Figure() const
{
    const auto& [first, second] = FSelector.Points();
    return {first.x, first.y, second.x, second.y};
}

void TLineFields::UpdateInfo()
{
    // The indices follow the coordinate list of the constructor: 0 and 1 are the first end, 2 and
    // 3 the second. From (100, 200) to (400, 600) the differences are 300 and 400 and the length
    // is 500.
    const double dx = Edit(2).GetValue() - Edit(0).GetValue();
    const double dy = Edit(3).GetValue() - Edit(1).GetValue();
    const int length = TruncToInt(std::hypot(dx, dy));
    edLnWidth->setText(QString::number(length));
    // Integer division: a length of 500 with 64 points gives a step of 7. With a count of 0 the
    // old text stays, since there is nothing to divide by.
    if (const int points = FDoc.IntValue(TDocArea::LinePoints); points != 0)
        edLnStep->setText(QString::number(length / points));
}

// The coordinates must keep the order of `TEdge`, whose values serve as indices into the edits.
TMatrixFields::TMatrixFields(TAfmDoc& doc, TGQRectSelector& selector)
    : TAreaFields(doc, selector,
                  std::to_array<TCoordinate>({
                      {"edMtrLeft", "Left offset", TDocArea::Left, 1, 0},
                      {"edMtrRight", "Right offset", TDocArea::Right, 2, 0},
                      {"edMtrTop", "Top offset", TDocArea::Top, 1, 1},
                      {"edMtrBottom", "Bottom offset", TDocArea::Bottom, 2, 1},
                  })),
      FSelector(selector)
{
    setObjectName("pnlMatrixAreaSet");
    AddField(*FGrid, 0, 0, "Num points X", NewPointCount("edMtrNumPointX", TDocArea::PointsX));
    AddField(*FGrid, 0, 1, "Num points Y", NewPointCount("edMtrNumPointY", TDocArea::PointsY));
    AddField(*FGrid, 3, 0, "Width, nm", edMtrWidth);
    AddField(*FGrid, 3, 1, "Height, nm", edMtrHeight);
    FGrid->addWidget(new QLabel("Step(X : Y), nm"), 4, 0, 1, 2);
    FGrid->addWidget(edMtrStep, 4, 2, 1, 2);
    // The scanner's range comes from the instrument, so the edits' limits are set again whenever
    // the document's limits change.
    doc.ObserveLimits(this, [this] { LimitEdits(); });
}

void TMatrixFields::LoadFigure()
{
    // A `TAreaRect` is filled as left, top, right, bottom, whereas the edits run left, right, top,
    // bottom; `Figure` does the reordering on the way back.
    FSelector.SetSelection({FDoc.Value(TDocArea::Left), FDoc.Value(TDocArea::Top), FDoc.Value(TDocArea::Right),
                            FDoc.Value(TDocArea::Bottom)});
}

std::vector<double> TMatrixFields::Figure() const
{
    const TAreaRect& selection = FSelector.Selection();
    return {selection.Left, selection.Right, selection.Top, selection.Bottom};
}

void TMatrixFields::UpdateInfo()
{
    const int width = TruncToInt(Edit(Right).GetValue() - Edit(Left).GetValue());
    const int height = TruncToInt(Edit(Bottom).GetValue() - Edit(Top).GetValue());
    edMtrWidth->setText(QString::number(width));
    edMtrHeight->setText(QString::number(height));

    const int columns = FDoc.IntValue(TDocArea::PointsX);
    const int rows = FDoc.IntValue(TDocArea::PointsY);
    // Both counts must be non-zero, or the old step stays. A width of 1000 with 256 columns gives
    // 3, the fraction being dropped.
    if (columns != 0 && rows != 0)
        edMtrStep->setText(QString::asprintf("%d : %d", width / columns, height / rows));
}

void TMatrixFields::LimitEdits()
{
    const TAreaRect range = ScannerRange(FDoc);
    for (const TEdge edge : {Left, Right})
        Edit(edge).SetLimits(range.Left, range.Right);
    for (const TEdge edge : {Top, Bottom})
        Edit(edge).SetLimits(range.Top, range.Bottom);
}

} // namespace zr::afmclient
