#pragma once

#include <QDockWidget>
#include <QScrollArea>

class QTabWidget;

namespace zr {
class IZRFrame;
}

namespace zr::host {

class TFrameRegistry;

/// Shows a module's page, with scroll bars where it does not fit, without owning it.
class TPageHolder final : public QScrollArea {
public:
    explicit TPageHolder(const IZRFrame& frame);
    ~TPageHolder() override;
};

/// A dock with one tab for each page of a registry.
class TPagePanel final : public QDockWidget {
public:
    TPagePanel(const QString& name, const TFrameRegistry& pages, QWidget* parent);

    void ReloadCaptions();

private:
    void ShowPage(int index);

    const TFrameRegistry& FPages;
    QTabWidget* FTabs;
};

} // namespace zr::host
