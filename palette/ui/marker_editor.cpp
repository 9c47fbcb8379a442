/*
 * Draws a palette as marker handles, colour curves over a histogram and a colour bar, and turns
 * mouse input into marker edits. Painting and hit testing share RowOf, so a marker is found where
 * it was drawn, and HeightAt turns rows back into heights. A press selects a marker and sets
 * FDrag, moves edit the palette and announce ZRE_PALETTE_EDITING, and EndDrag closes with
 * ZRE_PALETTE_CHANGED. The markers stay in the field's TPalette, which is looked up on each use
 * and may be null. FActiveMarker is a bare index, so an edit that can reorder markers must store
 * the index it gets back.
 */
#include "palette/ui/marker_editor.h"

#include "api/statistics.h"
#include "framework/module.h"
#include "palette/ui/preferences_page.h"
#include "platform/data/matrix_data.h"
#include "platform/data/units.h"
#include "platform/system/ansi_text.h"
#include "platform/system/color_interpolation.h"
#include "platform/system/numbers.h"
#include "platform/widgets/named.h"
#include "platform/widgets/palette_bar.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace zr::palette {

namespace {

// Indexed by component. CurveAt recognises a curve by these exact values, so they must differ from
// each other and from the grey of the frame.
constexpr TColor CurveColors[] = {clRed, clGreen, clBlue};
constexpr int DotRadius = 3;
// Half the height of a handle, the depth of its triangle, and the reach in rows for hitting it.
constexpr int HandleReach = 5;

} // namespace

// Component 0 is the lowest byte. The shift binds tighter than the mask: for 0x336699, component 1
// gives 0x3366 & 0xFF = 0x66.
int ComponentOf(TColor color, int component)
{
    return static_cast<int>(color.Value() >> 8 * component & 0xFF);
}

TColor WithComponent(TColor color, int component, int value)
{
    // `value` must lie in 0 to 255, or its higher bits spill into the next component. Setting
    // component 1 of 0x336699 to 0xFF gives 0x33FF99.
    return TColor((color.Value() & ~(0xFFU << 8 * component)) | static_cast<unsigned>(value) << 8 * component);
}

TMarkerEditor::TMarkerEditor(const TPalettePreferences& preferences)
    : FPreferences(preferences), IMMarkers(Named<TGQImage>("IMMarkers")),
      IMPalette(Named<TGQBufferedImage>("IMPalette")), GQPaletteBar(Named<TGQPaletteBar>("GQPaletteBar"))
{
    setFixedHeight(200);
    IMMarkers->setFixedWidth(17);
    IMMarkers->setCursor(Qt::PointingHandCursor);
    IMMarkers->setToolTip(
        "Click to add a marker, drag to move it, double-click to colour it, right-click to delete it");
    IMMarkers->OnPaint = std::bind_front(&TMarkerEditor::IMMarkersPaint, this);
    IMPalette->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    IMPalette->OnDrawBuffer = std::bind_front(&TMarkerEditor::IMPaletteDrawBuffer, this);
    // Position 0 is the lowest height, 1 the highest. The palette is looked up per call because a
    // field can lose it while this widget lives on.
    GQPaletteBar->OnGetBarColor = [this](double position) {
        const TPalette* shown = Palette();
        return shown ? shown->GetColor(std::lerp(shown->Heights().Min, shown->Heights().Max, position)) : clWhite;
    };

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(0);
    row->addWidget(IMMarkers);
    row->addWidget(IMPalette, 1);
    row->addWidget(GQPaletteBar);

    connect(IMPalette, &TGQImage::MouseDown, this, &TMarkerEditor::IMPaletteMouseDown);
    connect(IMPalette, &TGQImage::MouseMove, this, &TMarkerEditor::IMPaletteMouseMove);
    connect(IMPalette, &TGQImage::MouseUp, this, &TMarkerEditor::EndDrag);
    connect(IMMarkers, &TGQImage::MouseDown, this, &TMarkerEditor::IMMarkersMouseDown);
    connect(IMMarkers, &TGQImage::MouseMove, this, &TMarkerEditor::IMMarkersMouseMove);
    connect(IMMarkers, &TGQImage::MouseUp, this, &TMarkerEditor::IMMarkersMouseUp);
    connect(IMMarkers, &TGQImage::DblClick, this, &TMarkerEditor::IMMarkersDblClick);
}

