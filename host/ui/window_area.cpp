#include "host/ui/window_area.h"

#include "host/core/active_data.h"
#include "host/core/data_set_manager.h"
#include "host/core/guard.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <ranges>

namespace zr::host {

namespace {

/// A scroll bar of the area whose line, a wheel notch's share, stays a few pixels whatever the windows' size: the
/// area would otherwise make it a twentieth of all its windows, so that a notch over a large image at 100 % jumps
/// hundreds of rows and draws them all.
class TSteadyScrollBar final : public QScrollBar {
public:
    /// As the style's default line of a list or a scrolled area.
    static constexpr int Line = 20;

    explicit TSteadyScrollBar(Qt::Orientation orientation) : QScrollBar(orientation) { setSingleStep(Line); }

protected:
    void sliderChange(SliderChange change) override
    {
        if (change == SliderStepsChange && singleStep() != Line)
            setSingleStep(Line); // comes back here once, with the line as it should be
        QScrollBar::sliderChange(change);
    }
};

} // namespace

TWindowArea::TWindowArea(TActiveData& active, const TDataSetManager& dataSets)
    : FActive(active), FClickWatcher([this](const QObject& receiver, const QEvent& event) {
          if (event.type() == QEvent::MouseButtonPress && receiver.isWidgetType())
              Clicked(static_cast<const QWidget&>(receiver));
          return false;
      })
{
    setObjectName("WindowArea");
    setBackground(QColor(0xB4, 0xBC, 0xC4));
    setHorizontalScrollBar(new TSteadyScrollBar(Qt::Horizontal));
    setVerticalScrollBar(new TSteadyScrollBar(Qt::Vertical));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(this, &QMdiArea::subWindowActivated, this, &TWindowArea::ToolkitActivated);
    connect(&dataSets, &TDataSetManager::FieldGone, this, &TWindowArea::FieldGone);
    connect(&dataSets, &TDataSetManager::TitleChanged, this, &TWindowArea::RenameWindows);
}

void TWindowArea::ShowWindow(TForm& form, IZRClass* owner)
{
    if (form.IsDestroyed())
        return;
    auto* frame = qobject_cast<TFormFrame*>(form.parentWidget());
    if (!frame) {
        const QScopedValueRollback rearranging(FRearranging, true);
        const bool sized = form.testAttribute(Qt::WA_Resized) || !form.sizeHint().isValid();
        const QSize clientSize = sized ? form.size() : form.sizeHint();
        frame = new TFormFrame(form, owner);
        addSubWindow(frame);
        frame->ensurePolished();
        frame->FitInto(clientSize, isVisible() ? viewport()->size() : maximumSize());
        frame->move(FreePosition(*frame));
        FFrames.insert(FFrames.begin(), frame);

        connect(&form, &TForm::Destroying, frame, [this, frame] { Remove(*frame); });
        connect(&form, &QObject::destroyed, frame, [this, frame] { Forget(*frame); });
    }
    Activate(*frame);
}

void TWindowArea::scrollContentsBy(int dx, int dy)
{
    QMdiArea::scrollContentsBy(dx, dy);
    // The windows moved under a mouse that stayed where it was. The widget now under it hears of its place there as of
    // a move, so that a readout of the sample under the mouse follows the scroll rather than naming the one before.
    // A drag in progress is left to the widget that holds the mouse.
    const QPoint pointer = QCursor::pos();
    QWidget* under = QApplication::widgetAt(pointer);
    if (!under || !viewport()->isAncestorOf(under) || !under->hasMouseTracking()
        || QApplication::mouseButtons() != Qt::NoButton)
        return;
    QMouseEvent moved(QEvent::MouseMove, under->mapFromGlobal(QPointF(pointer)), QPointF(pointer), Qt::NoButton,
                      Qt::NoButton, QApplication::keyboardModifiers());
    QApplication::sendEvent(under, &moved);
}

QPoint TWindowArea::CascadePosition(const TFormFrame& frame, int place) const
{
    const int offset = place * frame.contentsMargins().top();
    const QSize slack = (viewport()->size() - frame.size()).expandedTo({0, 0});
    return {offset % (slack.width() + 1), offset % (slack.height() + 1)};
}

QPoint TWindowArea::FreePosition(const TFormFrame& frame) const
{
    const auto isTaken = [this](QPoint position) {
        return std::ranges::any_of(FFrames, [position](const TFormFrame* other) { return other->pos() == position; });
    };
    int place = 0;
    while (place < std::ssize(FFrames) && isTaken(CascadePosition(frame, place)))
        ++place;
    return CascadePosition(frame, place);
}

void TWindowArea::Cascade()
{
    Arrange([this](TFormFrame& frame, int place, int) {
        frame.FitInto(frame.Form().size(), maximumViewportSize());
        frame.move(CascadePosition(frame, place));
        frame.raise();
    });
}

void TWindowArea::Tile()
{
    Arrange([this](TFormFrame& frame, int place, int count) {
        int columns = 1;
        while (columns * columns < count)
            ++columns;
        const int rows = (count + columns - 1) / columns;
        const QSize cell(maximumViewportSize().width() / columns, maximumViewportSize().height() / rows);
        frame.FitInto(cell, cell);
        frame.move(place % columns * cell.width(), place / columns * cell.height());
    });
}

void TWindowArea::Arrange(const std::function<void(TFormFrame&, int, int)>& put)
{
    const QScopedValueRollback rearranging(FRearranging, true);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    std::vector<TFormFrame*> shown = FFrames;
    std::erase_if(shown, [](const TFormFrame* frame) { return frame->isMinimized(); });
    int place = 0;
    for (TFormFrame* frame : shown) {
        if (frame->isMaximized())
            frame->showNormal();
        put(*frame, place++, static_cast<int>(shown.size()));
    }
}

void TWindowArea::Activate(TFormFrame& frame)
{
    {
        const QScopedValueRollback rearranging(FRearranging, true);
        if (frame.isMinimized())
            frame.showNormal();
        frame.Form().show();
        frame.show();
        setActiveSubWindow(&frame);
    }
    SetCurrent(&frame);
}

void TWindowArea::SetCurrent(TFormFrame* frame)
{
    if (frame && !Contains(frame))
        return;
    FCurrent = frame;
    if (frame) {
        std::erase(FFrames, frame);
        FFrames.push_back(frame);
        RefreshActiveData();
    }
    if (frame && frame == FCurrent)
        Guarded([frame] { frame->Form().FormActivate(); });
    emit CurrentChanged();
}

void TWindowArea::RefreshActiveData()
{
    if (!FCurrent)
        return;
    const TWMGetCurrentData data = FCurrent->CurrentData();
    FCurrentField = data.Field ? data.Field : FActive.Field();
    FActive.Set(data.Field ? data.Field : FActive.Field(), data.Form);
}

void TWindowArea::ChooseField(IZRDataField* field)
{
    const IH<IZRDataField> chosen(field);
    const QList<QPointer<TFormFrame>> frames = HoldFrames();
    for (TFormFrame* frame : frames | std::views::reverse) {
        if (field && Contains(frame) && frame->CurrentData().Field == field) {
            Activate(*frame);
            return;
        }
    }
    SetCurrent(nullptr);
    setActiveSubWindow(nullptr);
    FActive.Set(field, nullptr);
}

void TWindowArea::ToolkitActivated(QMdiSubWindow* window)
{
    auto* frame = qobject_cast<TFormFrame*>(window);
    if (FRearranging || FClosingAll || !Contains(frame) || frame == FCurrent)
        return;
    if (FCurrent || frame != FFrames.back()) {
        SetCurrent(frame);
        return;
    }
    // The focus is back in the program. The field that the user chose stays, unless a click follows.
    QTimer::singleShot(0, this, [this] {
        if (!FCurrent)
            setActiveSubWindow(nullptr);
    });
}

/// A click makes a window current, also where the toolkit has it active already and so says nothing.
void TWindowArea::Clicked(const QWidget& widget)
{
    const auto frame =
        std::ranges::find_if(FFrames, [&widget](const TFormFrame* each) { return each->isAncestorOf(&widget); });
    if (frame == FFrames.end() || (*frame)->isMinimized())
        return;
    if (*frame != FCurrent || FActive.Field() != FCurrentField)
        Activate(**frame);
}

void TWindowArea::Remove(TFormFrame& frame)
{
    const bool wasMaximized = frame.isMaximized();
    {
        const QScopedValueRollback rearranging(FRearranging, true);
        frame.hide();
        removeSubWindow(&frame);
    }
    Forget(frame);
    if (wasMaximized && FCurrent)
        FCurrent->showMaximized();
}

void TWindowArea::Forget(TFormFrame& frame)
{
    if (std::erase(FFrames, &frame) == 0)
        return;
    frame.deleteLater();
    const bool hadCurrent = FCurrent != nullptr;
    if (FCurrent == &frame) {
        SetCurrent(nullptr);
        FActive.SetForm(nullptr);
    } else if (FActive.Form() == frame.Owner()) {
        FActive.SetForm(nullptr);
    }

    if (IZRClass* owner = frame.Owner()) {
        for (const TFormFrame* other : HoldFrames()) {
            TWMZREvent closing(ZRE_FORM_CLOSING, owner, nullptr);
            if (Contains(other))
                Guarded([&] { other->Form().Dispatch(closing); });
        }
    }

    // Also where the current window stays: the one that closed may have cleared the active form and the pages.
    if (hadCurrent && !FClosingAll && !FFrames.empty() && !FFrames.back()->isMinimized())
        Activate(*FFrames.back());
    else
        FActive.DropPrivateField();
}

void TWindowArea::FieldGone(const IZRDataField* field)
{
    // A window with an owner has gone with it already.
    for (TFormFrame* frame : HoldFrames()) {
        if (Contains(frame) && !frame->Owner() && frame->CurrentData().Field == field)
            frame->close();
    }
}

/// Windows begin their captions with the names of their fields in the program, "title: field", and
/// would otherwise keep the old title until they next refresh.
void TWindowArea::RenameWindows(const IZRDataSet* dataSet, const QString& previous)
{
    const QString oldStart = previous + ": ";
    for (TFormFrame* frame : FFrames) {
        const IZRDataField* field = frame->CurrentData().Field;
        QWidget* form = frame->widget();
        if (!field || field->GetDataSet() != dataSet || !form || !form->windowTitle().startsWith(oldStart))
            continue;
        form->setWindowTitle(dataSet->GetTitle() + ": " + form->windowTitle().mid(oldStart.size()));
    }
}

void TWindowArea::CloseAll()
{
    {
        const QScopedValueRollback closingAll(FClosingAll, true);
        for (TFormFrame* frame : HoldFrames()) {
            if (Contains(frame))
                frame->close();
        }
    }
    if (!FFrames.empty() && !FClosingAll)
        Activate(*FFrames.back());
}

void TWindowArea::DestroyAll()
{
    const QScopedValueRollback closingAll(FClosingAll, true);
    CloseAll();
    while (!FFrames.empty()) {
        TFormFrame& frame = *FFrames.back();
        Guarded([&] { frame.Form().Destroy(); });
        Forget(frame);
    }
}

QList<QPointer<TFormFrame>> TWindowArea::HoldFrames() const
{
    return {FFrames.begin(), FFrames.end()};
}

bool TWindowArea::Contains(const TFormFrame* frame) const
{
    return std::ranges::find(FFrames, frame) != FFrames.end();
}

} // namespace zr::host
