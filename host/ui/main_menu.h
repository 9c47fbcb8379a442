#pragma once

#include "api/registries.h"
#include "host/core/registration_log.h"

#include <QMenu>
#include <QPointer>

#include <list>

class QMenuBar;

namespace zr::host {

/// The menu bar as the modules fill it.
class TMainMenu final : public IZRMainMenu {
public:
    TMainMenu(QMenuBar& bar, TRegistrationLog& log) : FBar(bar), FLog(log) {}

    TMenuElementInfo* NewItem() override;
    void Insert(const QString& path, const QString& itemName, TMenuElementInfo* element) override;

    /// A menu of the bar by its name, such as "File". A missing one is made in its place.
    QMenu* TopMenu(const QString& name);
    /// What the host adds to `menu` from now on stays below the modules' items.
    static void BeginFooter(QMenu& menu);
    /// Shows the active window's menus, in place of those of the window before.
    void Merge(const QList<QMenu*>& menus);

private:
    QMenu* Submenu(QMenu& parent, const QString& name, const QString& group);
    void Place(QMenu& menu, QAction& item, const QString& group);
    void DeleteOnRollBack(QObject* object);

    QMenuBar& FBar;
    TRegistrationLog& FLog;
    std::list<TMenuElementInfo> FElements;
    QList<QPointer<QMenu>> FMerged;
};

/// `text` as the caption of a menu item or a tab, where "&" would mark an accelerator key.
QString PlainCaption(QString text);

} // namespace zr::host
