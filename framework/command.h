#pragma once

#include "api/view2d.h"
#include "framework/core/class_base.h"
#include "framework/module.h"

#include <QAction>
#include <QKeySequence>
#include <QPointer>
#include <QToolButton>

#include <map>

namespace zr {

/// A command: one menu item and one tool button in the main window, and a gate by which the
/// protocol replays it. A derived constructor fills the fields that it needs.
class TVisibleCmd : public IInternalZRComponent {
public:
    TVisibleCmd() = default;
    virtual ~TVisibleCmd() = default;
    Q_DISABLE_COPY_MOVE(TVisibleCmd)

    void Install(IZRHost* host) override;
    void RegisterProtocol() override;
    void Reserved() override {}
    void LoadTexts() override;

    /// `sender` is the menu item, popup item or button that was clicked.
    virtual void Execute(QObject* /*sender*/) {}
    /// Replays a record of `FProtocolKey`.
    virtual bool ProtocolHandler(IZRDataSet* target, const QString& paramText, const QStringList& params);

    /// Of the menu item and the button.
    void SetEnabled(bool enabled);

protected:
    virtual void BeforeInstall() {}
    /// The place for a command's own tool-bar controls, submenus and functions.
    virtual void AfterInstall() {}

    /// The text under `key` in the current language. The first call's `current` is kept as the built-in text.
    QString LocalText(const QString& key, const QString& current);
    /// Makes a click of `item` call `Execute`.
    void ConnectToExecute(QAction* item);
    /// Puts a control of the command's own on a tool bar, which then owns it, as `FToolBarInfo`.
    void AddToolBarControl(IZRToolBar& toolBar, QWidget* control);

    /// Also the prefix of the text keys.
    QString FName;
    QString FToolBarName;
    QString FDescription;
    /// One of the module's drawings; its disabled look is derived.
    QString FBitmapName;
    /// Empty: no menu item.
    QString FMenuCaption;
    QString FMenuItemName;
    /// The parent menus, separated by backslashes.
    QString FMenuPath;
    /// Empty: no button.
    QString FButtonName;
    QString FHint;
    QString FGroup = "Internal";
    QString FOwnerFile = "zr.exe";
    /// Empty: `FName` with ".Description", and with ".Hint".
    QString FDescriptionKey;
    QString FHintKey;
    QString FTextSection = "Commands";
    /// Empty: no gate.
    QString FProtocolKey;
    QKeySequence FShortCut;
    bool FEnabled = true;

    IZRHost* FHost = nullptr;
    TMenuElementInfo* FMenuInfo = nullptr;
    TToolBarElementInfo* FToolBarInfo = nullptr;
    QPointer<QAction> FMenuItem;
    QPointer<QToolButton> FToolButton;
    /// The context for the command's connections: the host's controls outlive it.
    QObject FConnections;

private:
    void InstallMenuItem(const QIcon& icon);
    void InstallButton(const QIcon& icon);

    std::map<QString, QString> FBuiltInTexts;
};

/// A command that is enabled only for suitable data and views, and offers itself in their popup menus.
class TVisibleCmdEx : public TVisibleCmd, public TPlainClass {
public:
    ~TVisibleCmdEx() override;

    void Install(IZRHost* host) override;
    void LoadTexts() override;
    QString GetName() const override { return FName; }
    void HandleEvent(int event, void* a, void* b) override;

    /// Without a `form` the field alone decides.
    virtual bool IsApplicable(IZRDataField* field, IZRClass* form) const;

protected:
    using TVisibleCmd::FName;

    virtual void UpdateState();
    virtual void OnPopup(const PopupEventRecord& record);

    /// Empty: any field.
    QStringList FDataKinds{MatrixDataKind};
    /// Empty: any view.
    QStringList FFormClasses{IView2D::ObjectName};
    bool FShowInPopup = true;
    /// Empty: directly in the popup menu.
    QString FSubMenuCaption;
    /// Empty: `FName` with ".SubMenu".
    QString FSubMenuKey;
    /// What the last `OnPopup` added, or null.
    QPointer<QAction> FPopupItem;
};

/// Shows `hint` as the control's tool tip and in the status bar.
template <class Control>
void SetHint(Control* control, const QString& hint)
{
    if (!control)
        return;
    control->setToolTip(hint);
    control->setStatusTip(hint);
}

} // namespace zr
