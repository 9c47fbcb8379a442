/*
 * Shows the language choice and the modules' pages as a tree beside a stack of pages. Each tree
 * item with a page carries the page's stack index, and ShowItem follows the current item to it.
 * The pages are told of their state by broadcasts: shown in the constructor, applied in Apply,
 * cancelled in `done`. The pages are only borrowed through TPageHolder, so they outlive the
 * dialog.
 */
#include "host/ui/preferences_dialog.h"

#include "host/core/frame_registry.h"
#include "host/core/texts.h"
#include "host/ui/page_panel.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTreeWidget>

namespace zr::host {

namespace {

/// The place of an item's page in the stack; invalid for an item that only groups others.
constexpr int PageRole = Qt::UserRole;
constexpr QSize SmallestPageRoom{400, 280};
/// What the tree, the heading, the buttons and the margins take.
constexpr QSize Surround{220, 100};

/// The caption without the path of the page's parent, which the tree shows already: "Connect" below
/// "Afm" for the caption "Afm.Connect".
QString ShortCaption(const IZRFrame& frame)
{
    const QString parent = frame.GetPath().section('.', 0, -2);
    const QString caption = frame.GetCaption();
    // A path without a dot has no parent, and its caption stays whole; so does a caption that does
    // not begin with the parent's path.
    return !parent.isEmpty() && caption.startsWith(parent + '.') ? caption.mid(parent.size() + 1) : caption;
}

} // namespace

TPreferencesDialog::TPreferencesDialog(const TFrameRegistry& pages, const TTexts& texts,
                                       std::function<void(const QString&)> setLanguage)
    : FPages(pages), FTexts(texts), FSetLanguage(std::move(setLanguage)), FTree(new QTreeWidget), FHeading(new QLabel),
      FStack(new QStackedWidget), FLanguage(new QComboBox)
{
    setObjectName("PreferencesDialog");
    setWindowTitle("Preferences");
    FTree->setObjectName("PreferencesTree");
    FTree->setHeaderHidden(true);
    FTree->setFixedWidth(fontMetrics().averageCharWidth() * 30);
    FStack->setObjectName("PreferencesPages");
    QFont bold = font();
    bold.setBold(true);
    FHeading->setFont(bold);
    FHeading->setTextFormat(Qt::PlainText);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply);
    buttons->setObjectName("PreferencesButtons");
    auto* layout = new QGridLayout(this);
    layout->addWidget(FTree, 0, 0, 2, 1);
    layout->addWidget(FHeading, 0, 1);
    layout->addWidget(FStack, 1, 1);
    layout->addWidget(buttons, 2, 0, 1, 2);
    layout->setHorizontalSpacing(12);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, &TPreferencesDialog::Apply);
    connect(FTree, &QTreeWidget::currentItemChanged, this, &TPreferencesDialog::ShowItem);

    // Sent before the holders are made, so that the pages can prepare before their size hints are
    // read below.
    pages.Broadcast(ZRE_PAGE_SHOW);
    // Added first, so it is the top item selected below. It is not entered in FItems: a module's
    // page with the path "General" gets an item of its own.
    AddPage(*new QTreeWidgetItem(FTree), "General", MakeGeneralPage());
    QSize room = SmallestPageRoom;
    for (const IZRFrame* frame : pages.Frames()) {
        auto* holder = new TPageHolder(*frame, TPageWidth::Scroll);
        AddPage(*ItemFor(frame->GetPath()), ShortCaption(*frame), holder);
        if (holder->widget())
            room = room.expandedTo(holder->widget()->sizeHint());
    }
    FTree->expandAll();
    FTree->setCurrentItem(FTree->topLevelItem(0));
    // The smallest room, 400 x 280, gives 620 x 380; large pages are held to nine tenths of the
    // screen and scroll.
    resize((room + Surround).boundedTo(screen()->availableSize() * 0.9));
}

void TPreferencesDialog::SelectPage(int index)
{
    // `index` must be valid in the registry. The constructor has already made the item, so ItemFor
    // only finds it.
    FTree->setCurrentItem(ItemFor(FPages.Frames().at(index)->GetPath()));
}

// OK, Cancel, Esc and the title bar's close button all end here, so the pages hear of either
// outcome. Cancel after a click on Apply still sends ZRE_PAGE_CANCEL.
void TPreferencesDialog::done(int result)
{
    if (result == Accepted)
        Apply();
    else
        FPages.Broadcast(ZRE_PAGE_CANCEL);
    QDialog::done(result);
}

QWidget* TPreferencesDialog::MakeGeneralPage()
{
    FLanguage->setObjectName("LanguageBox");
    // "english" is shown as "English", while the item's data keeps the name as FTexts knows it.
    for (const QString& language : FTexts.Languages())
        FLanguage->addItem(language.left(1).toUpper() + language.mid(1), language);
    FLanguage->setCurrentIndex(FLanguage->findData(FTexts.Language()));

    auto* page = new QWidget;
    auto* layout = new QFormLayout(page);
    layout->addRow("&Language:", FLanguage);
    return page;
}

QTreeWidgetItem* TPreferencesDialog::ItemFor(const QString& path)
{
    // The recursive call below inserts into FItems while this reference is in use. That works
    // because std::map keeps references valid on insertion; a QHash or a vector would not.
    // "Afm.Connect" first makes "Afm", which a page with that path later reuses.
    QTreeWidgetItem*& item = FItems[path];
    if (!item) {
        QTreeWidgetItem* parent = path.contains('.') ? ItemFor(path.section('.', 0, -2)) : FTree->invisibleRootItem();
        item = new QTreeWidgetItem(parent, {path.section('.', -1)});
    }
    return item;
}

void TPreferencesDialog::AddPage(QTreeWidgetItem& item, const QString& caption, QWidget* page)
{
    // An empty caption leaves the last part of the path as the item's text.
    if (!caption.isEmpty())
        item.setText(0, caption);
    item.setData(0, PageRole, FStack->addWidget(page));
}

void TPreferencesDialog::ShowItem(const QTreeWidgetItem* item)
{
    // An item that only groups others leads to the first page below it, so choosing "Afm" may show
    // "Connect", and the heading then names that page.
    while (item && !item->data(0, PageRole).isValid())
        item = item->child(0);
    if (!item)
        return;
    FHeading->setText(item->text(0));
    FStack->setCurrentIndex(item->data(0, PageRole).toInt());
}

void TPreferencesDialog::Apply()
{
    // Brings a value that is still being typed into its control.
    if (QWidget* edited = focusWidget())
        edited->clearFocus();
    FPages.Broadcast(ZRE_PAGE_APPLY);
    // An unchanged language is not set again.
    if (const QString language = FLanguage->currentData().toString(); language != FTexts.Language())
        FSetLanguage(language);
}

} // namespace zr::host
