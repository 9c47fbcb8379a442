/*
 * Puts commands into the host's main menu and tool bars and keeps their texts, enabled state and
 * popup items current. `Install` creates the items and then applies state and texts to them, and
 * the extended class also registers itself with the host's objects. Its `HandleEvent` either
 * checks anew whether the command suits the active field and form, or adds an item to a popup
 * menu. Clicks on the menu item, button and popup item all lead to `Execute`.
 */
#include "framework/command.h"

#include "api/protocol.h"

#include <QMenu>

#include <algorithm>

namespace zr {

namespace {

QMenu* FindOrAddSubMenu(QMenu& menu, const QString& caption)
{
    // Commands with exactly the same caption share one sub menu. An item with that text but no
    // menu of its own is passed over.
    for (const QAction* item : menu.actions()) {
        if (item->menu() && item->text() == caption)
            return item->menu();
    }
    return menu.addMenu(caption);
}

} // namespace

void TVisibleCmd::Install(IZRHost* host)
{
    FHost = host;
    BeforeInstall();
    const QIcon icon = ModuleIcon(FBitmapName);
    InstallMenuItem(icon);
    InstallButton(icon);
    // State and texts follow the creation of the items, since both are written into them.
    SetEnabled(FEnabled);
    LoadTexts();
    AfterInstall();
}

void TVisibleCmd::InstallMenuItem(const QIcon& icon)
{
    if (FMenuCaption.isEmpty())
        return;
    FMenuInfo = FHost->MainMenu()->NewItem();
    FMenuInfo->Group = FGroup;
    FMenuInfo->OwnerFile = FOwnerFile;
    FMenuItem = FMenuInfo->Item;
    FMenuItem->setText(FMenuCaption);
    FMenuItem->setIcon(icon);
    FMenuItem->setShortcut(FShortCut);
    ConnectToExecute(FMenuItem);
    FHost->MainMenu()->Insert(FMenuPath, FMenuItemName, FMenuInfo);
}

void TVisibleCmd::InstallButton(const QIcon& icon)
{
    IZRToolBar* toolBar = FButtonName.isEmpty() ? nullptr : FHost->ToolBar(FToolBarName);
    if (!toolBar)
        return;
    FToolBarInfo = toolBar->NewElement();
    FToolBarInfo->Group = FGroup;
    FToolBarInfo->OwnerFile = FOwnerFile;
    FToolButton = qobject_cast<QToolButton*>(FToolBarInfo->Control);
    FToolButton->setObjectName(FButtonName);
    FToolButton->setIcon(icon);
    // `FConnections` is the context object, so destroying it also ends the connection.
    QObject::connect(FToolButton, &QToolButton::clicked, &FConnections, [this] { Execute(FToolButton); });
    toolBar->Add(FToolBarInfo);
}

void TVisibleCmd::ConnectToExecute(QAction* item)
{
    QObject::connect(item, &QAction::triggered, &FConnections, [this, item] { Execute(item); });
}

void TVisibleCmd::AddToolBarControl(IZRToolBar& toolBar, QWidget* control)
{
    // Kept in `FToolBarInfo`, so that a later `LoadTexts` renews the description and hint of this
    // control too.
    FToolBarInfo = toolBar.NewElement(control);
    FToolBarInfo->Group = FGroup;
    FToolBarInfo->OwnerFile = FOwnerFile;
    FToolBarInfo->Description = FDescription;
    SetHint(control, FHint);
    toolBar.Add(FToolBarInfo);
}

void TVisibleCmd::RegisterProtocol()
{
    auto* protocol = FindService<IProtocol>();
    if (protocol && !FProtocolKey.isEmpty())
        protocol->RegisterGate(FProtocolKey, std::bind_front(&TVisibleCmd::ProtocolHandler, this));
}

void TVisibleCmd::LoadTexts()
{
    // Keys not set by the command derive from its name: `CmdEditDataField` gives
    // "CmdEditDataField.Description".
    if (FDescriptionKey.isEmpty())
        FDescriptionKey = FName + ".Description";
    if (FHintKey.isEmpty())
        FHintKey = FName + ".Hint";
    FDescription = LocalText(FDescriptionKey, FDescription);
    FHint = LocalText(FHintKey, FHint);

    if (FMenuInfo) {
        FMenuInfo->Description = FDescription;
        SetHint(FMenuInfo->Item, FHint);
    }
    if (FToolBarInfo) {
        FToolBarInfo->Description = FDescription;
        SetHint(FToolBarInfo->Control, FHint);
    }
}

QString TVisibleCmd::LocalText(const QString& key, const QString& current)
{
    // `try_emplace` keeps the text of the first call for each key. When texts are loaded again,
    // `current` already holds a translation, but the fallback passed to the host is still the
    // built-in text.
    const QString& builtIn = FBuiltInTexts.try_emplace(key, current).first->second;
    return FHost->GetText(FTextSection, key, builtIn);
}

bool TVisibleCmd::ProtocolHandler(IZRDataSet*, const QString&, const QStringList&)
{
    return true;
}

void TVisibleCmd::SetEnabled(bool enabled)
{
    // Remembered even while there are no items; `Install` applies it once they exist.
    FEnabled = enabled;
    if (FMenuItem)
        FMenuItem->setEnabled(enabled);
    if (FToolButton)
        FToolButton->setEnabled(enabled);
}

TVisibleCmdEx::~TVisibleCmdEx()
{
    // The host is null if the command was not installed, and then there is nothing to unregister.
    if (FHost)
        FHost->Objects()->Unregister(this);
}

void TVisibleCmdEx::Install(IZRHost* host)
{
    TVisibleCmd::Install(host);
    host->Objects()->Register(FName, this);
}

void TVisibleCmdEx::LoadTexts()
{
    TVisibleCmd::LoadTexts();
    if (FSubMenuKey.isEmpty())
        FSubMenuKey = FName + ".SubMenu";
    FSubMenuCaption = LocalText(FSubMenuKey, FSubMenuCaption);
}

void TVisibleCmdEx::HandleEvent(int event, void* a, void*)
{
    if (event == ZRE_UPDATE_STATE)
        UpdateState();
    else if (event == ZRE_POPUP && a)
        OnPopup(*static_cast<PopupEventRecord*>(a));
}

bool TVisibleCmdEx::IsApplicable(IZRDataField* field, IZRClass* form) const
{
    if (!field)
        return false;
    // A kind is the name of a property, and having one of the listed kinds is enough. The form
    // classes count only if a form is given, so a null form passes.
    const auto isOfKind = [field](const QString& kind) { return field->Properties().Has(kind); };
    if (!FDataKinds.isEmpty() && std::ranges::none_of(FDataKinds, isOfKind))
        return false;
    return !form || FFormClasses.isEmpty() || FFormClasses.contains(form->GetName());
}

void TVisibleCmdEx::UpdateState()
{
    SetEnabled(IsApplicable(FHost->ActiveDataField(), FHost->ActiveForm()));
}

void TVisibleCmdEx::OnPopup(const PopupEventRecord& record)
{
    // Cleared first, so that no pointer to an item of an earlier popup remains when this command
    // adds none.
    FPopupItem = nullptr;
    if (!FShowInPopup || !FMenuItem || !record.Items || !IsApplicable(record.DataField, record.Form))
        return;
    QMenu* parent = FSubMenuCaption.isEmpty() ? record.Items : FindOrAddSubMenu(*record.Items, FSubMenuCaption);
    // Icon and text come from the main menu item, which is why a command without one is left out
    // of popups.
    FPopupItem = parent->addAction(FMenuItem->icon(), FMenuItem->text());
    ConnectToExecute(FPopupItem);
}

} // namespace zr
