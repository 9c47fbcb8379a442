/*
 * Offers the service layers of the hub's current view in the main menu, under a tool button and in
 * a popup menu, and carries out the work behind the items. FillPopup builds all three menus from
 * the data set's layer list and the view's selection model. Showing, hiding and activating go
 * through the view's Selection().Change, while deletion removes the field from its data set. The
 * same public methods serve TLayersGroup, so both places act alike.
 */
#include "view2d/ui/layers_command.h"

#include "platform/widgets/dialogs.h"
#include "view2d/ui/command_identity.h"
#include "view2d/ui/view_service.h"
#include "view2d/ui/view_window.h"

#include <QActionGroup>

namespace zr::view2d {

TCmdSL::TCmdSL(TViewHub& hub) : FHub(hub)
{
    FName = "CmdServiceLayers";
    FDescription = FHint = FMenuItemName = "Service layers";
    FMenuCaption = "Service &layers";
    FMenuPath = "View";
    FToolBarName = "ToolBarView2D";
    FButtonName = "ServiceLayersBtn";
    FBitmapName = "RC_SL";
    FGroup = CommandGroup;
    FOwnerFile = CommandOwnerFile;
    FEnabled = false;
}

void TCmdSL::AfterInstall()
{
    // FConnections is the context object of these connections, so they end when it is destroyed.
    for (QMenu* menu : {&FItemMenu, &FButtonMenu})
        QObject::connect(menu, &QMenu::aboutToShow, &FConnections, [this, menu] { FillPopup(*menu); });
    FMenuItem->setMenu(&FItemMenu);
    if (FToolButton) {
        FToolButton->setPopupMode(QToolButton::InstantPopup);
        FToolButton->setMenu(&FButtonMenu);
    }
}

void TCmdSL::OnPopup(const PopupEventRecord& record)
{
    TVisibleCmdEx::OnPopup(record);
    if (!FPopupItem)
        return;
    // QAction::setMenu takes no ownership; the parent deletes this submenu together with the popup
    // it hangs in.
    auto* layers = new QMenu(record.Items);
    FillPopup(*layers);
    FPopupItem->setMenu(layers);
}

void TCmdSL::FillPopup(QMenu& menu)
{
    FHost->Objects()->TrimMenu(&menu, 0);
    TFView2D* view = FHub.View();
    // "New" is listed even without a view, but greyed out, and the menu then ends here.
    menu.addAction(ModuleText(34, "New"), &FConnections, [this] { NewLayer(); })->setEnabled(view != nullptr);
    if (!view)
        return;
    QMenu* shownLayers = menu.addMenu(ModuleText(35, "Active"));
    auto* oneActive = new QActionGroup(shownLayers);
    menu.addSeparator();

    const auto addItem = [this](QMenu& parent, const QString& name, bool checked, auto click) {
        QAction* item = parent.addAction(MenuCaption(name), &FConnections, click);
        item->setCheckable(true);
        item->setChecked(checked);
        return item;
    };
    const TSelectionModel& model = view->Selection().Model();
    for (const TServiceLayerEntry& entry : TPServiceLayer::GetServiceLayerList(view->DataSet())) {
        // The items outlive the menu's showing, so they keep the layer's name and not the layer.
        const auto layer = [this, name = entry.FullName] {
            // Runs at the click, not while the menu is filled: the name is looked up in the view
            // that is current by then. Without a view the result is null, which ShowLayer ignores.
            return FHub.View() ? TPServiceLayer(FHub.View()->DataSet(), name).GetField() : nullptr;
        };
        const bool shown = model.IsShown(entry.Field);
        // The state is captured as the menu is filled, so a click asks for the opposite of the
        // mark that the user saw.
        addItem(menu, entry.FullName, shown, [=, this] { ShowLayer(layer(), !shown); });
        // Only shown layers can be picked in the "Active" submenu: with three layers, two of them
        // shown, the menu lists three and the submenu two.
        if (shown) {
            oneActive->addAction(addItem(*shownLayers, entry.FullName, entry.Field == model.ActiveLayer(),
                                         [=, this] { ActivateLayer(layer()); }));
        }
    }
    shownLayers->setEnabled(!shownLayers->isEmpty());
}

void TCmdSL::NewLayer()
{
    // The name dialog runs its own event loop, in which the view can be closed; the QPointer turns
    // null if the view is deleted meanwhile.
    const QPointer<TFView2D> view = FHub.View();
    if (!view)
        return;
    const QString proposed = view->DataSet()->MakeUniqueFieldName("Selection");
    const std::optional<QString> typed = InputQuery(FHint, ModuleText(36, "Name of the service layer"), proposed);
    if (!typed || !view || view->IsDestroyed())
        return;
    // A blank entry falls back to the proposed name. Uniqueness is settled again here, since the
    // user may have typed a name already taken.
    const QString name = view->DataSet()->MakeUniqueFieldName(typed->trimmed().isEmpty() ? proposed : typed->trimmed());
    view->Selection().Change(&TSelectionModel::AddLayer, TPServiceLayer::CreateServiceLayer(view->DataSet(), name));
}

void TCmdSL::ActivateLayer(IZRDataField* layer)
{
    ShowLayer(layer, true);
}

void TCmdSL::ShowLayer(IZRDataField* layer, bool show)
{
    // Both cases are members of TSelectionModel with the same signature, so one call serves them.
    // A null layer, as from a row or an item without one, is ignored.
    if (FHub.View() && layer)
        FHub.View()->Selection().Change(show ? &TSelectionModel::ActivateLayer : &TSelectionModel::HideLayer, layer);
}

/// Each window lets go of the layer when it hears that the field is gone.
void TCmdSL::DeleteLayer(IZRDataField* layer)
{
    if (FHub.View() && layer)
        layer->GetDataSet()->RemoveField(layer);
}

void TCmdSL::DeleteAllLayers()
{
    if (!FHub.View())
        return;
    // The list is fetched once, before the first removal. DeleteLayer looks at the current view
    // again for each entry and skips the rest if there is none.
    for (const TServiceLayerEntry& entry : TPServiceLayer::GetServiceLayerList(FHub.View()->DataSet()))
        DeleteLayer(entry.Field);
}

} // namespace zr::view2d
