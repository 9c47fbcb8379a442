/*
 * Lets the user edit the palette of one field: its markers, their heights and colours, presets,
 * the default and the clipboard. `HandleEvent` chooses the field and `SetField` passes it to the
 * marker editor, whose `Changed` signal refreshes the boxes for the active marker. Input in those
 * boxes goes back through the editor, while loading and pasting replace the whole marker set and
 * announce the change. Without a field the page is disabled, and the handlers that need a palette
 * check for one first.
 */
#include "palette/ui/edit_page.h"

#include "framework/module.h"
#include "palette/core/palette_formats.h"
#include "palette/ui/marker_editor.h"
#include "palette/ui/preferences_page.h"
#include "platform/data/matrix_data.h"
#include "platform/system/ansi_text.h"
#include "platform/system/numbers.h"
#include "platform/system/safe_file.h"
#include "platform/widgets/color_button.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/link_label.h"
#include "platform/widgets/named.h"
#include "platform/widgets/wheel_safe_combo_box.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QToolButton>

#include <cmath>

namespace zr::palette {

namespace {

const TFileDialog PaletteFileDialog{.Filter = "Palette (*.pal)|*.pal"};

// The row has no parent yet; it gets one when it is added to another layout.
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    return row;
}

QVBoxLayout* Column(QWidget* owner)
{
    auto* column = new QVBoxLayout(owner);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    return column;
}

} // namespace

