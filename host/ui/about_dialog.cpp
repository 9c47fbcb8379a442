/*
 * Builds a modal window with the program's icon, version and description above a table that has
 * one row per module. The dialog lives on the stack, and its layout makes the widgets its
 * children, so they are deleted together with it.
 */
#include "host/ui/about_dialog.h"

#include "host/core/module_list.h"
#include "host/ui/host_icon.h"
#include "platform/widgets/dialogs.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

namespace zr::host {

void ShowAbout(const TModuleList& modules)
{
    QDialog dialog;
    dialog.setObjectName("AboutDialog");
    dialog.setWindowTitle("About zr");
    dialog.resize(540, 440);

    auto* logo = new QLabel;
    logo->setPixmap(HostIcon("zr").pixmap(48));
    // Adjacent string literals are joined at compile time, so both macros have to expand to
    // literals.
    auto* title = new QLabel("<b>zr " ZR_VERSION "</b><br>" ZR_DESCRIPTION);

    auto* list = new QTreeWidget;
    list->setObjectName("ModuleList");
    list->setHeaderLabels({"Module", "Version", "Description"});
    list->setRootIsDecorated(false);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (const TModuleList::TModule& module : modules.Modules()) {
        const IZRModule& record = *module.Record;
        auto* row = new QTreeWidgetItem(list, {module.Deliverable, record.GetVersion(), record.GetDescription()});
        // A module may return a null icon; its row then gets the general module symbol.
        row->setIcon(0, record.GetIcon().isNull() ? HostIcon("module") : record.GetIcon());
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // Close has the reject role, so a click on it arrives as `rejected`.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* layout = new QGridLayout(&dialog);
    layout->addWidget(logo, 0, 0);
    layout->addWidget(title, 0, 1);
    layout->addWidget(list, 1, 0, 1, 2);
    layout->addWidget(buttons, 2, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    layout->setSpacing(10);
    ShowModal(dialog);
}

} // namespace zr::host
