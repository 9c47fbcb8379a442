/*
 * Shows the options of a window's current line and writes the user's changes back into it.
 * `ShowWindow` fills the controls from the line; the handlers go the other way, storing the values
 * and then asking the window or its chart for as much updating as the change needs. The check
 * boxes, radio buttons and lists are connected to signals that Qt sends for user actions only, so
 * filling them does not run the handlers.
 */
#include "crosssection/ui/line_editor.h"

#include "crosssection/ui/cross_section.h"
#include "framework/command.h"
#include "platform/data/matrix_data.h"
#include "platform/widgets/color_button.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/spin_button.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QPainter>
#include <QRadioButton>
#include <QToolButton>

namespace zr::crosssection {
namespace {

constexpr int MaxThickness = 4;

/// In the order of `TPointMarker`.
constexpr const char* PointMarkerNames[] = {"None",          "Square", "Circle",         "Triangle",
                                            "Triangle down", "Cross",  "Diagonal cross", "Diamond"};

// Draws at the density of the screen: with a ratio of 2 the pixmap has 32 x 32 pixels, but the
// painter still works in 16 x 16 units, so the centre stays at (8, 8).
QIcon PointMarkerIcon(TPointMarker marker, double pixelRatio)
{
    constexpr int Size = 16;
    QPixmap image(QSize(Size, Size) * pixelRatio);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    const QPointF center(Size / 2.0, Size / 2.0);
    QPainter painter(&image);
    DrawPointMarkers(painter, marker, Qt::black, {&center, 1});
    // The painter must let go of the pixmap before it is copied into the icon; its destructor
    // would run only after the return value is made.
    painter.end();
    return image;
}

QToolButton* GlyphButton(const QString& name, const QString& icon, const QString& hint)
{
    auto* button = Named<QToolButton>(name);
    button->setIcon(ModuleIcon(icon));
    SetHint(button, hint);
    return button;
}

// The minimum is only a starting value; `ShowLineSettings` puts in that of the line.
TGQEdit* IntegerEdit(const QString& name, int minimum, int maximum)
{
    auto* edit = Named<TGQEdit>(name);
    edit->SetLimits(minimum, maximum);
    edit->SetWidthInDigits(3);
    edit->Init(minimum);
    return edit;
}

/// Along a path any matrix of the same data set and size will do; otherwise any open table.
std::vector<IZRDataField*> PossibleSources(TFCrossSection& window)
{
    std::vector<IZRDataField*> fields;
    if (!window.Profile().IsMatrix()) {
        ModuleHost->DataSets()->ForEach([&fields](IZRDataSet* dataSet) {
            std::ranges::copy(dataSet->ListFieldsOfKind(TFieldKind::Table), std::back_inserter(fields));
        });
    } else if (const TPZRMatrixData own = window.SourceField()) {
        // The window's own field sets the measure, not the source of the current line. If that
        // field is 256 x 256, a matrix of 512 x 256 is dropped. When the field yields no matrix
        // data, this branch is skipped and the list stays empty.
        fields = own->GetField()->GetDataSet()->ListFieldsOfKind(TFieldKind::Matrix);
        std::erase_if(fields, [&own](const TPZRMatrixData& other) {
            return other->GetNx() != own->GetNx() || other->GetNy() != own->GetNy();
        });
    }
    return fields;
}

// Matrices come from one data set, so a name within it is enough; tables come from all open data
// sets and need the program-wide name. `CBDataFieldChange` looks the name up again, so both must
// choose the scope by the same test.
QString SourceName(TFCrossSection& window, const IZRDataField& field)
{
    return field.GetDisplayName(window.Profile().IsMatrix() ? TNameScope::DataSet : TNameScope::Program);
}

} // namespace

// The three Create functions make the controls that `ShowWindow` and the handlers use without a
// null check, so all of them must have run before the first window is shown.
TLineEditor::TLineEditor(TCaptions& captions) : GBLineProp(captions.Make<QGroupBox>("GBLineProp", 5, "LINE"))
{
    CBDataField = NarrowComboBox("CBDataField");
    connect(CBDataField, &QComboBox::activated, this, &TLineEditor::CBDataFieldChange);

    auto* layout = CompactLayout<QFormLayout>(GBLineProp);
    layout->addRow(CreateLineList());
    layout->addRow(captions.Make<QLabel>("LBDataField", 7, "Data type"), CBDataField);
    layout->addRow(CreateSwitches(captions));
    layout->addRow(CreateLook(captions));
}

QLayout* TLineEditor::CreateLineList()
{
    auto* add = GlyphButton("SBLineAdd", "line_add", "Add a line");
    SBLineDel = GlyphButton("SBLineDel", "line_delete", "Delete the line");
    auto* step = Named<TGQSpinButton>("SBUpDown", nullptr, Qt::Horizontal);
    SetHint(step, "Previous or next line");
    CBLines = NarrowComboBox("CBLines");

    // The new line starts with the source of the current one; the user can then pick another in
    // `CBDataField`.
    connect(add, &QToolButton::clicked, this, [this] { FWindow->AddLine(Line().SourceField); });
    connect(SBLineDel, &QToolButton::clicked, this, [this] { FWindow->DeleteLine(LineIndex()); });
    connect(step, &TGQSpinButton::UpClick, this, [this] { FWindow->SetCurrentLine(LineIndex() + 1); });
    connect(step, &TGQSpinButton::DownClick, this, [this] { FWindow->SetCurrentLine(LineIndex() - 1); });
    connect(CBLines, &QComboBox::activated, this, [this](int index) { FWindow->SetCurrentLine(index); });

    auto* row = new QHBoxLayout;
    for (QWidget* control : std::initializer_list<QWidget*>{add, SBLineDel, step, CBLines})
        row->addWidget(control);
    return row;
}

QLayout* TLineEditor::CreateSwitches(TCaptions& captions)
{
    // Connects to `clicked` rather than `toggled`, because `setChecked` in `ShowLineSettings` and
    // `CBDerivativeClick` must not start the handler.
    const auto make = [&](const char* name, int text, const char* caption, void (TLineEditor::*handler)()) {
        auto* box = captions.Make<QCheckBox>(name, text, caption);
        connect(box, &QCheckBox::clicked, this, handler);
        return box;
    };
    CBShowMiddleLine = make("CBShowMiddleLine", 8, "Show midline", &TLineEditor::CBShowMiddleLineClick);
    CBNormalize = make("CBNormalize", 9, "Normalize", &TLineEditor::CBDerivativeClick);
    CBEliminateTilt = make("CBEliminateTilt", 10, "Eliminate line", &TLineEditor::CBDerivativeClick);
    CBDerivative = make("CBDerivative", 11, "1st ord. deriv.", &TLineEditor::CBDerivativeClick);
    CBEliminateParabolic = make("CBEliminateParabolic", 45, "Eliminate parabola", &TLineEditor::CBDerivativeClick);
    chkFitMarkersLine = make("chkFitMarkersLine", 49, "Fit line between markers", &TLineEditor::chkFitMarkersLineClick);

    auto* grid = new QGridLayout;
    grid->addWidget(CBShowMiddleLine, 0, 0);
    grid->addWidget(CBNormalize, 0, 1);
    grid->addWidget(CBEliminateTilt, 1, 0);
    grid->addWidget(CBDerivative, 1, 1);
    grid->addWidget(CBEliminateParabolic, 2, 0, 1, 2);
    grid->addWidget(chkFitMarkersLine, 3, 0, 1, 2);
    return grid;
}

QLayout* TLineEditor::CreateLook(TCaptions& captions)
{
    RBL = Named<QRadioButton>("RBL", "L");
    RBR = Named<QRadioButton>("RBR", "R");
    CBColor = Named<TGQColorButton>("CBColor");
    CBLinePoints = NarrowComboBox("CBLinePoints");
    for (const char* name : PointMarkerNames) {
        // The count before the item is added is the index it will get: 0 for "None", 1 for
        // "Square". The index is stored as the line's marker, so names and enum must keep the same
        // order.
        const auto marker = static_cast<TPointMarker>(CBLinePoints->count());
        CBLinePoints->addItem(PointMarkerIcon(marker, CBLinePoints->devicePixelRatioF()), name);
    }
    EDThickness = IntegerEdit("EDThickness", 1, MaxThickness);
    CBSpline = NarrowComboBox("CBSpline");
    // The index itself goes into `Spline`, so "4th order" is stored as 2, not 4.
    CBSpline->addItems({"None", "3d order", "4th order", "5th order"});
    EDFilter = IntegerEdit("EDFilter", 0, MaxFilterPoints);

    connect(RBL, &QRadioButton::clicked, this, &TLineEditor::RBLClick);
    connect(RBR, &QRadioButton::clicked, this, &TLineEditor::RBLClick);
    connect(CBColor, &TGQColorButton::Change, this, &TLineEditor::CBColorChange);
    connect(CBLinePoints, &QComboBox::activated, this, &TLineEditor::CBColorChange);
    connect(EDThickness, &TGQEdit::EnterValue, this, &TLineEditor::CBColorChange);
    connect(CBSpline, &QComboBox::activated, this, &TLineEditor::CBColorChange);
    // The filter belongs with the switches that change the processing of the curve, while the
    // controls above it change only how the curve is drawn; hence the different handler.
    connect(EDFilter, &TGQEdit::EnterValue, this, &TLineEditor::CBDerivativeClick);

    auto* axisAndColor = new QHBoxLayout;
    axisAndColor->addWidget(RBL);
    axisAndColor->addWidget(RBR);
    axisAndColor->addStretch();
    axisAndColor->addWidget(captions.Make<QLabel>("LBColor", 12, "Color"));
    axisAndColor->addWidget(CBColor);

    auto* form = new QFormLayout;
    form->addRow(captions.Make<QLabel>("LBAxisNum", 44, "Axis"), axisAndColor);
    form->addRow(captions.Make<QLabel>("LBLinePoints", 13, "Point marker"), CBLinePoints);
    form->addRow(captions.Make<QLabel>("LBThickness", 14, "Thickness"), EDThickness->WithSpinButton("sb1"));
    form->addRow(captions.Make<QLabel>("LBSpline", 15, "Spline"), CBSpline);
    form->addRow(captions.Make<QLabel>("LBFilter", 16, "Filter points"), EDFilter->WithSpinButton("sb2"));
    return form;
}

void TLineEditor::ShowWindow(TFCrossSection* window)
{
    // Must come first: `LineIndex`, `Line` and `FillDataFields` below all work through this
    // pointer. With null the lists are emptied and nothing more is read.
    FWindow = window;
    GBLineProp->setEnabled(window != nullptr);
    CBLines->clear();
    CBDataField->clear();
    if (!window)
        return;

    const int count = window->Profile().GetLineCount();
    // The list shows numbers from 1, while the item's index, which `SetCurrentLine` receives,
    // counts from 0.
    for (int number = 1; number <= count; ++number)
        CBLines->addItem(ModuleText(6) + ' ' + QString::number(number));
    CBLines->setCurrentIndex(LineIndex());
    SBLineDel->setEnabled(count > 1);
    FillDataFields(Line());
    ShowLineSettings(Line());
}

void TLineEditor::FillDataFields(const TCSLineData& line)
{
    std::vector<IZRDataField*> fields = PossibleSources(*FWindow);
    // A line keeps a source that has been deleted or closed since.
    if (std::ranges::count(fields, line.SourceField.Get()) == 0)
        fields.push_back(line.SourceField);
    for (const IZRDataField* field : fields) {
        CBDataField->addItem(SourceName(*FWindow, *field));
        // Compares the fields themselves, not their names. The item has just been added, so it is
        // the last one, at `count() - 1`.
        if (field == line.SourceField)
            CBDataField->setCurrentIndex(CBDataField->count() - 1);
    }
}

void TLineEditor::ShowLineSettings(const TCSLineData& line)
{
    CBShowMiddleLine->setChecked(line.ShowMiddleLine);
    CBNormalize->setChecked(line.Normalize);
    CBEliminateTilt->setChecked(line.EliminateTilt);
    CBEliminateParabolic->setChecked(line.EliminateParabolic);
    CBDerivative->setChecked(line.Derivative);
    chkFitMarkersLine->setChecked(line.FitLineBetweenMarkers);
    (line.Axis == LeftAxisIndex ? RBL : RBR)->setChecked(true);
    CBColor->SetColor(line.Color);
    // A value beyond the list shows the last entry: with 8 markers, 9 selects index 7. The line
    // keeps its own value until `CBColorChange` next stores what is shown.
    CBLinePoints->setCurrentIndex(std::min<int>(line.LinePoints, CBLinePoints->count() - 1));
    EDThickness->Init(line.Thickness);
    CBSpline->setCurrentIndex(std::min<int>(line.Spline, CBSpline->count() - 1));
    EDFilter->Init(line.Filter);
}

// Asks the profile on each call, so a handler gets the line that is current now, even after lines
// were added, deleted or switched.
TCSLineData& TLineEditor::Line() const
{
    return *FWindow->Profile().GetCurrentLine();
}

int TLineEditor::LineIndex() const
{
    return FWindow->Profile().CurrentIndex();
}

void TLineEditor::CBDataFieldChange()
{
    // The items carry no pointer to their field, so the displayed name is the key. It must be
    // looked up in the scope in which `SourceName` made it.
    const QString name = CBDataField->currentText();
    FWindow->SetCurrentDataField(FWindow->Profile().IsMatrix()
                                     ? FWindow->SourceField()->GetDataSet()->FindFieldByName(name)
                                     : ModuleHost->DataSets()->FindField(name));
}

void TLineEditor::CBShowMiddleLineClick()
{
    // Only the midline is updated; the flag does not affect the curve, so no profile is processed
    // again.
    Line().ShowMiddleLine = CBShowMiddleLine->isChecked();
    FWindow->Chart().UpdateMiddleLine(LineIndex());
}

void TLineEditor::CBDerivativeClick()
{
    // An edit also reports when it loses the focus because the window has gone.
    if (!FWindow)
        return;
    // Line and parabola exclude each other, and the box clicked last wins. If the line is ticked
    // and the user ticks the parabola, both are checked here and the sender is the parabola, so
    // the line's box is cleared.
    const QObject* control = sender();
    if (CBEliminateTilt->isChecked() && CBEliminateParabolic->isChecked()) {
        CBEliminateTilt->setChecked(control == CBEliminateTilt);
        CBEliminateParabolic->setChecked(control == CBEliminateParabolic);
    }
    TCSLineData& line = Line();
    // The midline of a curve without its parabola says nothing about the tilt of the curve with it.
    const bool recomputeTilt =
        line.Derivative != CBDerivative->isChecked() || line.EliminateParabolic != CBEliminateParabolic->isChecked();
    // The old values were needed for the comparison above, so they may be overwritten only now.
    // Toggling the derivative gives `recomputeTilt` = true; a change of `Normalize` or `Filter`
    // alone gives false, and the midline stays.
    line.Normalize = CBNormalize->isChecked();
    line.EliminateTilt = CBEliminateTilt->isChecked();
    line.EliminateParabolic = CBEliminateParabolic->isChecked();
    line.Derivative = CBDerivative->isChecked();
    line.Filter = EDFilter->GetValueInt();
    FWindow->ApplyLineProcessing(LineIndex(), recomputeTilt);
}

void TLineEditor::CBColorChange()
{
    // `EDThickness` is an edit too and can report after the window has gone, as in
    // `CBDerivativeClick`.
    if (!FWindow)
        return;
    TCSLineData& line = Line();
    // All four values are stored, whichever control reported, so each control must already show
    // the line's state.
    line.LinePoints = static_cast<std::uint8_t>(CBLinePoints->currentIndex());
    line.Color = CBColor->Color();
    line.Spline = static_cast<std::uint8_t>(CBSpline->currentIndex());
    line.Thickness = EDThickness->GetValueInt();
    FWindow->Chart().UpdateLineSeries(LineIndex());
}

void TLineEditor::RBLClick()
{
    // Both buttons come here. They exclude each other, so the state of `RBL` alone tells the axis.
    // The profiles are rebuilt, since updating the one series, as `CBColorChange` does, is not the
    // step taken for a change of axis.
    Line().Axis = RBL->isChecked() ? LeftAxisIndex : RightAxisIndex;
    FWindow->RebuildProfiles();
}

void TLineEditor::chkFitMarkersLineClick()
{
    // A repaint is all that is requested; neither the curve nor its midline is processed again.
    Line().FitLineBetweenMarkers = chkFitMarkersLine->isChecked();
    FWindow->Chart().Redraw();
}

} // namespace zr::crosssection
