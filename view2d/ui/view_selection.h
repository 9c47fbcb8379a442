#pragma once

#include "view2d/core/selection_editor.h"
#include "view2d/core/selection_listeners.h"
#include "view2d/ui/field_image.h"

#include <QCursor>

namespace zr::view2d {

/// The selection of one window at work: it takes the image's mouse, draws itself over the image and announces
/// every change, to the window by signals and to other modules through their handlers.
class TViewSelection : public QObject {
    Q_OBJECT

public:
    TViewSelection(TFieldImage& image, const TViewOptions& options);

    const TSelectionModel& Model() const { return FModel; }
    TSelectionType Kind() const { return FModel.Kind(); }
    TSelectionListeners& Listeners() { return FListeners; }

    void SetMatrix(const TPZRMatrixData& matrix);
    /// Tells the handlers that the view is gone, and lets go of the data.
    void Detach();

    void SetSelectionType(TSelectionType kind);
    TSelPoints GetSelection() const { return FModel.GetSelection(FOptions.ClosedCurve); }
    void SetSelection(TSelPoints nodes);

    /// Applies an operation of the model, such as `&TSelectionModel::ActivateLayer`, as one final change.
    template <class Operation, class... Arguments>
    void Change(Operation operation, Arguments... arguments)
    {
        const TSelectionType kind = Kind();
        std::invoke(operation, FModel, arguments...);
        if (Kind() != kind)
            emit KindChanged();
        SelectionChanged();
    }

    /// Redraws, and announces a final change.
    void SelectionChanged();
    /// Catches up where another window has given the active layer another kind.
    void FollowActiveLayer();

signals:
    /// `SetSelectionType` has set another kind; `Changed` follows.
    void KindChosen();
    /// The kind is another because another layer, or none, is active; `Changed` follows.
    void KindChanged();
    void Changed();
    void Dragged();

private:
    std::optional<TPointer> PointerOf(const QMouseEvent& event) const;
    void GQMatrixImageMouseDown(QMouseEvent* event);
    void GQMatrixImageMouseMove(QMouseEvent* event);
    void GQMatrixImageMouseUp();
    void GQMatrixImageDrawBuffer(QPainter& painter);
    void ShowCursor(const std::optional<TPointer>& pointer);

    TFieldImage& FImage;
    const TViewOptions& FOptions;
    int FSelectionLineWidth;
    QCursor FDeleteCursor;
    TSelectionModel FModel;
    TSelectionEditor FEditor;
    TSelectionListeners FListeners;
};

/// The kind's name in the current language, which is the hint of its tool button.
QString SelectionKindName(TSelectionType kind);

} // namespace zr::view2d
