#pragma once

#include "api/data.h"
#include "host/ui/event_watcher.h"
#include "host/ui/form_frame.h"

#include <QMdiArea>

namespace zr::host {

class TActiveData;
class TDataSetManager;

/// The MDI area. Its current window supplies the active field and form.
///
/// The toolkit deactivates and reactivates a window whenever the program loses and regains the focus,
/// as with every dialog. The current window here changes only by the user's choice or the program's.
class TWindowArea final : public QMdiArea {
    Q_OBJECT

public:
    TWindowArea(TActiveData& active, const TDataSetManager& dataSets);

    void ShowWindow(TForm& form, IZRClass* owner);
    /// Null when there is no window, or the user has chosen a field that none shows.
    TFormFrame* Current() const { return FCurrent; }
    void Activate(TFormFrame& frame);
    /// Makes `field` the active one, with the window that showed it last or else without a window.
    void ChooseField(IZRDataField* field);
    /// Asks the current window again what it shows.
    void RefreshActiveData();

    /// Both leave each window a size with which it agrees.
    void Cascade();
    void Tile();

    /// Asks each window to close.
    void CloseAll();
    /// Closes each window, also one that declines.
    void DestroyAll();

signals:
    void CurrentChanged();

protected:
    void scrollContentsBy(int dx, int dy) override;

private:
    QList<QPointer<TFormFrame>> HoldFrames() const;
    bool Contains(const TFormFrame* frame) const;
    QPoint CascadePosition(const TFormFrame& frame, int place) const;
    QPoint FreePosition(const TFormFrame& frame) const;
    void Arrange(const std::function<void(TFormFrame&, int place, int count)>& put);
    void SetCurrent(TFormFrame* frame);
    void ToolkitActivated(QMdiSubWindow* window);
    void Clicked(const QWidget& widget);
    void Remove(TFormFrame& frame);
    void Forget(TFormFrame& frame);
    void FieldGone(const IZRDataField* field);
    void RenameWindows(const IZRDataSet* dataSet, const QString& previous);

    TActiveData& FActive;
    /// The one that was current last is at the end.
    std::vector<TFormFrame*> FFrames;
    TFormFrame* FCurrent = nullptr;
    /// The field that the current window made active. It is only compared.
    const IZRDataField* FCurrentField = nullptr;
    /// While the area is being rearranged, the toolkit's activations mean nothing.
    bool FRearranging = false;
    bool FClosingAll = false;
    TEventWatcher FClickWatcher;
};

} // namespace zr::host
