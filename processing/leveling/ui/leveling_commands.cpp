/*
 * Puts a tool button, a main menu item and a registered function in front of each leveling type,
 * and leads all three to TFitSO::LevelWithKeys. The type number ties them together, as it indexes
 * LevelingTypes, FControls and the hint texts alike. The constructor has to create the controls
 * first, because ShowState dereferences them for every type. From then on the service's
 * StateChanged signal drives ShowState.
 */
#include "processing/leveling/ui/leveling_commands.h"

#include "framework/functions.h"

namespace zr::leveling {

namespace {

// The hints lie in type order from text 9 on, so type 1 reads text 10.
QString HintOf(int type)
{
    constexpr int firstHintText = 9;
    return ModuleText(firstHintText + type);
}

template <class Element>
Element* Described(Element* element)
{
    element->Group = "Leveling";
    element->OwnerFile = "leveling.dll";
    element->Description = "Leveling image";
    return element;
}

} // namespace

TCmdIntegrate::TCmdIntegrate(TFitSO& service) : FService(service)
{
    for (int type = 0; type < LevelingTypeCount; ++type) {
        AddButton(type);
        AddMenuItem(type);
    }
    RegisterFunctions();
    ShowState(false, false);
    // Localize also fills the rectangle menus, so it has to run before a state with a rectangle
    // can hang one under its item.
    Localize();
    connect(&service, &TFitSO::StateChanged, this, &TCmdIntegrate::ShowState);
}

void TCmdIntegrate::AddButton(int type)
{
    IZRToolBar* toolBar = ModuleHost->ToolBar("ToolBarProcess");
    TToolBarElementInfo* element = Described(toolBar->NewElement());
    QToolButton* button = FControls[type].Button = qobject_cast<QToolButton*>(element->Control);
    button->setObjectName(LevelingTypes[type].ButtonName);
    button->setIcon(ModuleIcon(LevelingTypes[type].IconName));
    connect(button, &QToolButton::clicked, this, [this, type] { Click(type); });
    toolBar->Add(element);
}

void TCmdIntegrate::AddMenuItem(int type)
{
    TMenuElementInfo* element = Described(ModuleHost->MainMenu()->NewItem());
    QAction* item = FControls[type].MenuItem = element->Item;
    item->setText(LevelingTypes[type].Name);
    item->setIcon(ModuleIcon(LevelingTypes[type].IconName));
    connect(item, &QAction::triggered, this, [this, type] { Click(type); });
    ModuleHost->MainMenu()->Insert("Process\\Leveling", LevelingTypes[type].Name, element);
}

void TCmdIntegrate::RegisterFunctions()
{
    // The caller's field is replaced only on success and stays as it was on failure. The last
    // argument is false, so the result is not shown.
    const auto run = [this](IH<IZRDataField>& field, int type, const QString&) {
        const IH<IZRDataField> result = FService.LevelWithKeys(field, type, false, false);
        if (!result)
            return FunctionFailed;
        field = result;
        return FunctionDone;
    };

    std::vector<TFuncInfo> functions;
    for (int type = 0; type < LevelingTypeCount; ++type) {
        const QString name = QString("Leveling :") + LevelingTypes[type].Name;
        functions.push_back({name, name, HintOf(type), type, ModuleIcon(LevelingTypes[type].IconName), run});
    }
    ModuleHost->FunctionGroups()->Register(TZRFuncsGroup(functions));
}

void TCmdIntegrate::Localize()
{
    for (int type = 0; type < LevelingTypeCount; ++type) {
        TControls& controls = FControls[type];
        SetHint(controls.Button.data(), HintOf(type));
        SetHint(controls.MenuItem.data(), HintOf(type));
        // Localize can run again, and without the clearing each run would add the two items once
        // more.
        controls.RectangleMenu.clear();
        FService.AddRectangleItems(controls.RectangleMenu, type, [] { return ModuleHost->ActiveDataField(); });
    }
}

void TCmdIntegrate::Click(int type)
{
    FService.LevelWithKeys(ModuleHost->ActiveDataField(), type, false, true);
}

void TCmdIntegrate::ShowState(bool applicable, bool hasRectangle)
{
    for (int type = 0; type < LevelingTypeCount; ++type) {
        TControls& controls = FControls[type];
        controls.Button->setEnabled(applicable);
        controls.MenuItem->setEnabled(applicable);
        // Only the pointer is handed over: the menu stays a member of FControls, and null merely
        // detaches it. Types without HasInside keep a plain item even while a rectangle is
        // selected.
        controls.MenuItem->setMenu(hasRectangle && LevelingTypes[type].HasInside ? &controls.RectangleMenu : nullptr);
    }
}

} // namespace zr::leveling
