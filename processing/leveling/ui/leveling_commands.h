#pragma once

#include "framework/command.h"
#include "processing/leveling/ui/leveling_service.h"

#include <QMenu>

namespace zr::leveling {

/// Places each leveling type on the tool bar, in the main menu and among the functions.
class TCmdIntegrate final : public QObject {
public:
    explicit TCmdIntegrate(TFitSO& service);

    void Localize();

private:
    struct TControls {
        QPointer<QToolButton> Button;
        QPointer<QAction> MenuItem;
        /// Hangs under the menu item while a rectangle is selected.
        QMenu RectangleMenu;
    };

    void AddButton(int type);
    void AddMenuItem(int type);
    void RegisterFunctions();
    void Click(int type);
    void ShowState(bool applicable, bool hasRectangle);

    TFitSO& FService;
    std::array<TControls, LevelingTypeCount> FControls;
};

} // namespace zr::leveling
