/*
 * Builds a row of three small bars, each behind its letter, that show the shared indicators as a
 * coloured length and a percentage. Each bar computes both anew whenever it is painted, so
 * observing the indicators only has to trigger a redraw.
 */
#include "afmclient/panel/status_panels.h"

#include "afmclient/panel/controls.h"
#include "afmclient/panel/readings.h"
#include "platform/widgets/image.h"

#include <QLabel>
#include <QPainter>

namespace zr::afmclient {

namespace {

constexpr int BarWidth = 50;

void DrawStatusPanel(QPainter& painter, const QRect& panel, const TIndicator& indicator, const TAfmClient& client)
{
    const QString text = indicator.Text(client);
    painter.setPen(Qt::black);
    painter.drawRect(panel.adjusted(0, 0, -1, -1));
    painter.drawText(panel, Qt::AlignCenter, text);

    QRect bar = panel;
    // A share of 0.5 fills 25 of the 50 pixels; the bounds keep a reading outside its range within
    // the panel.
    bar.setWidth(TruncToIndex(panel.width() * indicator.Share(client.Doc), 0, panel.width()));
    painter.setClipRect(bar);
    painter.fillRect(panel, indicator.Color.ToQColor());
    painter.setPen(Qt::white);
    // The same text at the same place, now white and clipped to the bar, so that a digit across
    // the bar's end changes colour halfway.
    painter.drawText(panel, Qt::AlignCenter, text);
}

} // namespace

TStatusPanels::TStatusPanels(const TAfmClient& client)
{
    setObjectName("AfmStatusPanels");
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QHBoxLayout* row = Row({});
    setLayout(row);

    const std::array letters{new QLabel("Z"), new QLabel("L"), Named<QLabel>("lblThirdLetter", "T")};
    for (int i = 0; const TIndicator& indicator : Indicators) {
        auto* bar = new TGQImage;
        bar->setFixedSize(BarWidth, fontMetrics().height() + 2);
        bar->SetColor(IndicatorBackground);
        // `indicator` refers to an element of the constant table, which outlives the bar; `client`
        // has to outlive it too.
        bar->OnPaint = [bar, &indicator, &client](QPainter& painter) {
            DrawStatusPanel(painter, bar->rect(), indicator, client);
        };
        ObserveIndicators(client, bar, [bar] { bar->Redraw(); });
        row->addWidget(letters[i++]);
        row->addWidget(bar);
    }
    // In the dynamic modes the third reading is the phase.
    client.Doc.ObserveLimits(this, [&client, letters] { letters[2]->setText(client.Doc.IsDynamicMode() ? "P" : "T"); });
}

} // namespace zr::afmclient