void TMarkerEditor::SetField(IZRDataField* field)
{
    // Reading the same field again must not break off a drag; for another field the drag has no
    // meaning.
    if (FField != field)
        FDrag = TDrag::None;
    FField = field;
    // Dropped before the redraw below, so that the next painting counts the field's present data.
    FHistogram.reset();
    const TPZRMatrixData matrix(field);

    const TSPMAxisInfo axis = matrix ? matrix->GetZAxis() : MakeAxisInfo("Z", "nm");
    const TScaledRange readable = SelectRange(Palette() ? Palette()->Heights() : RelativeRange, FixedText(axis.Unit));
    GQPaletteBar->Axis().SetTitle(QString("%1, %2").arg(FixedText(axis.Name), readable.Unit));
    GQPaletteBar->Axis().SetRange(readable.Range.Min, readable.Range.Max);
    RedrawImage();
}

TPalette* TMarkerEditor::Palette() const
{
    return FindCompanion<TPalette>(FField);
}

std::optional<TPaletteMarker> TMarkerEditor::ActiveMarker() const
{
    return Palette() ? Palette()->GetMarker(FActiveMarker) : std::nullopt;
}

void TMarkerEditor::SetActiveMarker(TPaletteMarker marker)
{
    // An unchanged marker ends here, so that no event goes out for it.
    if (!ActiveMarker() || marker == ActiveMarker())
        return;
    // A marker put onto another merges into it, unless that would leave a single one.
    const int occupant = Palette()->IndexOfPosition(marker.Z);
    // With markers at 0 and 10, moving the second to 0 is refused; with a third marker it goes
    // through. Set returns the index that the marker has afterwards.
    if (occupant < 0 || occupant == FActiveMarker || Palette()->GetCount() > 2)
        FActiveMarker = Palette()->Markers().Set(FActiveMarker, marker);
    // Sent after a refusal too, so that the display returns to the marker as it is.
    Notify(FDrag == TDrag::None ? ZRE_PALETTE_CHANGED : ZRE_PALETTE_EDITING);
}

void TMarkerEditor::AddMarkerAt(TColor color, double z)
{
    // Requires a palette. The new marker becomes the active one.
    FActiveMarker = Palette()->AddMarker(z, color);
    Notify(ZRE_PALETTE_CHANGED);
}

void TMarkerEditor::AddMarkerBesideActive()
{
    const std::optional<TPaletteMarker> active = ActiveMarker();
    if (!active || Palette()->GetCount() < 2)
        return;
    // The neighbour is the next higher marker, or the next lower one for the topmost. With markers
    // at 0, 10 and 20, active index 0 adds one at 5 and active index 2 adds one at 15.
    const bool highest = FActiveMarker == Palette()->GetCount() - 1;
    const TPaletteMarker neighbour = *Palette()->GetMarker(FActiveMarker + (highest ? -1 : 1));
    AddMarkerAt(InterpolationColorBytes(active->Color, neighbour.Color, 0.5), (active->Z + neighbour.Z) / 2);
}

void TMarkerEditor::DeleteMarkerAt(int index)
{
    // Two markers always remain. A right-click that hits no handle arrives here as index -1.
    if (!Palette() || Palette()->GetCount() <= 2 || !Palette()->DeleteMarker(index))
        return;
    // Deleting the last of four markers while it is active moves the active index from 3 to 2.
    FActiveMarker = std::min(FActiveMarker, Palette()->GetCount() - 1);
    Notify(ZRE_PALETTE_CHANGED);
}

void TMarkerEditor::Notify(int event)
{
    RedrawImage();
    if (TPalette* shown = Palette())
        shown->Announce(event);
}

void TMarkerEditor::RedrawImage()
{
    IMMarkers->Redraw();
    IMPalette->Redraw();
    GQPaletteBar->Redraw();
    emit Changed();
}

// The rows come from the colour bar's graph, which keeps both on one scale. The side margins leave
// room for a whole dot at bytes 0 and 255: a width of 200 gives columns 4 to 195.
QRect TMarkerEditor::ImageRect() const
{
    const QRect bar = GQPaletteBar->GraphRect();
    return {QPoint(DotRadius + 1, bar.top()), QPoint(IMPalette->width() - DotRadius - 2, bar.bottom())};
}

