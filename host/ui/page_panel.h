#pragma once

#include <QDockWidget>
#include <QScrollArea>

class QTabWidget;

namespace zr {
class IZRFrame;
}

namespace zr::host {

class TFrameRegistry;

/// How a page that is wider than its dock is shown.
enum class TPageWidth {
    Scroll, ///< With a horizontal scroll bar: pages of settings, whose lists and choices may be long.
    Fit,    ///< Whole, the dock widening to it: pages of readouts, whose figures must never be cut.
};

/// Shows a module's page without owning it, with a vertical scroll bar where it is too tall.
class TPageHolder final : public QScrollArea {
public:
    TPageHolder(const IZRFrame& frame, TPageWidth width);
    ~TPageHolder() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitPageWidth();
};

/// A dock with one tab for each page of a registry.
class TPagePanel final : public QDockWidget {
public:
    TPagePanel(const QString& name, const TFrameRegistry& pages, TPageWidth width, QWidget* parent);

    void ReloadCaptions();

private:
    void ShowPage(int index);

    const TFrameRegistry& FPages;
    const TPageWidth FWidth;
    QTabWidget* FTabs;
};

} // namespace zr::host
