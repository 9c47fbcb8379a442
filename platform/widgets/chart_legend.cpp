/*
 * Lays out legend entries once, on construction, and draws them from the stored boxes. Entries
 * fill rows from the left and wrap at the room's right edge; when the rows run out of height, the
 * last entry turns into an ellipsis. The rows are centred at the end, once their widths are known.
 * The series are only pointed to, so they must outlive the legend.
 */
#include "platform/widgets/chart_legend.h"

#include "platform/widgets/line_series.h"
#include "platform/widgets/series_drawing.h"
#include "platform/widgets/title_text.h"

#include <QPainter>

#include <algorithm>

namespace zr {
namespace {

constexpr int SampleWidth = 20;
constexpr int TextIndent = SampleWidth + 4;
constexpr int EntryGap = 12;

} // namespace

TChartLegend::TChartLegend(std::span<const TGQLineSeries* const> series, const QFont& font, const QRect& room)
    : FFont(font), FRoom(room)
{
    const QFontMetrics metrics(font);
    // True as soon as one series has a nonzero count; from then on, series without points are left
    // out.
    const bool anyHasPoints = std::ranges::any_of(series, &TGQLineSeries::Count);
    QPoint next = room.topLeft();
    for (const TGQLineSeries* one : series) {
        if (one->Title().isEmpty() || (anyHasPoints && one->Count() == 0))
            continue;
        // A title wider than the room is held to the room's width, so that its box fits a row of
        // its own.
        const int width = std::min(TextIndent + metrics.horizontalAdvance(one->Title()) + 2, room.width());
        QRect box(next, QSize(width, metrics.height()));
        if (box.right() > room.right())
            box.moveTopLeft({room.left(), box.bottom() + 1});
        // The entry placed last gives up its box to the ellipsis, so its series is not listed
        // either. The first entry is kept even in a room that is too low for it.
        if (box.bottom() > room.bottom() && !FEntries.empty()) {
            FEntries.back().Series = nullptr;
            break;
        }
        FEntries.push_back({one, box});
        next = box.topRight() + QPoint(EntryGap, 0);
    }
    CenterRows();
}

void TChartLegend::Draw(QPainter& painter, const QColor& textColor) const
{
    painter.save();
    painter.setFont(FFont);
    painter.setPen(textColor);
    for (const auto& [series, box] : FEntries) {
        if (series) {
            // The sample fills the left 20 pixels of the box, and the title starts 4 pixels after
            // it.
            DrawSeriesSample(painter, *series, {box.topLeft(), QSize(SampleWidth, box.height())});
            DrawTitleText(painter, box.adjusted(TextIndent, 0, 0, 0), series->Title());
        } else {
            DrawTitleText(painter, box, QStringLiteral("…"));
        }
    }
    painter.restore();
}

// Goes backwards, because the last box of a row tells how much space is free: if it ends at 149 in
// a room ending at 199, the whole row moves by 25.
void TChartLegend::CenterRows()
{
    int shift = 0;
    // Lies above every box, so the first entry visited always starts a row.
    int row = FRoom.top() - 1;
    for (auto entry = FEntries.rbegin(); entry != FEntries.rend(); ++entry) {
        if (entry->Box.top() != row) {
            row = entry->Box.top();
            shift = (FRoom.right() - entry->Box.right()) / 2;
        }
        entry->Box.translate(shift, 0);
    }
}

} // namespace zr
