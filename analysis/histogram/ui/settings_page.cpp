/*
 * Edits the settings, markers and colours of the histogram window that was activated last. An
 * entry is written into that window's analysis, the window recalculates or repaints, and the
 * editors are then filled again from the analysis, which holds the actual state. Count and colour
 * editors are tied to their settings by their index in CountSettings and ColorSettings. Captions
 * are stored as functions while the controls are made, and Localize runs them to show the texts.
 * With no window attached the page is disabled and its handlers do nothing.
 */
#include "analysis/histogram/ui/settings_page.h"

#include "analysis/histogram/ui/histogram_window.h"
#include "framework/module.h"
#include "platform/widgets/color_button.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

#include <cmath>

namespace zr::histogram {

namespace {

/// The indices of `CountSettings`.
enum { HeightBars, TiltBars, Sectors, VisibleDegrees };

// Each colour caption is the module text at this number plus its index in ColorSettings, so entry
// 3 has text 23. Texts from 31 on are used by the window's menu.
constexpr int FirstColorText = 20;

} // namespace

// The defaults are kept by reference, since BBSetAsDefaultClick writes them back, and must outlive
// the page. Until a window is attached they supply the first values of the count and colour
// editors.
TFPHistogram::TFPHistogram(THistogramSettings& defaults) : FDefaults(defaults)
{
    setObjectName("FPHistogram");
    auto* setAsDefault = Named<QPushButton>("BBSetAsDefault");
    AddCaption(8, "Set as default", std::bind_front(&QPushButton::setText, setAsDefault));
    connect(setAsDefault, &QPushButton::clicked, this, &TFPHistogram::BBSetAsDefaultClick);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    for (QWidget* part : std::initializer_list<QWidget*>{MakeHeightBox(), MakeAngleBox(), MakeColorBox(), setAsDefault})
        column->addWidget(part);
    column->addStretch();
    // Has to follow the making of the boxes, because their captions are registered there and stay
    // blank until now.
    Localize();
    setEnabled(false);
}

// The text is looked up at each call of Localize and not here, so a later call can show other
// texts. The stored function holds plain pointers to controls, which must live as long as the page
// uses it.
void TFPHistogram::AddCaption(int index, const QString& builtIn, std::function<void(const QString&)> show)
{
    FCaptions.emplace_back([=, show = std::move(show)] { show(ModuleText(index, builtIn)); });
}

// Returns the grid and not the box; callers get the box back through the grid's parentWidget.
QGridLayout* TFPHistogram::MakeBox(const QString& name, int textIndex, const QString& title)
{
    auto* box = Named<QGroupBox>(name);
    AddCaption(textIndex, title, std::bind_front(&QGroupBox::setTitle, box));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(4);
    grid->setColumnStretch(0, 1);
    return grid;
}

QLabel* TFPHistogram::AddRow(QGridLayout& grid, const QString& labelName, QWidget* edit)
{
    QLabel* label = PlainLabel({}, labelName);
    // A QGridLayout reports one row even while it is empty, so without this test the first entry
    // would land in row 1.
    const int row = grid.isEmpty() ? 0 : grid.rowCount();
    grid.addWidget(label, row, 0, 1, 2);
    grid.addWidget(edit, row, 2);
    return label;
}

// Limits, first value and target member all come from the same entry of CountSettings, so the
// order in which rows are added is free.
void TFPHistogram::AddCountRow(QGridLayout& grid, int setting, const QString& name, int textIndex,
                               const QString& caption)
{
    auto* edit = FCountEdits[setting] = Named<TGQEdit>("ED" + name);
    edit->SetLimits(CountSettings[setting].Min, CountSettings[setting].Max);
    edit->Init(FDefaults.*CountSettings[setting].Member);
    connect(edit, &TGQEdit::EnterValue, this, &TFPHistogram::EDHDNumberOfBarsEnterValue);
    AddCaption(textIndex, caption,
               std::bind_front(&QLabel::setText, AddRow(grid, "LB" + name, edit->WithSpinButton("UD" + name))));
}

QWidget* TFPHistogram::MakeHeightBox()
{
    QGridLayout& grid = *MakeBox("GBHD", 9, "Height distribution (HD)");
    AddCountRow(grid, HeightBars, "HDNumberOfBars", 10, "Number of bars");

    EDHDStep = Named<TGQEdit>("EDHDStep", TGQEdit::TKind::Float);
    EDHDStep->SetDecimals(3);
    connect(EDHDStep, &TGQEdit::EnterValue, this, &TFPHistogram::EDHDStepEnterValue);
    // The caption depends on the attached window, whose unit is added after the text, as in "Step,
    // nm". AttachToForm therefore calls Localize again.
    AddCaption(11, "Step", [this, label = AddRow(grid, "LBHDStep", EDHDStep)](const QString& text) {
        const QString unit = FWindow ? FWindow->Analysis().Unit() : QString();
        label->setText(unit.isEmpty() ? text : text + ", " + unit);
    });

    // Markers are numbered from 0 in the code but from 1 in captions and object names.
    const auto addMarker = [&](int marker) {
        const QString number = QString::number(marker + 1);
        auto* edit = FMarkerEdits[marker] = Named<TGQEdit>("EDHDMarkerPos" + number, TGQEdit::TKind::Float);
        edit->SetDecimals(3);
        connect(edit, &TGQEdit::EnterValue, this, [=, this] {
            if (FWindow)
                FWindow->SetMarker(marker, edit->GetValue());
        });
        AddCaption(12, "Marker", [number, label = AddRow(grid, "LBHDMarkerPos" + number, edit)](const QString& text) {
            label->setText(text + ' ' + number);
        });

        auto* swatch = FMarkerColors[marker] = Named<TGQColorButton>("shpHDMarker" + number);
        swatch->SetColor(FDefaults.*ColorSettings[FirstMarkerColor + marker].Member);
        connect(swatch, &TGQColorButton::Change, this,
                [=, this] { SetColor(FirstMarkerColor + marker, swatch->Color()); });
        // Goes into the row that AddRow has just made, over the second of the two columns that the
        // label spans.
        grid.addWidget(swatch, grid.rowCount() - 1, 1);
    };
    addMarker(0);
    EDHDdZ = Named<TGQEdit>("EDHDdZ", TGQEdit::TKind::Float);
    EDHDdZ->SetDecimals(3);
    connect(EDHDdZ, &TGQEdit::EnterValue, this, [this] {
        // Entering a difference moves M2 and leaves M1 in place: M1 = 10 and dZ = 4 put M2 at 6.
        // ShowMarkerValues uses the same sign, 10 - 6 = 4.
        if (FWindow)
            FWindow->SetMarker(1, FWindow->GetMarker(0) - EDHDdZ->GetValue());
    });
    AddCaption(18, "dZ", std::bind_front(&QLabel::setText, AddRow(grid, "LBHDdZ", EDHDdZ)));
    addMarker(1);
    return grid.parentWidget();
}

QWidget* TFPHistogram::MakeAngleBox()
{
    QGridLayout& grid = *MakeBox("GBAA", 13, "Angular analysis (AA)");
    AddCountRow(grid, TiltBars, "AANumberOfBars", 14, "Number of bars");
    AddCountRow(grid, VisibleDegrees, "AAVisibleDegrees", 16, "Visible degrees");
    AddCountRow(grid, Sectors, "AANumberOfSectors", 15, "Orientation sectors");

    chkAAFullRange = Named<QCheckBox>("chkAAFullRange");
    chkAAFullRange->setChecked(true);
    AddCaption(17, "Analyze full height range", std::bind_front(&QCheckBox::setText, chkAAFullRange));
    // The clicked signal comes from the user's clicks and not from setChecked, so ShowSettings can
    // update the box without starting a recalculation.
    connect(chkAAFullRange, &QCheckBox::clicked, this, &TFPHistogram::EDHDNumberOfBarsEnterValue);
    grid.addWidget(chkAAFullRange, grid.rowCount(), 0, 1, 3);
    return grid.parentWidget();
}

QWidget* TFPHistogram::MakeColorBox()
{
    QGridLayout& grid = *MakeBox("GBColors", 19, "Colors");
    CBSelectColorName = Named<QComboBox>("CBSelectColorName");
    for (int index = 0; const TColorSetting& setting : ColorSettings) {
        // Items are added blank and in the order of ColorSettings; Localize fills in the names,
        // and the current index serves directly as the index of the setting.
        CBSelectColorName->addItem({});
        AddCaption(FirstColorText + index, setting.Caption,
                   std::bind_front(&QComboBox::setItemText, CBSelectColorName, index));
        ++index;
    }
    CBColor = Named<TGQColorButton>("CBColor");
    CBColor->SetColor(FDefaults.BackgroundColor);
    // The activated signal is sent for a choice by the user, not for the setCurrentIndex call in
    // SetColor.
    connect(CBSelectColorName, &QComboBox::activated, this, &TFPHistogram::ShowSettings);
    connect(CBColor, &TGQColorButton::Change, this,
            [this] { SetColor(CBSelectColorName->currentIndex(), CBColor->Color()); });
    grid.addWidget(CBSelectColorName, 0, 0);
    grid.addWidget(CBColor, 0, 1);
    return grid.parentWidget();
}

void TFPHistogram::Localize()
{
    for (const auto& showCaption : FCaptions)
        showCaption();
}

// Attaching the same window again changes nothing, so values in the editors stay as they are. A
// null window detaches: the page is disabled and keeps the last values on show.
void TFPHistogram::AttachToForm(TFHistogram* window)
{
    if (window == FWindow)
        return;
    // The old window must still be alive here. Its marker signals would otherwise go on refreshing
    // a page that shows another window.
    if (FWindow)
        FWindow->disconnect(this);
    FWindow = window;
    setEnabled(window);
    if (!window)
        return;

    connect(window, &TFHistogram::MarkersChanged, this, &TFPHistogram::ShowMarkerValues);
    FCountEdits[Sectors]->parentWidget()->setEnabled(window->Analysis().IsMatrix());
    ShowSettings();
    ShowStep();
    ShowMarkerValues();
    Localize();
}

void TFPHistogram::Release(const TFHistogram* window)
{
    if (window == FWindow)
        AttachToForm(nullptr);
}

// The check for a window is needed because the colour list calls this directly.
void TFPHistogram::ShowSettings()
{
    if (!FWindow)
        return;
    const THistogramSettings& settings = FWindow->Analysis().Settings;
    for (std::size_t i = 0; i < FCountEdits.size(); ++i)
        FCountEdits[i]->Init(settings.*CountSettings[i].Member);
    for (std::size_t i = 0; i < FMarkerColors.size(); ++i)
        FMarkerColors[i]->SetColor(settings.*ColorSettings[FirstMarkerColor + i].Member);
    chkAAFullRange->setChecked(!FWindow->Analysis().RestrictToMarkers);
    CBColor->SetColor(settings.*ColorSettings[CBSelectColorName->currentIndex()].Member);
}

// Needs an attached window; its callers have checked for one.
void TFPHistogram::ShowStep()
{
    EDHDStep->Init(FWindow->Analysis().Heights().BarHeight());
}

void TFPHistogram::ShowMarkerValues()
{
    FMarkerEdits[0]->Init(FWindow->GetMarker(0));
    FMarkerEdits[1]->Init(FWindow->GetMarker(1));
    EDHDdZ->Init(FWindow->GetMarker(0) - FWindow->GetMarker(1));
}

// Serves the count editors and the check box alike, so it copies every count and the range choice,
// whichever of them changed. The step is shown afresh because it follows from the number of bars.
void TFPHistogram::EDHDNumberOfBarsEnterValue()
{
    if (!FWindow)
        return;
    TAnalysis& analysis = FWindow->Analysis();
    for (std::size_t i = 0; i < FCountEdits.size(); ++i)
        analysis.Settings.*CountSettings[i].Member = FCountEdits[i]->GetValueInt();
    analysis.RestrictToMarkers = !chkAAFullRange->isChecked();
    FWindow->Recalculate();
    ShowStep();
}

void TFPHistogram::EDHDStepEnterValue()
{
    if (!FWindow)
        return;
    if (const double step = EDHDStep->GetValue(); step > 0) {
        // Rounds to the nearest whole number of bars: a span of 100 and a step of 3 give 33.3,
        // hence 33. The entered step is put back afterwards, so the editor still reads 3 although
        // the bars are slightly higher. A step of 0 or less brings back the current one.
        FCountEdits[HeightBars]->SetValue(std::floor(FWindow->Analysis().Heights().Range.Span() / step + 0.5));
        EDHDStep->Init(step);
    } else {
        ShowStep();
    }
}

void TFPHistogram::SetColor(int index, TColor color)
{
    if (!FWindow)
        return;
    FWindow->Analysis().Settings.*ColorSettings[index].Member = color;
    FWindow->ApplyColors();
    // The list must be switched before ShowSettings, which shows the colour at the current index.
    // A change made on a marker swatch thus appears in the general colour button too.
    CBSelectColorName->setCurrentIndex(index);
    ShowSettings();
}

void TFPHistogram::BBSetAsDefaultClick()
{
    if (!FWindow)
        return;
    // The shared defaults change before they are saved, so they hold for this session even if
    // saving fails.
    FDefaults = FWindow->Analysis().Settings;
    ReportFailure(SaveDefaults(ModuleKey, FDefaults));
}

} // namespace zr::histogram