// Creates a button and records it in `FCaptions`. No text is set here: `Localize` fills it in from
// the text index, with `caption` as the built-in wording. `onClick` may be a member function or a
// lambda.
template <class Button, class Handler>
Button* TFEditPalette::MakeButton(const QString& name, int textIndex, const QString& caption, Handler onClick)
{
    auto* button = Named<Button>(name);
    if constexpr (std::is_same_v<Button, QToolButton>) {
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    connect(button, &QAbstractButton::clicked, this, onClick);
    FCaptions.push_back({button, textIndex, caption});
    return button;
}

// The order matters: the box builders create the widgets that the connections and the closing
// `SetField` use. That last call also gives the buttons their first captions through `Localize`.
TFEditPalette::TFEditPalette(const TPalettePreferences& preferences)
    : FPreferences(preferences), FPresetFiles(ModuleHost->GetSettingsFolder(), "*.pal"),
      LBField(Named<QLabel>("LBField")), FEditor(new TMarkerEditor(preferences))
{
    setObjectName("FEditPalette");
    QFont heading = LBField->font();
    heading.setBold(true);
    heading.setUnderline(true);
    LBField->setFont(heading);
    LBField->setStyleSheet("QLabel:enabled { color: navy; }");
    // A field name that looks like markup is shown as it is.
    LBField->setTextFormat(Qt::PlainText);
    LBField->setAlignment(Qt::AlignCenter);
    LBField->setWordWrap(true);
    // A long name wraps instead of widening the page.
    LBField->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    QVBoxLayout* column = Column(this);
    column->addWidget(LBField);
    column->addWidget(FEditor);
    column->addWidget(MakeActiveMarkerBox());
    column->addLayout(MakeBoundariesRow());
    column->addWidget(MakePresetsBox());
    column->addWidget(
        MakeButton<TGQLinkLabel>("LBCopyPalette", 16, "Copy palette to clipboard", &TFEditPalette::LBCopyPaletteClick));
    column->addWidget(MakeButton<TGQLinkLabel>("LBPastePalette", 17, "Paste palette from clipboard",
                                               &TFEditPalette::LBPastePaletteClick));
    column->addStretch();

    connect(FEditor, &TMarkerEditor::Changed, this, &TFEditPalette::ShowActiveMarker);
    // `GQColorButton` is created in `MakeActiveMarkerBox`, so this connection cannot come before
    // that call.
    connect(FEditor, &TMarkerEditor::ColorWanted, GQColorButton, &TGQColorButton::Execute);
    RefreshPresets();
    ShowAdjustPercent();
    SetField(nullptr);
}

QGroupBox* TFEditPalette::MakeActiveMarkerBox()
{
    LBHeight = Named<QLabel>("LBHeight");
    LBHeight->setTextFormat(Qt::PlainText);
    EDHeight = Named<TGQEdit>("EDHeight", TGQEdit::TKind::Float);
    connect(EDHeight, &TGQEdit::EnterValue, this, &TFEditPalette::EDHeightEnterValue);
    GQColorButton = Named<TGQColorButton>("GQColorButton");
    connect(GQColorButton, &TGQColorButton::Change, this, [this] { SetActiveColor(GQColorButton->Color()); });

    QHBoxLayout* colors = Row({GQColorButton});
    // The loop position is also the component number, 0 for red to 2 for blue, and each handler
    // captures its own copy before the increment.
    for (int component = 0; const QString name : {"Red", "Green", "Blue"}) {
        auto* edit = FConstituents[component] = Named<TGQEdit>("ED" + name + "Constituent");
        edit->SetLimits(0, 255);
        edit->SetWidthInDigits(3);
        connect(edit, &TGQEdit::EnterValue, this, [this, edit, component] {
            // The other two components come from the colour button, which `ShowActiveMarker` keeps
            // equal to the active marker.
            SetActiveColor(WithComponent(GQColorButton->Color(), component, edit->GetValueInt()));
        });
        colors->addWidget(new QLabel(name.front()));
        colors->addWidget(edit);
        ++component;
    }

    auto* add = MakeButton<QToolButton>("SBAdd", 2, "Add new", [this] { FEditor->AddMarkerBesideActive(); });
    add->setIcon(ModuleIcon("RC_ADDMARKER"));
    // Kept as a member because `ShowActiveMarker` switches it off when two markers are left.
    SBDelete = MakeButton<QToolButton>("SBDelete", 3, "Delete", [this] { FEditor->DeleteActiveMarker(); });
    SBDelete->setIcon(ModuleIcon("RC_DELETEMARKER"));

    GBActiveMarker = Named<QGroupBox>("GBActiveMarker");
    QVBoxLayout* column = Column(GBActiveMarker);
    column->addLayout(Row({LBHeight, EDHeight}));
    column->addLayout(colors);
    column->addLayout(Row({add, SBDelete}));
    return GBActiveMarker;
}

QLayout* TFEditPalette::MakeBoundariesRow()
{
    Label4 = Named<QLabel>("Label4");
    EDAdjustMarkersPercent = Named<TGQEdit>("EDAdjustMarkersPercent");
    EDAdjustMarkersPercent->SetLimits(1, TPalettePreferences::HighestPercent);
    EDAdjustMarkersPercent->SetWidthInDigits(3);
    auto* set = MakeButton<QToolButton>("SBAdjustMarkers", 5, "Set", &TFEditPalette::SBAdjustMarkersClick);
    // Replaces the style set by `MakeButton`, as this button has no icon.
    set->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return Row({Label4, EDAdjustMarkersPercent, set});
}

QGroupBox* TFEditPalette::MakePresetsBox()
{
    CBPresets = Named<TWheelSafeComboBox>("CBPresets");
    CBPresets->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    CBPresets->setPlaceholderText("Choose a palette");
    // `activated` is sent for a choice by the user and not for `setCurrentIndex`, so clearing the
    // selection loads nothing. The index fits the file list because `RefreshPresets` adds one item
    // per file in the same order.
    connect(CBPresets, &QComboBox::activated, this,
            [this](int index) { LoadFile(FPresetFiles.GetFiles().value(index)); });

    const std::initializer_list<QWidget*> buttons{
        MakeButton<QToolButton>("SBSetAsDefault", 13, "Set as default", &TFEditPalette::SBSetAsDefaultClick),
        MakeButton<QToolButton>("SBSave", 14, "Save", &TFEditPalette::SBSaveClick),
        MakeButton<QToolButton>("SBLoad", 15, "Load", &TFEditPalette::SBLoadClick)};

    GBPresets = Named<QGroupBox>("GBPresets");
    QVBoxLayout* column = Column(GBPresets);
    column->addWidget(CBPresets);
    column->addLayout(Row(buttons));
    return GBPresets;
}

// Sets the page's texts in the current language and adds the Z unit to the height label, as in
// "Marker position, nm". `SetField` calls it too, because the unit changes with the field.
void TFEditPalette::Localize()
{
    const TPZRMatrixData matrix(FField);
    const QString unit = FixedText(matrix->GetZAxis().Unit);
    LBHeight->setText(ModuleText(1, "Marker position") + (unit.isEmpty() ? QString() : ", " + unit));
    Label4->setText(ModuleText(4, "Boundaries level") + ", %");
    GBActiveMarker->setTitle(ModuleText(10, "Active marker"));
    GBPresets->setTitle(ModuleText(12, "Presets"));
    for (const TCaption& caption : FCaptions)
        caption.Button->setText(ModuleText(caption.TextIndex, caption.BuiltIn));
}

void TFEditPalette::HandleEvent(int event, void* a, void*)
{
    auto* field = static_cast<IZRDataField*>(a);
    if (event == ZRE_ATTACH) {
        // A field without a `TPalette` companion does not replace the one being shown.
        if (field != FField && FindCompanion<TPalette>(field))
            SetField(field);
        // An attach without a field disables the page but keeps `FField`, so attaching the same
        // field again just enables it.
        setEnabled(field && FField);
    } else if (event == ZRE_DETACH && field == FField) {
        // The detaching of some other field does not concern this page.
        SetField(nullptr);
    }
}

void TFEditPalette::SetField(IZRDataField* field)
{
    // The chosen preset belonged to the previous field. A refresh of the same field keeps it.
    if (field != FField)
        CBPresets->setCurrentIndex(-1);
    // Must be stored before `Localize`, which reads the unit from it.
    FField = field;
    setEnabled(field);
    LBField->setText(field ? field->GetName() : "None");
    FEditor->SetField(field);
    Localize();
}

// Reloads name, unit and markers when the field shown has changed; calls for other fields are
// ignored.
void TFEditPalette::FieldChanged(IZRDataField* field)
{
    if (field == FField)
        SetField(field);
}

void TFEditPalette::ShowMarkers()
{
    FEditor->RedrawImage();
}

void TFEditPalette::ShowAdjustPercent()
{
    EDAdjustMarkersPercent->Init(FPreferences.AdjustMarkersPercent);
}

void TFEditPalette::ShowActiveMarker()
{
    const std::optional<TPaletteMarker> active = FEditor->ActiveMarker();
    GBActiveMarker->setEnabled(active.has_value());
    if (!active)
        return;
    // One decimal, and more where the range is too small for that to tell the markers apart.
    EDHeight->SetDecimals(TruncToIndex(3 - std::log10(FEditor->Palette()->Heights().Span()), 1, 15));
    EDHeight->Init(active->Z);
    GQColorButton->SetColor(active->Color);
    for (int component = 0; TGQEdit * edit : FConstituents)
        edit->Init(ComponentOf(active->Color, component++));
    // A palette keeps at least two markers.
    SBDelete->setEnabled(FEditor->Palette()->GetCount() > 2);
}

void TFEditPalette::EDHeightEnterValue()
{
    if (const std::optional<TPaletteMarker> active = FEditor->ActiveMarker()) {
        const TRange heights = FEditor->Palette()->Heights();
        // The height typed is held within the field's range, and the colour is kept.
        FEditor->SetActiveMarker({std::clamp(EDHeight->GetValue(), heights.Min, heights.Max), active->Color});
        // Shows the height actually taken, which may differ from the one typed.
        ShowActiveMarker();
    }
}

// Gives the active marker a new colour at its present height; without an active marker nothing
// happens. Both the colour button and the three component boxes end up here.
void TFEditPalette::SetActiveColor(TColor color)
{
    if (const std::optional<TPaletteMarker> active = FEditor->ActiveMarker())
        FEditor->SetActiveMarker({active->Z, color});
}

void TFEditPalette::SBAdjustMarkersClick()
{
    // The box holds a percentage and the level is a fraction: 30 becomes 0.3.
    if (TPalette* shown = FEditor->Palette())
        shown->ApplyBoundariesLevel(EDAdjustMarkersPercent->GetValueInt() * 0.01);
    ShowMarkers();
}

// Reads the preset folder again and rebuilds the list with the title stored in each file. Items
// must stay in file order, since a choice is looked up by its index.
void TFEditPalette::RefreshPresets()
{
    FPresetFiles.Refresh();
    CBPresets->clear();
    for (const QString& path : FPresetFiles.GetFiles())
        CBPresets->addItem(PaletteFileTitle(path));
    // Leaves no preset chosen, so the placeholder shows.
    CBPresets->setCurrentIndex(-1);
}

// Replaces the palette with that of a file, laid over the range of the field shown. A file without
// two usable markers is reported and the present palette stays.
void TFEditPalette::LoadFile(const QString& path)
{
    if (!FEditor->Palette())
        return;
    if (const std::optional<TPaletteMap> markers = LoadPaletteFile(path, FEditor->Palette()->Heights()))
        ReplaceMarkers(*markers);
    else
        ReportFailure(CannotRead(path, "it holds no palette of two or more markers"));
}

// Writes the palette shown and reports a failure. The list is refreshed in either case, so a new
// file in the settings folder appears among the presets.
void TFEditPalette::SaveFile(const QString& path)
{
    if (TPalette* shown = FEditor->Palette())
        ReportFailure(SavePaletteFile(path, shown->Markers(), shown->Heights()));
    RefreshPresets();
}

void TFEditPalette::SBSaveClick()
{
    if (const std::optional<TFileChoice> choice = AskSaveFile(PaletteFileDialog))
        SaveFile(choice->Path);
}

void TFEditPalette::SBLoadClick()
{
    if (const std::optional<QString> path = AskOpenFile(PaletteFileDialog))
        LoadFile(*path);
}

void TFEditPalette::SBSetAsDefaultClick()
{
    // The folder may not exist yet, and the file could not be created without it.
    QDir().mkpath(ModuleHost->GetSettingsFolder());
    SaveFile(ModuleHost->GetSettingsFolder() + DefaultPaletteFile);
}

void TFEditPalette::LBCopyPaletteClick()
{
    TPalette* shown = FEditor->Palette();
    // The block is empty without a palette or with too many markers, and the clipboard then keeps
    // what it has.
    const QByteArray block = shown ? EncodePaletteClipBlock(shown->Markers(), shown->Heights()) : QByteArray();
    if (block.isEmpty())
        return;
    auto* data = new QMimeData;
    data->setData(PaletteClipFormat, block);
    // The clipboard takes ownership of `data`, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

void TFEditPalette::LBPastePaletteClick()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !FEditor->Palette())
        return;
    // The copied positions are relative, so they are laid over this field's range and not the one
    // they came from. A block that does not decode changes nothing.
    if (const auto markers = DecodePaletteClipBlock(data->data(PaletteClipFormat), FEditor->Palette()->Heights()))
        ReplaceMarkers(*markers);
}

// Puts a new marker set into the palette shown, redraws the editor and then announces the change.
// The callers have checked that there is a palette; here it is used without a test.
void TFEditPalette::ReplaceMarkers(const TPaletteMap& markers)
{
    FEditor->Palette()->Markers() = markers;
    ShowMarkers();
    FEditor->Palette()->Announce(ZRE_PALETTE_CHANGED);
}

} // namespace zr::palette
