#include "host/ui/page_panel.h"

#include "host/core/frame_registry.h"
#include "host/ui/main_menu.h"

#include <QTabBar>
#include <QTabWidget>

namespace zr::host {

TPageHolder::TPageHolder(const IZRFrame& frame)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    if (QWidget* page = frame.GetControl()) {
        setWidget(page);
        page->show();
    }
}

TPageHolder::~TPageHolder()
{
    takeWidget();
}

TPagePanel::TPagePanel(const QString& name, const TFrameRegistry& pages, QWidget* parent)
    : QDockWidget(parent), FPages(pages), FTabs(new QTabWidget)
{
    setObjectName("Dock" + name);
    FTabs->setObjectName("Tabs" + name);
    FTabs->setDocumentMode(true);
    FTabs->tabBar()->setExpanding(false);
    setWidget(FTabs);

    connect(&pages, &TFrameRegistry::Appended, this, [this](const IZRFrame* frame) {
        FTabs->addTab(new TPageHolder(*frame), PlainCaption(frame->GetCaption()));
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
    setAttribute(Qt::WA_ShowWithoutActivating);
    show();
    raise();
}

} // namespace zr::host
