/*
 * Draws the visible part of the scanner's range and lets one of three selectors show its figure on
 * it. The selectors hold the range and turn values into pixels, so the background and the cut-off
 * margin are placed through them and follow a zoom. Lines, background and margin are painted, in
 * this order, by the buffer's draw callback; what changes them has to call for a redraw.
 */
#include "afmclient/range/area_picture.h"

#include "afmclient/parameters/area_geometry.h"

#include <QPainter>

namespace zr::afmclient {

namespace {

constexpr int PictureSize = 190;
constexpr int HatchSpacing = 5;

} // namespace

TAreaRect ScannerRange(const TAfmDoc& doc)
{
    const TRange x = doc.Limits(TDocLimits::ScannerX);
    const TRange y = doc.Limits(TDocLimits::ScannerY);
    return {x.Min, y.Min, x.Max, y.Max};
}

TAreaPicture::TAreaPicture(const TAfmDoc& doc) : FDoc(doc)
{
    setFixedSize(PictureSize, PictureSize);
    TGQBufferedImage::SetColor(clBtnFace);
    OnDrawBuffer = [this](QPainter& painter) { imgAreaDrawBuffer(painter); };
    // The margin is painted into the buffer, so a new cut-off value shows after a redraw.
    doc.Observe(TDocCommon::CutOff, this, [this](double) { Redraw(); });
    SetKind(FKind);
}

void TAreaPicture::SetKind(TAreaKind kind)
{
    FKind = kind;
    // One selector at a time is attached to the picture; a null image detaches the others.
    for (TGQAreaSelector* selector : Selectors())
        selector->SetImage(selector == &Selector() ? this : nullptr);
}

void TAreaPicture::SetRange(const TAreaRect& range)
{
    // The hidden selectors get the range too, so that a change of kind keeps the zoom.
    for (TGQAreaSelector* selector : Selectors()) {
        selector->SetRange(range);
        selector->Update();
    }
}

void TAreaPicture::SetBackground(const QImage& picture, const TAreaRect& place)
{
    if (picture.isNull())
        return;
    FBackground = picture;
    FBackgroundRect = place;
    Redraw();
}

void TAreaPicture::imgAreaDrawBuffer(QPainter& painter) const
{
    painter.setPen(Qt::gray);
    painter.drawLine(width() / 2, 0, width() / 2, height());
    painter.drawLine(0, height() / 2, width(), height() / 2);
    painter.setPen(QPen(Qt::darkGray, 2));
    painter.drawRect(rect().adjusted(1, 1, -1, -1));

    const std::optional<QRect> place = Selector().ValueToPixel(FBackgroundRect);
    // Until a background has been set its rectangle has no extent, and nothing is drawn. Later the
    // picture covers the lines drawn above.
    if (place && FBackgroundRect.Width() != 0 && FBackgroundRect.Height() != 0) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(*place, FBackground);
    }
    if (FKind == TAreaKind::Matrix && FDoc.IsOn(TDocCommon::CutOff))
        DrawCutOff(painter);
}

/// Hatches the margin that the scanner travels without measuring, in red where it has no room for it.
void TAreaPicture::DrawCutOff(QPainter& painter) const
{
    const TAreaRect travelled = CutOffRect(selAreaRect->Selection(), FDoc.Value(TDocCommon::CutOff));
    const bool fits = IsStrictlyInside(travelled, ScannerRange(FDoc));
    // A margin that does not fit is confined to the visible range before it is converted to
    // pixels.
    const std::optional<QRect> margin = selAreaRect->ValueToPixel(fits ? travelled : Range().Constrained(travelled));
    const std::optional<QRect> selection = selAreaRect->ValueToPixel(selAreaRect->Selection());
    if (!margin || !selection)
        return;

    // After a deep zoom the margin can be far larger than the picture.
    const QRect shown = *margin & rect().adjusted(-1, -1, 1, 1);
    if (shown.isEmpty())
        return;
    painter.setPen((fits ? clGreen : clRed).ToQColor());
    // With a thin pen, `drawRect` paints one pixel more than the width and height given, hence the
    // -1.
    painter.drawRect(shown.adjusted(0, 0, -1, -1));
    // The selection is cut out of the clip, so the hatching fills the margin alone. The clip stays
    // set on the painter, which is why this has to be the last thing drawn.
    painter.setClipRegion(QRegion(shown) - (*selection & shown));
    // From top 10 to bottom 30 the lines lie at 15, 20 and 25, clear of the frame.
    for (int y = shown.top() + HatchSpacing; y < shown.bottom(); y += HatchSpacing)
        painter.drawLine(shown.left(), y, shown.right(), y);
}

} // namespace zr::afmclient
