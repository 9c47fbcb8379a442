/*
 * Shows each indicator as a gauge beside an upright caption, with its value as text below. The
 * constructor builds the widgets from `Indicators` and `GaugeNames`, and `UpdateIndicators` then
 * refreshes the marks and texts from the document's state whenever `ObserveIndicators` calls it.
 * Widgets are matched to indicators by position alone.
 */
#include "afmclient/panel/indicators.h"

#include "afmclient/panel/controls.h"
#include "afmclient/panel/readings.h"

#include <QGridLayout>
#include <QPainter>

namespace zr::afmclient {

namespace {

struct TGaugeNames {
    /// Follows "gb" and "lbl".
    const char* Stem;
    const char* Caption;
};

// Read with the same index as `Indicators`, so order and count must agree with it, and with the
// three slots of the panel's arrays.
constexpr TGaugeNames GaugeNames[] = {
    {"Zextension", "Z-extension"}, {"Load", "Load [Store]"}, {"Indicator3", "Torsion"}};

/// A caption that reads upwards. One that takes the mouse turns blue under it.
class TUprightCaption : public QAbstractButton {
public:
    explicit TUprightCaption(const QString& text)
    {
        setText(text);
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    }

    // Swapped because the text stands on end: one 60 wide and 14 high asks for 14 by 60.
    QSize sizeHint() const override { return fontMetrics().size(0, text()).transposed(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (isEnabled() && (underMouse() || hasFocus()))
            painter.setPen(Qt::blue);
        // The origin moves to the bottom left corner and the x axis then points up, so the text is
        // laid out in a rectangle with width and height exchanged.
        painter.translate(0, height());
        painter.rotate(-90);
        painter.drawText(rect().transposed(), Qt::AlignCenter, text());
    }
};

} // namespace

TIndicatorPanel::TIndicatorPanel(TAfmClient& client) : FClient(client)
{
    setObjectName("pnlIndicators");
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(2);
    for (int i = 0; i < std::ssize(Indicators); ++i) {
        const QString stem = GaugeNames[i].Stem;
        FGauges[i] = Named<TGQGauge>("gb" + stem);
        FGauges[i]->SetColors({.Bar = Indicators[i].Color, .Background = IndicatorBackground});
        FGauges[i]->setFixedWidth(16);

        FValueLabels[i] = Named<QLabel>("lbl" + stem);
        FValueLabels[i]->setForegroundRole(QPalette::Link);
        FValueLabels[i]->setAlignment(Qt::AlignRight);
        // Fixed to the width of three digits and the sign, so that the columns do not shift as the
        // number changes.
        FValueLabels[i]->setFixedWidth(fontMetrics().horizontalAdvance("100%"));

        auto* caption = Named<TUprightCaption>("lbl" + stem + "Cap", GaugeNames[i].Caption);
        const bool stores = Indicators[i].Reading == TReading::Load;
        caption->setAttribute(Qt::WA_TransparentForMouseEvents, !stores);
        caption->setFocusPolicy(stores ? Qt::TabFocus : Qt::NoFocus);
        if (stores) {
            caption->setCursor(Qt::PointingHandCursor);
            caption->setToolTip("Store the present load as 100%");
            connect(caption, &QAbstractButton::clicked, &client.Loads, &TModeLoads::StorePresentLoad);
        }

        // Each indicator takes two columns: the third has its caption in column 4, its gauge in 5
        // and its value below across both.
        grid->addWidget(caption, 0, 2 * i);
        grid->addWidget(FGauges[i], 0, 2 * i + 1);
        grid->addWidget(FValueLabels[i], 1, 2 * i, 1, 2);
    }
    // Comes after the loop because the update dereferences the gauges and labels, which are null
    // until made.
    ObserveIndicators(client, this, [this] { UpdateIndicators(); });
}

void TIndicatorPanel::UpdateIndicators()
{
    const TAfmDoc& doc = FClient.Doc;
    for (int i = 0; const TIndicator& indicator : Indicators) {
        TGQGauge& gauge = *FGauges[i];
        gauge.SetMark(TGQGauge::LowerLimit, doc.ReadingRange(indicator.Reading).Min);
        gauge.SetMark(TGQGauge::UpperLimit, doc.ReadingRange(indicator.Reading).Max);
        gauge.SetMark(TGQGauge::Value, doc.State().*indicator.Value);
        if (indicator.Reading == TReading::Load)
            gauge.SetMark(TGQGauge::Reference, doc.State().LoadReference);
        FValueLabels[i++]->setText(indicator.Text(FClient));
    }
}

} // namespace zr::afmclient
