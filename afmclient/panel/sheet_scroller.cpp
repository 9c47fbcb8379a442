#include "afmclient/panel/sheet_scroller.h"

#include <QEvent>
#include <QScrollBar>
#include <QTimer>

#include <vector>

namespace zr::afmclient {

namespace {

/// Taller than this many lines of its text, a control is a picture, a chart or a slider, which may be cut
/// like any picture in a view that scrolls. A row of buttons or edits cut in two looks broken.
constexpr int TallestRow = 3;

/// The spans from top to bottom, in `viewport`'s coordinates, of the shown rows of controls below `parent`.
/// A widget with a layout only arranges others; one without draws itself and is a control. A list or
/// a log scrolls by itself.
void CollectRows(const QWidget& parent, const QWidget& viewport, std::vector<std::pair<int, int>>& spans)
{
    for (const QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isHidden() || child->isWindow() || qobject_cast<const QAbstractScrollArea*>(child))
            continue;
        if (child->layout()) {
            CollectRows(*child, viewport, spans);
            continue;
        }
        if (child->height() > TallestRow * child->fontMetrics().height())
            continue;
        const int top = child->mapTo(&viewport, QPoint(0, 0)).y();
        spans.emplace_back(top, top + child->height());
    }
}

} // namespace

TSheetScroller::TSheetScroller(QWidget* sheet) : FCurtain(new QWidget)
{
    setFrameShape(NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setWidget(sheet);

    FCurtain->setObjectName("SheetCurtain");
    FCurtain->setParent(viewport());
    FCurtain->setAutoFillBackground(true);
    FCurtain->setBackgroundRole(sheet->backgroundRole());
    FCurtain->hide();
    sheet->installEventFilter(this);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TSheetScroller::CoverCutRow);
}

QSize TSheetScroller::minimumSizeHint() const
{
    const int width = widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width();
    return {width, QScrollArea::minimumSizeHint().height()};
}

bool TSheetScroller::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    if (event->type() == QEvent::Resize)
        ScheduleCover();
    return QScrollArea::event(event);
}

bool TSheetScroller::eventFilter(QObject* watched, QEvent* event)
{
    // A task's options shown or hidden move the controls below them.
    if (watched == widget() && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize))
        ScheduleCover();
    return QScrollArea::eventFilter(watched, event);
}

void TSheetScroller::ScheduleCover()
{
    if (FCoverPending)
        return;
    FCoverPending = true;
    QTimer::singleShot(0, this, [this] {
        FCoverPending = false;
        CoverCutRow();
    });
}

void TSheetScroller::CoverCutRow()
{
    const int bottom = viewport()->height();
    std::vector<std::pair<int, int>> spans;
    CollectRows(*widget(), *viewport(), spans);
    // Up from the bottom edge to a line that cuts no row.
    int edge = bottom;
    for (bool moved = true; moved;) {
        moved = false;
        for (const auto& [top, end] : spans) {
            if (top < edge && edge < end) {
                edge = top;
                moved = true;
            }
        }
    }
    // Rows so tall that covering them would blank much of the view are left as they are.
    if (edge < bottom / 2 || edge == bottom) {
        FCurtain->hide();
        return;
    }
    FCurtain->setGeometry(0, edge, viewport()->width(), bottom - edge);
    FCurtain->show();
    FCurtain->raise();
}

} // namespace zr::afmclient
