// The controls of `TF3DProperties`: where each stands, what it is called and which setting it edits.

#include "platform/widgets/group_box.h"
#include "platform/widgets/polar_coordinates.h"
#include "platform/widgets/slider.h"
#include "view3d/ui/properties_page.h"
#include "view3d/ui/select_material.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <optional>

namespace zr::view3d {

namespace {

using S = TView3DSettings;
using TWidgets = std::initializer_list<QWidget*>;

constexpr int Spacing = 4;
// In milliseconds for one degree, so a full turn takes 360 * 100 ms = 36 s.
constexpr int DefaultRotationInterval = 100;

// Members of the settings rather than values: the simple panel and the advanced page build
// separate controls from the same constant, and so edit the same three fields.
constexpr TDirectionSettings LightDirection{&S::LightTilt, &S::LightOrientation, &S::LightDistance};
constexpr TDirectionSettings CameraDirection{&S::CameraTilt, &S::CameraOrientation, &S::CameraDistance};
constexpr TFontSettings LabelFont{&S::LabelFontName, &S::LabelFontSize, &S::LabelFontBold, &S::LabelFontItalic};
constexpr TFontSettings InfoFont{&S::InfoFontName, &S::InfoFontSize, &S::InfoFontBold, &S::InfoFontItalic};

// The captions that both layouts show.
constexpr TCaption LightCaption{7, "Light"};
constexpr TCaption LightOnCaption{8, "On / Off"};
constexpr TCaption CameraCaption{16, "Camera"};
constexpr TCaption SkinCaption{20, "Skin"};
constexpr TCaption SingleColorCaption{21, "Single color material"};
constexpr TCaption MaterialsCaption{24, "Materials"};

/// Stacks `rows` in `parent`, from its top.
QWidget* Column(QWidget* parent, TWidgets rows, int margin = Spacing)
{
    // The layout is installed in `parent`, which must not have one yet. Adding a row makes it a
    // child of `parent`, so the rows may be created without a parent and are deleted with it.
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(Spacing);
    for (QWidget* row : rows) {
        // A fixed height keeps each row at its size hint. The stretch at the end then takes all
        // the spare height, and the rows stay together at the top when the page is taller than
        // they are.
        row->setSizePolicy(row->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        layout->addWidget(row);
    }
    layout->addStretch();
    // Handing `parent` back lets calls nest, so that a finished group box can itself be a row of
    // another column.
    return parent;
}

/// The column `stretched` takes the spare width; without one all share it.
QWidget* Grid(std::initializer_list<TWidgets> rows, std::optional<int> stretched = {})
{
    // Has no parent until the enclosing Column or layout takes it in, so the result has to be
    // placed somewhere to be owned.
    auto* grid = new QWidget;
    auto* layout = new QGridLayout(grid);
    // No margins of its own, so cells line up with the plain rows of the column around the grid.
    layout->setContentsMargins({});
    layout->setSpacing(Spacing);
    if (stretched)
        layout->setColumnStretch(*stretched, 1);
    // Rows may differ in length; a shorter one leaves its last columns empty. The position in the
    // braces alone decides the cell, so inserting a widget shifts those after it and may call for
    // another `stretched`.
    for (int row = 0; const TWidgets& cells : rows) {
        for (int column = 0; QWidget * cell : cells)
            layout->addWidget(cell, row, column++);
        ++row;
    }
    return grid;
}

// `stretched` counts from 0: in a row of a label and a list, 1 gives the spare width to the list.
QWidget* Row(TWidgets cells, int stretched)
{
    return Grid({cells}, stretched);
}

// The text at index n is n + 1, which is why the choices filled from here pass 1 as their base:
// picking "4", at index 3, stores 3 + 1 = 4.
QStringList Numbers(int last)
{
    QStringList numbers;
    for (int number = 1; number <= last; ++number)
        numbers.append(QString::number(number));
    return numbers;
}

} // namespace

// Offers a short selection of what the advanced pages hold. The controls here are separate widgets
// with names of their own, bound to the same settings, so a change in one layout shows in the
// other once UpdateControls has run.
QWidget* TF3DProperties::BuildSimplePanel()
{
    TSettingControls& c = FControls;
    TFPolarCoordinates* light = c.Direction("FsPolarCoordinatesLight", LightDirection);
    // The distance of the light can still be edited on the advanced page; the control is merely
    // hidden here, not left out.
    light->SLDistance->hide();
    return Column(
        Named<QWidget>("SimplePanel"),
        {Column(c.Captioned<TGQGroupBox>("GBsLight", LightCaption),
                {c.CheckBox("CBsLightOnOff", LightOnCaption, &S::LightEnabled), light}),
         Column(c.Captioned<TGQGroupBox>("GBsCamera", CameraCaption),
                {c.Direction("FsPolarCoordinatesCamera", CameraDirection)}),
         Column(c.Captioned<TGQGroupBox>("GBsMaterial", SkinCaption),
                {NewSkinList("CBsSkin"),
                 Row({c.Captioned<QLabel>("LBsMaterial", MaterialsCaption), NewMaterialList("CBsMaterial")}, 1),
                 c.CheckBox("CBsSingleColorMaterial", SingleColorCaption, &S::SingleColorMaterial)}),
         NewScaleSlider("SLsSurfaceScale")},
        0);
}

QTabWidget* TF3DProperties::BuildAdvancedPages()
{
    auto* tabs = Named<QTabWidget>("PC");
    tabs->setDocumentMode(true);
    // The tab is added without text and gets it through the callback, as a tab is not a widget
    // that could be captioned directly. The callback outlives this function, so it holds the index
    // by value, which stays right as long as tabs are just appended.
    const auto addTab = [&](QWidget* page, TCaption caption) {
        const int index = tabs->addTab(page, {});
        FControls.AddCaption(caption, [tabs, index](const QString& text) { tabs->setTabText(index, text); });
    };
    addTab(BuildViewTab(), {6, "View"});
    addTab(BuildDrawTab(), {25, "Draw"});
    return tabs;
}

QWidget* TF3DProperties::BuildViewTab()
{
    TSettingControls& c = FControls;
    // Both colour controls have four entries, the first three alike. The fourth differs, and so
    // its caption is passed in: the background for the light, the emission for the surface.
    TFSelectMaterial* lightColors = c.Colors(
        "FLightMaterial", "Background", {&S::LightAmbient, &S::LightDiffuse, &S::LightSpecular, &S::BackgroundColor});
    TFSelectMaterial* surfaceColors =
        c.Colors("FSurfaceMaterial", "Emission",
                 {&S::MaterialAmbient, &S::MaterialDiffuse, &S::MaterialSpecular, &S::MaterialEmission});
    // Needs both controls, so it comes after the second is built. With one list width the two
    // groups line up, though they stand in different boxes.
    TFSelectMaterial::ShareListWidth(*lightColors, *surfaceColors);
    QWidget* light = Column(c.Captioned<TGQGroupBox>("GBLight", LightCaption),
                            {Row({c.CheckBox("CBLightOnOff", LightOnCaption, &S::LightEnabled),
                                  c.CheckBox("CBLightDirectional", {9, "Directional"}, &S::LightDirectional)},
                                 0),
                             c.Direction("FLightPolarCoordinates", LightDirection), lightColors});
    QWidget* camera = Column(c.Captioned<TGQGroupBox>("GBCamera", CameraCaption),
                             {c.Direction("FCameraPolarCoordinates", CameraDirection), BuildAutoRotation()});
    QWidget* skin = Column(
        c.Captioned<TGQGroupBox>("GBSkin", SkinCaption),
        {NewSkinList("CBColorMap"),
         Row({c.Captioned<QLabel>("LBMaterialPresets", MaterialsCaption), NewMaterialList("CBMaterialPresets")}, 1),
         c.CheckBox("CBSingleColorMaterial", SingleColorCaption, &S::SingleColorMaterial), surfaceColors,
         Row({c.Captioned<QLabel>("LBShininess", {23, "Shininess"}), c.Slider("SLShininess", 128, &S::Shininess)}, 1)});
    return Column(Named<QWidget>("TSView"), {light, camera, skin}, 0);
}

// The two buttons exclude each other in their handler and not through an exclusive group, because
// both may be off, which means no rotation. SetView uses both members, so this has to run before
// its first call.
QWidget* TF3DProperties::BuildAutoRotation()
{
    const auto newButton = [this](const char* name, const char* caption, const char* hint) {
        auto* button = Named<QToolButton>(name);
        button->setText(caption);
        button->setToolTip(hint);
        button->setCheckable(true);
        // `clicked` comes after the button has changed state and, unlike `toggled`, is not emitted
        // by setChecked. The handler can therefore release the other button without being called
        // again. It serves both buttons and learns from its argument which one was pressed.
        connect(button, &QToolButton::clicked, this, [this, button] { sbtAutoRotateCameraCWClick(button); });
        return button;
    };
    sbtAutoRotateCameraCW = newButton("sbtAutoRotateCameraCW", "CW", "Turn the surface clockwise");
    sbtAutoRotateCameraCCW = newButton("sbtAutoRotateCameraCCW", "CCW", "Turn the surface counter-clockwise");

    auto* speed = Named<TGQSlider>("sldrAutoRotateCameraSpeed");
    // The value is a time and not a speed: a higher position turns the surface more slowly.
    speed->SetRange(10, 1000);
    speed->SetPageSize(100);
    speed->setToolTip("The time for one degree: 10 ms at the left end, 1 s at the right");
    FControls.AddCaption({58, "Speed"}, [speed](const QString& text) { speed->SetCaption(text); });
    // Connected before the SetPosition below, so that a change made there reaches the timer too,
    // whose interval is 0 until it is set. When the timer is running, QTimer goes on with the new
    // interval at once.
    connect(speed, &TGQSlider::Changed, this, [this, speed] { tmrAutoRotateCamera.setInterval(speed->PositionInt()); });
    speed->SetPosition(DefaultRotationInterval);

    QWidget* label = FControls.Captioned<QLabel>("lblAutoRotateCamera", {57, "Autorotate"});
    return Column(new QWidget, {Row({label, sbtAutoRotateCameraCW, sbtAutoRotateCameraCCW}, 0), speed}, 0);
}

QWidget* TF3DProperties::BuildDrawTab()
{
    TSettingControls& c = FControls;
    // The angle is limited to 1 to 179 degrees, since a perspective with an opening of 0 or 180
    // degrees has no picture.
    QWidget* projection = Column(c.Captioned<TGQGroupBox>("gbProjection", {17, "Projection"}),
                                 {Row({c.CheckBox("chkPerspective", {18, "Perspective"}, &S::PerspectiveProjection),
                                       c.Edit("edtPerspectiveAngle", 1, 179, &S::PerspectiveAngle),
                                       c.Captioned<QLabel>("lblPerspectiveAngle", {19, "°"})},
                                      0)});
    QWidget* block =
        Column(c.Captioned<TGQGroupBox>("GBDrawBlockStyle", {44, "Block style"}),
               {Row({c.CheckBox("CBDrawBlockStyle", {45, "On/Off"}, &S::DrawBlockStyle),
                     c.Captioned<QLabel>("LBBlockColor", {46, "Color"}), c.ColorButton("CBBlockColor", &S::BlockColor)},
                    0)});
    QWidget* info =
        Column(c.Captioned<TGQGroupBox>("GBDrawInfo", {47, "Info"}),
               {c.CheckBox("CBDrawInfo", {15, "Show info"}, &S::DrawInfo),
                Row({c.Captioned<QLabel>("LBInfoFont", {49, "Font"}), c.FontButton("SBInfoFont", InfoFont),
                     c.Captioned<QLabel>("LBInfoColor", {48, "Color"}), c.ColorButton("CBInfoColor", &S::InfoColor)},
                    1)});
    return Column(Named<QWidget>("TSDraw"), {BuildSurfaceGroup(), projection, block, BuildAxesGroup(), info}, 0);
}

// Keeps two sets of drawing type and step, one for the stationary picture and one for the moving
// one, so that a surface can be drawn more coarsely while it moves. The scale and the grid
// settings below and above them are shared by both.
QWidget* TF3DProperties::BuildSurfaceGroup()
{
    TSettingControls& c = FControls;
    // The base of these choices is 0, so the index itself is the stored value, 3 for "X lines".
    // Reordering the list would change the meaning of settings already saved.
    const QStringList types{"Surface", "Surface+grid", "Grid", "X lines", "Y lines"};
    const QStringList steps = Numbers(20);
    QWidget* still = Grid({{c.Captioned<QLabel>("LBSurfaceStill", {28, "Surface"}),
                            c.Captioned<QLabel>("LBDrawSimplificationStill", {29, "Step"})},
                           {c.Choice("CBDrawSurfaceStill", types, 0, &S::SurfaceTypeDrawStill),
                            c.Choice("CBDrawSimplificationStill", steps, 1, &S::SurfaceSimplificationStill)}},
                          0);
    QWidget* moving = Grid({{c.Captioned<QLabel>("LBSurfaceMoving", {31, "Surface"}),
                             c.Captioned<QLabel>("LBDrawSimplificationMoving", {32, "Step"})},
                            {c.Choice("CBDrawSurfaceMoving", types, 0, &S::SurfaceTypeDrawMoving),
                             c.Choice("CBDrawSimplificationMoving", steps, 1, &S::SurfaceSimplificationMoving)}},
                           0);
    // A row of headings over a row of controls, so the two rows must keep the same order. The
    // middle column, the line width, takes the spare space.
    QWidget* grid = Grid(
        {{c.Captioned<QLabel>("LBGridStep", {34, "Step"}), c.Captioned<QLabel>("LBGridLineWidth", {35, "Thikness"}),
          c.Captioned<QLabel>("LBGridColor", {36, "Color"})},
         {c.Edit("EDGridStep", 1, 255, &S::GridStep), c.Choice("CBGridLineWidth", Numbers(3), 1, &S::GridLineWidth),
          c.ColorButton("CBGridColor", &S::GridColor)}},
        1);

    const auto heading = [&c](const char* name, TCaption caption) {
        QLabel* label = c.Captioned<QLabel>(name, caption);
        // Starts from the application's default font and changes nothing but the weight.
        QFont bold;
        bold.setBold(true);
        label->setFont(bold);
        return label;
    };
    return Column(c.Captioned<TGQGroupBox>("GBDrawSurface", {26, "Surface rendering"}),
                  {NewScaleSlider("SLSurfaceScale"), heading("LBStillImage", {27, "Stationary image:"}), still,
                   heading("LBMovingImage", {30, "Moving image:"}), moving, heading("LBGrid", {13, "Grid"}), grid});
}

// The labels of X and Y and those of Z are switched separately but share one font and one colour.
QWidget* TF3DProperties::BuildAxesGroup()
{
    TSettingControls& c = FControls;
    return Column(
        c.Captioned<TGQGroupBox>("GBAxis", {37, "Axes"}),
        {Row({c.CheckBox("CBDrawAxis", {38, "Show axes"}, &S::DrawAxis),
              c.Captioned<QLabel>("LBAxisColor", {39, "Color"}), c.ColorButton("CBAxisColor", &S::AxisColor)},
             0),
         Row({c.Captioned<QLabel>("LBAxesShow", {14, "Show"}),
              c.CheckBox("CBDrawLabels", {40, "XY labels"}, &S::DrawLabels),
              c.CheckBox("CBDrawZLabels", {43, "Z labels"}, &S::DrawZLabels)},
             2),
         Row({c.Captioned<QLabel>("LBLabelsFont", {42, "Font"}), c.FontButton("SBLabelsFont", LabelFont),
              c.Captioned<QLabel>("LBLabelsColor", {41, "Color"}), c.ColorButton("CBLabelsColor", &S::LabelsColor)},
             1)});
}

QWidget* TF3DProperties::BuildButtons()
{
    // Takes the handler as a member function pointer, so it must have no parameters; the `checked`
    // argument of the signal is dropped.
    const auto newButton = [this](const char* name, TCaption caption, void (TF3DProperties::*click)()) {
        auto* button = FControls.Captioned<QPushButton>(name, caption);
        connect(button, &QPushButton::clicked, this, click);
        return button;
    };
    // Kept in a member because its text changes with the layout. The caption registered here is
    // the one for the simple layout, so ShowLayoutCaption has to run after the captions are
    // localized, or the button could offer "Advanced >>" while the advanced pages are open.
    BBSimple = newButton("BBSimple", {53, "Advanced >>"}, &TF3DProperties::BBSimpleClick);
    QWidget* panel =
        Grid({{newButton("BBSaveProp", {51, "Save"}, &TF3DProperties::BBSavePropClick),
               newButton("BBLoadProp", {52, "Load"}, &TF3DProperties::BBLoadPropClick)},
              {newButton("BBSetAsDefault", {50, "Set as default"}, &TF3DProperties::BBSetAsDefaultClick), BBSimple}});
    panel->setObjectName("ButtonsPanel");
    return panel;
}

QWidget* TF3DProperties::NewSkinList(const char* name)
{
    // The list stays empty here; FillSkinLists fills all the lists collected in FSkinLists
    // together, so both layouts offer the same fields.
    QComboBox* list = FSkinLists.emplace_back(NewComboBox(name));
    FControls.AddCaption({22, "Skin"}, [list](const QString& text) { list->setAccessibleName(text); });
    // This signal comes from a choice of the user and not from changes made in code. With
    // `currentIndexChanged`, the refill after every edit would call the handler again and start
    // another edit.
    connect(list, &QComboBox::textActivated, this, &TF3DProperties::CBColorMapChange);
    return list;
}

QWidget* TF3DProperties::NewMaterialList(const char* name)
{
    QComboBox* list = FMaterialLists.emplace_back(NewComboBox(name));
    // Shown while the index is -1, as it is until a preset is chosen and again after a change of
    // window.
    list->setPlaceholderText("Choose a material");
    // Passes the index and not the text, as the handler finds the file by its place in the list.
    connect(list, &QComboBox::activated, this, &TF3DProperties::CBMaterialPresetsChange);
    return list;
}

QWidget* TF3DProperties::NewScaleSlider(const char* name)
{
    TGQSlider* slider = FScaleSliders.emplace_back(FControls.PercentSlider(name, &S::SurfaceScale));
    // Renews the caption of this slider alone. The one in the other layout follows in
    // UpdateControls, once the setting has been applied.
    connect(slider, &TGQSlider::Changing, this, [this, slider] { ShowScaleCaption(slider); });
    return slider;
}

} // namespace zr::view3d