// Rows grow downwards, so the lowest height is at the bottom. With rows 10 to 110 and heights 0 to
// 20, z = 5 gives 110 - 0.25 * 100 = 85. Requires a palette.
double TMarkerEditor::RowOf(double z) const
{
    const TRange heights = Palette()->Heights();
    const double row = ImageRect().bottom() - (z - heights.Min) / heights.Span() * (ImageRect().height() - 1);
    // A marker may lie far outside the range; the clamp bounds its row.
    return std::clamp<double>(row, -IntegerLimit, IntegerLimit);
}

// The inverse of RowOf inside the plot. Rows beyond it give the ends of the range, and the divisor
// of at least 1 covers a plot one row high.
double TMarkerEditor::HeightAt(int row) const
{
    const double share = (ImageRect().bottom() - row) / std::max(ImageRect().height() - 1.0, 1.0);
    return std::lerp(Palette()->Heights().Min, Palette()->Heights().Max, std::clamp(share, 0.0, 1.0));
}

double TMarkerEditor::ColumnOf(int colorByte) const
{
    return ImageRect().left() + colorByte * (ImageRect().width() - 1) / 255.0;
}

int TMarkerEditor::HitTestMarker(int row, int reach) const
{
    int nearest = -1;
    // Starting at reach + 1 with a strict comparison, a reach of 3 accepts 3.9 rows but not 4. Of
    // two equally near markers the lower index wins.
    double distance = reach + 1;
    for (int i = 0; Palette() && i < Palette()->GetCount(); ++i) {
        if (const double away = std::abs(RowOf(Palette()->GetMarker(i)->Z) - row); away < distance) {
            nearest = i;
            distance = away;
        }
    }
    return nearest;
}

const THistogram& TMarkerEditor::Histogram() const
{
    if (!FHistogram) {
        // Starts as all zeros and stays so without the service or a matrix. That result is kept as
        // well, until SetField resets it.
        FHistogram.emplace();
        auto* statistics = FindService<IObjHD>();
        if (statistics && TPZRMatrixData(FField.Get()))
            statistics->GetHistogram(FField.Get(), *FHistogram);
    }
    return *FHistogram;
}

void TMarkerEditor::IMPaletteDrawBuffer(QPainter& painter) const
{
    const QRect plot = ImageRect();
    if (auto* statistics = FindService<IObjHD>())
        statistics->DrawHistogram(Histogram(), painter, plot);
    DrawPlotFrame(painter, plot, clGray);
    if (!Palette() || Palette()->GetCount() == 0)
        return;

    painter.setRenderHint(QPainter::Antialiasing);
    // Moves whole coordinates to pixel centres, so that antialiased lines one pixel wide stay
    // sharp.
    painter.translate(0.5, 0.5);
    if (const std::optional<TPaletteMarker> active = ActiveMarker()) {
        painter.setPen(QPen(clGray.ToQColor(), 1, Qt::DotLine));
        painter.drawLine(QLineF(plot.left(), RowOf(active->Z), plot.right(), RowOf(active->Z)));
    }
    // Red is drawn last and lies on top. Where the curves coincide, as in a grey palette, it is
    // therefore the one that CurveAt finds.
    for (int component = 2; component >= 0; --component) {
        QPolygonF dots;
        for (const TPaletteMarker& marker : Palette()->Markers().Markers())
            dots.append({ColumnOf(ComponentOf(marker.Color, component)), RowOf(marker.Z)});
        // Extends the curve vertically from its end markers to the plot's edges. With the bottom
        // at 190, a first dot at row 150 gets its foot at 190, while one at row 230 keeps 230.
        const QPointF foot(dots.first().x(), std::max<double>(plot.bottom(), dots.first().y()));
        const QPointF head(dots.last().x(), std::min<double>(plot.top(), dots.last().y()));
        painter.setPen(CurveColors[component].ToQColor());
        painter.setBrush(CurveColors[component].ToQColor());
        painter.drawPolyline(QPolygonF() << foot << dots << head);
        for (const QPointF& dot : dots)
            painter.drawEllipse(dot, DotRadius, DotRadius);
    }
}

void TMarkerEditor::IMMarkersPaint(QPainter& painter) const
{
    // In a strip 17 pixels wide the triangle runs from column 11 to its tip at 16, facing the
    // plot, and the colour swatch fills columns 1 to 11.
    const double tip = IMMarkers->width() - 1;
    const double base = tip - HandleReach;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0.5, 0.5);
    painter.setPen(Qt::black);
    for (int i = 0; Palette() && i < Palette()->GetCount(); ++i) {
        const TPaletteMarker marker = *Palette()->GetMarker(i);
        const double row = std::round(RowOf(marker.Z));
        painter.setBrush(i == FActiveMarker ? Qt::red : Qt::white);
        painter.drawPolygon(QPolygonF({{tip, row}, {base, row - HandleReach}, {base, row + HandleReach}}));
        painter.setBrush(marker.Color.ToQColor());
        painter.drawRect(QRectF(1, row - HandleReach, base - 1, 2 * HandleReach));
    }
}

