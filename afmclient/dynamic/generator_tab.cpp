/*
 * Lays out the Dynamic tab and ties its controls to the generator's parameters in the document.
 * Most controls are bound by shared helpers, but the bounds panel wires two edits and one slider
 * by hand, because the second bound changes its sign between them. Amplitude and phase also follow
 * the state of the frequency sweep. The constructor does all the work; afterwards the connections
 * keep the controls and the document in step.
 */
#include "afmclient/dynamic/generator_tab.h"

#include "afmclient/dynamic/sweep_box.h"
#include "afmclient/panel/bindings.h"

#include <QPainter>

#include <cmath>

namespace zr::afmclient {

namespace {

constexpr TChoice AutoModes[] = {
    {"rbGnModeAutoPhase", gnAutoModeEnum[0], 0},
    {"rbGnModeAutoFreq", gnAutoModeEnum[1], 1},
    {"rbGnModeTuningFork", gnAutoModeEnum[2], 2},
};

// `IndexOfReduction` answers positions in this array, so the entries have to stay in steps of 20
// dB, starting at 0.
constexpr TChoice Reductions[] = {
    {"rbReductNone", "None", 0},
    {"rbReduct20", "-20 dB", 20},
    {"rbReduct40", "-40 dB", 40},
};

// The parameter holds decibels, not a position: 40 / 20 gives 2, the place of "-40 dB" in
// `Reductions`. The limits 0 and 2 are the first and last places.
int IndexOfReduction(double decibels)
{
    return TruncToIndex(decibels / 20, 0, 2);
}

/// Both bounds are positive in the instrument and in their edits; the slider shows the second one below zero.
QWidget* NewBounds(TAfmDoc& doc)
{
    // Item 0 is the upper bound and item 1 the lower one; the calls of `bound` below rely on this
    // order.
    auto* slider = new TGQMultiSlider(Qt::Vertical, {{clRed, 80}, {clGreen, -80}});
    slider->setObjectName("sldGnBounds");
    slider->SetCaption("Bounds, Hz");
    slider->SetRange(-100, 100);
    slider->SetTickFrequency(10);
    // Marks zero with a line two pixels high, where the two bounds meet.
    slider->OnDrawBandBack = [slider](QPainter& painter, const QRect& band) {
        painter.fillRect(band.left(), slider->PositionToPixel(0).y() - 1, band.width(), 2, slider->palette().text());
    };

    // Links one edit, one slider item and one parameter. With sign -1, a parameter value of 80
    // puts the item at -80; an item moved to -60 shows 60 in the edit and sends -1 * -60 = 60.
    const auto bound = [&doc, slider](int item, const QString& stem, TParameterId parameter, double sign) {
        TGQEdit* edit = NewEdit("ed" + stem, {0, 100}, 80);
        edit->SetWidthInDigits(3);
        doc.Observe(parameter, edit, [=](double value) { slider->SetItemInternalPosition(item, sign * value); });
        QObject::connect(edit, &TGQEdit::EnterValue, slider,
                         [=] { slider->SetItemPosition(item, sign * edit->GetValue()); });
        QObject::connect(slider, &TGQMultiSlider::SliderChange, edit,
                         [=] { ShowReported(*edit, std::abs(slider->ItemPosition(item))); });
        // The signal names the item that changed. Both bounds listen to the same slider, so
        // without the test a change of one would send both. The document is captured by reference,
        // as `=` would try to copy it.
        QObject::connect(slider, &TGQMultiSlider::SliderChanged, &doc, [=, &doc](int changed) {
            if (changed == item)
                doc.SendDouble(parameter, sign * slider->ItemPosition(item));
        });
        return edit->WithSpinButton("btn" + stem);
    };

    auto* panel = Named<QWidget>("pnlGnBounds");
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins({});
    layout->setSpacing(2);
    layout->addWidget(bound(0, "GnUpBound", TDocGenerator::LeftBound, +1));
    layout->addWidget(slider, 1, Qt::AlignHCenter);
    layout->addWidget(bound(1, "GnDownBound", TDocGenerator::RightBound, -1));
    panel->setToolTip("The bounds are set on the Brief tab");
    // The disabled panel takes no input, but still follows the parameters.
    panel->setEnabled(false);
    return panel;
}

} // namespace

TfrmGen::TfrmGen(TAfmClient& client)
{
    setObjectName("frmGen");
    TAfmDoc& doc = client.Doc;
    const auto slider = [&doc](TParameterId parameter, const QString& stem, const QString& caption, TRange range) {
        const TSliderColumn column = Bind(doc, parameter, TSliderColumn(stem, caption, range));
        // Keeps the layout from squeezing the slider below its preferred height when the tab is
        // low.
        column.Slider->setMinimumHeight(column.Slider->sizeHint().height());
        column.Column->setObjectName("pnl" + stem);
        return column.Column;
    };
    QWidget* pnlGnAmplitude = slider(TDocGenerator::Amplitude, "GnAmplitude", "Amplitude range, mV", {0, 5000});
    QWidget* pnlGnPhase = slider(TDocGenerator::Phase, "GnPhase", "Phase, °", {0, 360});
    const TProcess* sweep = &client.Processes.FreqSweep;
    // Amplitude and phase cannot be changed during a sweep. The lambda copies both pointers,
    // because it runs long after this loop; with the panel as context, the connection ends when
    // the panel is deleted.
    for (QWidget* panel : {pnlGnAmplitude, pnlGnPhase})
        connect(sweep, &TProcess::StateChanged, panel, [sweep, panel] { panel->setEnabled(!sweep->IsRunning()); });

    constexpr TRange gains{0, 255};
    QGroupBox* gainGroup =
        NewGroup("HW Gain", Row({slider(TDocGenerator::GainDeflection, "GnGainDefl", "Deflection", gains),
                                 slider(TDocGenerator::GainTorsion, "GnGainTors", "Torsion", gains),
                                 slider(TDocGenerator::GainAmplitude, "GnGainAmpl", "Amplitude", gains)}));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(new TSweepBox(client));
    layout->addWidget(NewGroup("Generator", Row({pnlGnAmplitude, pnlGnPhase, NewBounds(doc)})));
    // The mode's values 0 to 2 are already positions in `AutoModes`, so only the reduction needs a
    // function to convert its value.
    layout->addLayout(Row({NewChoiceGroup(doc, TDocGenerator::AutoMode, "Mode", new QVBoxLayout, AutoModes),
                           NewChoiceGroup(doc, TDocGenerator::Reduct, "Amplitude reduction", new QVBoxLayout,
                                          Reductions, IndexOfReduction)}));
    layout->addWidget(gainGroup);
    layout->addStretch(1);
}

} // namespace zr::afmclient
