#pragma once

#include "framework/core/class_base.h"
#include "processing/leveling/core/leveling_request.h"

#include <QObject>

class QMenu;

namespace zr {
struct PopupEventRecord;
}

namespace zr::leveling {

/// Performs every leveling run, and offers leveling in the popup menus of 2D views.
class TFitSO final : public QObject, public TPlainClass {
    Q_OBJECT

public:
    static constexpr char ServiceName[] = "TFitSO";
    static constexpr char GateName[] = "zrleveling";

    void HandleEvent(int event, void* a, void* b) override;

    /// Levels by the selection of the field's view, and records the run. Empty when it failed.
    IH<IZRDataField> LevelWithKeys(IZRDataField* field, int type, bool inside, bool show);
    /// The replay gate.
    bool RepeatLeveling(IZRDataSet* target, const QString& paramText, const QStringList& params);

    /// Adds "Based on selection" and "Inside selection". They work on what `field` answers at the click.
    void AddRectangleItems(QMenu& menu, int type, const std::function<IZRDataField*()>& field);

signals:
    /// Whether the active data can be levelled, and whether its view has a rectangle selected.
    void StateChanged(bool applicable, bool hasRectangle);

private:
    void UpdateState();
    void Popup(const PopupEventRecord& record);
    IH<IZRDataField> RunLeveling(IZRDataField* field, const TLevelingRequest& request, bool show);

    /// The field of the view whose popup menu was built last.
    IZRDataField* FPopupField = nullptr;
};

} // namespace zr::leveling
