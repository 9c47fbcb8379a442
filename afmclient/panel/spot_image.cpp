/*
 * Paints a square of 182 pixels with the laser's spot over a cross, three percentages and three
 * switches, and turns a click on a switch into a request to the document. Painting reads the
 * document afresh, so a redraw after a change of state, limits or a switch's parameter is enough
 * to keep the picture current. One table of boxes serves painting, clicks and tooltips, so that
 * they agree on where a switch is.
 */
#include "afmclient/panel/spot_image.h"

#include "framework/module.h"
#include "platform/system/numbers.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace zr::afmclient {

namespace {

constexpr int Side = 182;
constexpr int Middle = Side / 2;
constexpr int SpotRadius = 20;
constexpr TColor CrossColor{8623776u};

struct TSwitch {
    TParameterId Parameter;
    const char* Icon;
    QRect Box;
};

constexpr TSwitch Switches[] = {
    {TDocCommon::Laser, "RC_LASER", {Side - 31, 5, 27, 54}},
    {TDocCommon::CameraLight, "RC_CAMERALIGHT", {Side - 31, Middle + 5, 27, 27}},
    {TDocCommon::LaserTempStatic, "RC_LASERTEMP", {Side - 31, Middle + 37, 27, 27}},
};

// The boxes do not overlap, so the first hit is the only one. Null means that the point lies on no
// switch.
const TSwitch* SwitchAt(QPoint point)
{
    const auto* found =
        std::ranges::find_if(Switches, [point](const TSwitch& each) { return each.Box.contains(point); });
    return found == std::end(Switches) ? nullptr : found;
}

void DrawDetectionIcon(QPainter& painter, const TSwitch& item, bool on)
{
    painter.setPen((on ? clBlue : clGray).ToQColor());
    painter.setBrush((on ? clGray : clBtnFace).ToQColor());
    // A thin outline reaches one pixel beyond the rectangle's width and height, so the rectangle
    // is made smaller by one to stay inside the box.
    painter.drawRect(item.Box.adjusted(0, 0, -1, -1));
    ModuleIcon(item.Icon).paint(&painter, item.Box.adjusted(2, 2, -2, -2));
}

} // namespace

TSpotImage::TSpotImage(TAfmDoc& doc) : FDoc(doc)
{
    setFixedSize(Side, Side);
    SetColor(clBtnFace);
    OnDrawBuffer = [this](QPainter& painter) { imgSpotDrawBuffer(painter); };
    connect(this, &TGQImage::MouseUp, this, &TSpotImage::imgSpotMouseUp);
    connect(&doc, &TAfmDoc::StateChanged, this, &TSpotImage::Redraw);
    connect(&doc, &TAfmDoc::LimitsChanged, this, &TSpotImage::Redraw);
    for (const TSwitch& item : Switches)
        doc.Observe(item.Parameter, this, [this](double) { Redraw(); });
}

void TSpotImage::imgSpotDrawBuffer(QPainter& painter) const
{
    painter.setPen(CrossColor.ToQColor());
    painter.drawLine(Middle, 0, Middle, Side);
    painter.drawLine(0, Middle, Side, Middle);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::white);
    // The ring stands on the middle of the cross: its centre is at 71, and 71 + 20 = 91.
    painter.drawEllipse(QPoint(Middle, Middle - SpotRadius), SpotRadius, SpotRadius);

    // An oscillating cantilever sweeps the spot over the photodiode, so it has no place.
    QPointF share;
    // In a dynamic mode the centre stays here and `share` stays at zero, so the texts read X=0%
    // and Y=0%.
    QPoint centre(Middle, Middle);
    painter.setBrush(QBrush(Qt::black, Qt::DiagCrossPattern));
    if (!FDoc.IsDynamicMode()) {
        const TStateBlock& state = FDoc.State();
        share = {ShareOf(state.Torsion, {0, FDoc.ReadingRange(TReading::Torsion).Span()}),
                 ShareOf(state.Load, {0, FDoc.ReadingRange(TReading::Load).Span()})};
        // A share of 0.5 lands on 91, the middle. Pixels count downwards, so y is turned round: a
        // load share of 1 gives 0, the top edge. The bounds of -182 and 364 let the spot leave the
        // picture altogether.
        centre = {TruncToIndex(Side * share.x(), -Side, 2 * Side),
                  TruncToIndex(Side * (1 - share.y()), -Side, 2 * Side)};
        // An intensity of 100 gives 0, a pure red; 50 gives 127, a pink.
        const int paleness = TruncToIndex((100 - state.Intensity) * 2.55, 0, 255);
        painter.setBrush(QColor(255, paleness, paleness));
    }
    painter.setPen(Qt::black);
    painter.drawEllipse(centre, SpotRadius, SpotRadius);
    painter.setRenderHint(QPainter::Antialiasing, false);

    DrawTexts(painter, share);
    for (const TSwitch& item : Switches)
        DrawDetectionIcon(painter, item, FDoc.IsOn(item.Parameter));
}

void TSpotImage::DrawTexts(QPainter& painter, QPointF share) const
{
    QFont font = painter.font();
    font.setPixelSize(16);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::blue);
    painter.drawText(QRect(0, 3, Middle, Middle), Qt::AlignHCenter | Qt::AlignTop,
                     QString::asprintf("I=%d%%", TruncToInt(FDoc.State().Intensity)));
    painter.drawText(QRect(0, Middle, Middle, Middle - 3), Qt::AlignHCenter | Qt::AlignBottom,
                     QString::asprintf("X=%d%%", TruncToInt(share.x() * 100)));
    painter.drawText(QRect(Middle, Middle, Middle, Middle - 3), Qt::AlignHCenter | Qt::AlignBottom,
                     QString::asprintf("Y=%d%%", TruncToInt(share.y() * 100)));
}

// Nothing is repainted here: the box follows the document's value, not the click.
void TSpotImage::imgSpotMouseUp(const QMouseEvent* event)
{
    if (const TSwitch* item = SwitchAt(event->pos()))
        FDoc.SendBool(item->Parameter, !FDoc.IsOn(item->Parameter));
}

bool TSpotImage::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return TGQBufferedImage::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    // With the box passed along, the tip goes away as soon as the mouse leaves that switch.
    if (const TSwitch* item = SwitchAt(help->pos()))
        QToolTip::showText(help->globalPos(), FindParameter(item->Parameter)->Caption, this, item->Box);
    return true;
}

} // namespace zr::afmclient
