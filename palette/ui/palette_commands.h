#pragma once

#include "framework/command.h"

#include <optional>

namespace zr::palette {

class TFEditPalette;
struct TPalettePreferences;

inline constexpr char PagePath[] = "Palette";

/// Spreads the palette over the heights inside the selected rectangle. It also offers that, and the
/// boundaries level, as functions.
class TCmdAdjustPalette final : public TVisibleCmdEx {
public:
    TCmdAdjustPalette(TFEditPalette& page, const TPalettePreferences& preferences);

    void Execute(QObject* sender) override;
    bool IsApplicable(IZRDataField* field, IZRClass* form) const override;
    void HandleEvent(int event, void* a, void* b) override;

private:
    enum TFunction { AdjustBySelection, BoundariesLevel };

    void AfterInstall() override;
    int RunFunction(IZRDataField* field, int tag, const QString& parameters);

    TFEditPalette& FPage;
    const TPalettePreferences& FPreferences;
};

/// Puts "Change palette" into the popup menus of 2D views.
class TPaletteServiceObject final : public TPlainClass {
public:
    static constexpr char ServiceName[] = "TPaletteServiceObject";

    void HandleEvent(int event, void* a, void* b) override;

    /// The ordered rectangle that `form` has selected, if it is a 2D view.
    static std::optional<TRect> GetSelectionRect(IZRClass* form);
};

} // namespace zr::palette
