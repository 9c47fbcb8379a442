#pragma once

#include <QScrollArea>

namespace zr::afmclient {

/// Scrolls a sheet of controls up and down, and so is never narrower than it. A row of buttons, edits or
/// labels that the bottom edge would cut in two is covered until it is scrolled into view whole, so that
/// the sheet seems to end at a row rather than to run on under whatever lies below the panel.
class TSheetScroller : public QScrollArea {
public:
    explicit TSheetScroller(QWidget* sheet);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override { return minimumSizeHint(); }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Soon, once the layouts have placed the controls.
    void ScheduleCover();
    void CoverCutRow();

    QWidget* const FCurtain;
    bool FCoverPending = false;
};

} // namespace zr::afmclient
