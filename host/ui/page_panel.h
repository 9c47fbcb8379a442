#pragma once

#include <QDockWidget>
#include <QScrollArea>

class QTabWidget;

namespace zr {
class IZRFrame;
}

namespace zr::host {

class TFrameRegistry;

/// Shows a module's page without owning it: as wide as the page needs, so that the dock widens rather than clip
/// it, and with a vertical scroll bar where it is too tall.
class TPageHolder final : public QScrollArea {
public:
    explicit TPageHolder(const IZRFrame& frame);
    ~TPageHolder() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitPageWidth();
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
