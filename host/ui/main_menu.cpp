/*
 * Builds the menu bar from paths, creating menus and submenus as they are first named. A fixed
 * table of captions decides where a top menu stands, and items within a menu are separated by
 * group and kept above an optional footer. What is created for modules is recorded in a log with a
 * deletion step, so that rolling back takes it out again. Merged menus are only shown in the bar,
 * not owned by it.
 */
#include "host/ui/main_menu.h"

#include <QMenuBar>

#include <algorithm>
#include <array>

namespace zr::host {

namespace {

constexpr char GroupProperty[] = "zr.group";
constexpr char FooterName[] = "MenuFooter";

/// The menus of the bar in their order. Any other one stands at the empty entry.
constexpr std::array BarCaptions{"&File", "&View", "&Process", "F&unctions", "&AFM", "", "&Window", "&Help"};

// Works on a copy, so "&File" and "File" compare equal while the caption shown keeps its mark.
QString WithoutAccelerator(QString caption)
{
    return caption.remove('&');
}

// "Process" gives 2, while an unlisted "Tools" gives 5, the place between AFM and Window.
int RankOf(const QString& name)
{
    const auto rankOfCaption = [](const QString& wanted) {
        return std::ranges::find(BarCaptions, wanted, WithoutAccelerator) - BarCaptions.begin();
    };
    const auto rank = rankOfCaption(WithoutAccelerator(name));
    return static_cast<int>(rank < std::ssize(BarCaptions) ? rank : rankOfCaption(""));
}

/// By item name or by caption.
QAction* FindItem(const QWidget& menu, const QString& name)
{
    const QString wanted = WithoutAccelerator(name);
    for (QAction* item : menu.actions()) {
        if (WithoutAccelerator(item->objectName()) == wanted || WithoutAccelerator(item->text()) == wanted)
            return item;
    }
    return nullptr;
}

/// The first menu of the bar that belongs to the right of one named `name`.
QAction* FirstAfter(const QMenuBar& bar, const QString& name)
{
    for (QAction* item : bar.actions()) {
        if (RankOf(item->objectName()) > RankOf(name))
            return item;
    }
    return nullptr;
}

// The action carries the bare name, by which `FindItem` finds the menu again.
QMenu* NewMenu(QWidget& parent, const QString& name, const QString& caption)
{
    auto* menu = new QMenu(caption, &parent);
    menu->setObjectName("Menu" + WithoutAccelerator(name));
    menu->menuAction()->setObjectName(WithoutAccelerator(name));
    menu->setToolTipsVisible(true);
    return menu;
}

} // namespace

// The action stands in no menu until `Insert` places it.
TMenuElementInfo* TMainMenu::NewItem()
{
    auto* item = new QAction(&FBar);
    DeleteOnRollBack(item);
    return &FElements.emplace_back(TMenuElementInfo{item});
}

// The path "File\Export\Image" opens or creates the top menu File, then Export in it and Image in
// that, where the item is placed. An empty path or a null element is ignored.
void TMainMenu::Insert(const QString& path, const QString& itemName, TMenuElementInfo* element)
{
    const QStringList levels = path.split('\\', Qt::SkipEmptyParts);
    if (!element || !element->Item || levels.isEmpty())
        return;
    QMenu* menu = TopMenu(levels.first());
    for (const QString& level : levels.mid(1))
        menu = Submenu(*menu, level, element->Group);
    element->Item->setObjectName(itemName);
    Place(*menu, *element->Item, element->Group);
}

QMenu* TMainMenu::TopMenu(const QString& name)
{
    if (const QAction* item = FindItem(FBar, name); item && item->menu())
        return item->menu();
    // A listed name takes the table's caption with its accelerator, any other one is shown as
    // given.
    const QString caption = BarCaptions[RankOf(name)];
    QMenu* menu = NewMenu(FBar, name, caption.isEmpty() ? name : caption);
    FBar.insertMenu(FirstAfter(FBar, name), menu);
    DeleteOnRollBack(menu);
    return menu;
}

void TMainMenu::BeginFooter(QMenu& menu)
{
    menu.addSeparator()->setObjectName(FooterName);
}

// The former menus are taken out of the bar but not deleted, and entries that have become null are
// skipped. Each new menu goes in front of the first one ranked behind the unlisted menus.
void TMainMenu::Merge(const QList<QMenu*>& menus)
{
    for (const QMenu* menu : std::exchange(FMerged, {})) {
        if (menu)
            FBar.removeAction(menu->menuAction());
    }
    for (QMenu* menu : menus) {
        FBar.insertMenu(FirstAfter(FBar, {}), menu);
        FMerged.append(menu);
    }
}

QMenu* TMainMenu::Submenu(QMenu& parent, const QString& name, const QString& group)
{
    QAction* item = FindItem(parent, name);
    if (item && item->menu())
        return item->menu();

    QMenu* menu = NewMenu(parent, name, name);
    DeleteOnRollBack(menu);
    if (item) {
        // A module's own item opens the submenu, and keeps its caption, icon and enabled state.
        menu->menuAction()->setObjectName({});
        item->setMenu(menu);
    } else {
        Place(parent, *menu->menuAction(), group);
    }
    return menu;
}

// A separator is added when the item above has another group. After two items of group A, one of
// group B gets a separator; a later one of A gets another and does not join the first two. Nothing
// is added at the top of a menu, where there is no item above to compare with.
void TMainMenu::Place(QMenu& menu, QAction& item, const QString& group)
{
    const QList<QAction*> items = menu.actions();
    const auto footer = std::ranges::find(items, QString(FooterName), &QAction::objectName);
    QAction* before = footer == items.end() ? nullptr : *footer;
    if (footer != items.begin()) {
        const QAction* above = *std::prev(footer);
        if (above->property(GroupProperty) != QVariant(group))
            DeleteOnRollBack(menu.insertSeparator(before));
    }
    // The next call compares its group with this one.
    item.setProperty(GroupProperty, group);
    menu.insertAction(before, &item);
}

// The object may already have gone, for instance along with its parent menu. The `QPointer` is
// then null, and deleting null does nothing.
void TMainMenu::DeleteOnRollBack(QObject* object)
{
    FLog.Record([guarded = QPointer(object)] { delete guarded.data(); });
}

// Qt shows a doubled ampersand as a single one, so "R&D" becomes "R&&D" and keeps its sign instead
// of underlining the D.
QString PlainCaption(QString text)
{
    return text.replace('&', "&&");
}

} // namespace zr::host