// Looks at the drawn pixel instead of computing distances. Blended pixels at a curve's edge match
// no entry and count as a miss.
std::optional<int> TMarkerEditor::CurveAt(QPoint pixel) const
{
    const auto* curve = std::ranges::find(CurveColors, IMPalette->PixelColor(pixel));
    return curve == std::end(CurveColors) ? std::nullopt : std::optional(static_cast<int>(curve - CurveColors));
}

void TMarkerEditor::IMPaletteMouseDown(const QMouseEvent* event)
{
    const std::optional<int> curve = CurveAt(event->pos());
    const int marker = HitTestMarker(event->pos().y(), DotRadius);
    // The press has to be on a curve and also within DotRadius rows of a marker, so a line between
    // two distant dots cannot be grabbed.
    if (event->button() != Qt::LeftButton || !curve || marker < 0)
        return;
    FActiveMarker = marker;
    FDragComponent = *curve;
    FDrag = TDrag::Curve;
    RedrawImage();
}

void TMarkerEditor::IMPaletteMouseMove(const QMouseEvent* event)
{
    if (FDrag != TDrag::Curve) {
        IMPalette->setCursor(CurveAt(event->pos()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    } else if (const std::optional<TPaletteMarker> active = ActiveMarker()) {
        // Inverts ColumnOf. With the plot's left edge at 4 and a width of 256, x = 132 gives 255 *
        // 128 / 255 = 128. Only the dragged component changes; the height stays.
        const int value = RoundToIndex(255 * (event->pos().x() - ColumnOf(0)) / (ColumnOf(255) - ColumnOf(0)), 0, 255);
        SetActiveMarker({active->Z, WithComponent(active->Color, FDragComponent, value)});
    }
}

void TMarkerEditor::IMMarkersMouseDown(const QMouseEvent* event)
{
    // The exchange stands first so that the next press uses up the flag, whichever button it is.
    if (std::exchange(FIgnoreNextDown, false) || event->button() != Qt::LeftButton || !Palette())
        return;
    const int row = event->pos().y();
    if (const int marker = HitTestMarker(row, HandleReach); marker >= 0) {
        FActiveMarker = marker;
        FDrag = TDrag::Marker;
        RedrawImage();
    } else {
        // The new marker takes the colour that the palette already has at this height. No drag
        // begins; moving it needs another press.
        AddMarkerAt(Palette()->GetColor(HeightAt(row)), HeightAt(row));
    }
}

void TMarkerEditor::IMMarkersMouseMove(const QMouseEvent* event)
{
    if (FDrag != TDrag::Marker || !Palette())
        return;
    // The dragged marker can change its place among the others, so the active index follows the
    // returned one.
    FActiveMarker = DragMarker(Palette()->Markers(), FActiveMarker, HeightAt(event->pos().y()), Palette()->Heights(),
                               FPreferences.TypeMarkersCross);
    Notify(ZRE_PALETTE_EDITING);
}

void TMarkerEditor::IMMarkersMouseUp(const QMouseEvent* event)
{
    // Comes first, so that a drag in progress is concluded before a right-click can delete a
    // marker.
    EndDrag();
    if (event->button() == Qt::RightButton)
        DeleteMarkerAt(HitTestMarker(event->pos().y(), HandleReach));
}

void TMarkerEditor::IMMarkersDblClick(const QMouseEvent* event)
{
    FActiveMarker = HitTestMarker(event->pos().y(), HandleReach);
    RedrawImage();
    // The active index is cleared right after the signal, so the receiver must be connected
    // directly and finish its work before returning.
    if (ActiveMarker())
        emit ColorWanted();
    FActiveMarker = -1;
    FIgnoreNextDown = true;
    RedrawImage();
}

void TMarkerEditor::EndDrag()
{
    // A release without a drag announces nothing. FDrag is cleared before Notify, so listeners
    // already find the drag ended.
    if (std::exchange(FDrag, TDrag::None) != TDrag::None)
        Notify(ZRE_PALETTE_CHANGED);
}

} // namespace zr::palette
