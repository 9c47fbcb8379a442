/*
 * Wraps pages that belong to modules in scroll areas and lines these up as the tabs of a dock.
 * TPagePanel follows its registry's signals, adding a tab for an appended page and deleting the
 * last tab for a removed one. ReloadCaptions and ShowPage rely on tab and page having the same
 * index.
 */
#include "host/ui/page_panel.h"

#include "host/core/frame_registry.h"
#include "host/ui/main_menu.h"

#include <QEvent>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

namespace zr::host {

TPageHolder::TPageHolder(const IZRFrame& frame, TPageWidth width)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // A frame without a control leaves the holder empty.
    QWidget* page = frame.GetControl();
    if (!page)
        return;
    setWidget(page);
    // Qt hides a widget when its parent changes, so the page must be shown explicitly.
    page->show();
    if (width == TPageWidth::Fit) {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        page->installEventFilter(this);
        FitPageWidth();
    }
}

TPageHolder::~TPageHolder()
{
    // A QScrollArea deletes the widget it still holds; taking the page out first leaves it to its
    // module.
    if (QWidget* page = takeWidget())
        page->removeEventFilter(this);
}

bool TPageHolder::eventFilter(QObject* watched, QEvent* event)
{
    // A page asks for a new layout when what it shows needs more room, such as a longer readout.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        FitPageWidth();
    return QScrollArea::eventFilter(watched, event);
}

void TPageHolder::FitPageWidth()
{
    const QWidget* page = widget();
    const int needed = page->minimumSizeHint().expandedTo(page->minimumSize()).width();
    // Room for the vertical scroll bar is kept even while it is hidden: a page needing 320 with a
    // bar of 17 and no frame gives 337.
    setMinimumWidth(needed + verticalScrollBar()->sizeHint().width() + frameWidth() * 2);
}

TPagePanel::TPagePanel(const QString& name, const TFrameRegistry& pages, TPageWidth width, QWidget* parent)
    : QDockWidget(parent), FPages(pages), FWidth(width), FTabs(new QTabWidget)
{
    setObjectName("Dock" + name);
    FTabs->setObjectName("Tabs" + name);
    FTabs->setDocumentMode(true);
    FTabs->tabBar()->setExpanding(false);
    // The dock widens to show every page's tab whole: a tab behind scroll arrows is a page that nobody finds.
    FTabs->tabBar()->setUsesScrollButtons(false);
    FTabs->tabBar()->setElideMode(Qt::ElideNone);
    setWidget(FTabs);

    connect(&pages, &TFrameRegistry::Appended, this, [this](const IZRFrame* frame) {
        FTabs->addTab(new TPageHolder(*frame, FWidth), PlainCaption(frame->GetCaption()));
    });
    connect(&pages, &TFrameRegistry::LastRemoved, this, [this] { delete FTabs->widget(FTabs->count() - 1); });
    connect(&pages, &TFrameRegistry::ShowRequested, this, &TPagePanel::ShowPage);
}

void TPagePanel::ReloadCaptions()
{
    for (int i = 0; i < FTabs->count(); ++i)
        FTabs->setTabText(i, PlainCaption(FPages.Frames()[i]->GetCaption()));
}

void TPagePanel::ShowPage(int index)
{
    FTabs->setCurrentIndex(index);
    // A floating dock would otherwise take the keyboard focus when it appears.
    setAttribute(Qt::WA_ShowWithoutActivating);
    show();
    raise();
}

} // namespace zr::host
