/*
 * Offers palette adjustment as a menu command and as two registered functions, and adds the
 * palette page to view menus. The command and both functions meet in RunFunction, which tells them
 * apart by tag, changes the field's TPalette and then refreshes the page. GetSelectionRect
 * supplies the selection both for enabling the command and for running it.
 */
#include "palette/ui/palette_commands.h"

#include "framework/functions.h"
#include "framework/selection.h"
#include "palette/ui/edit_page.h"
#include "palette/ui/palette.h"
#include "palette/ui/preferences_page.h"
#include "platform/system/numbers.h"

#include <QMenu>
#include <QRegularExpression>

namespace zr::palette {

namespace {

/// The number with which `text` begins, or 0.
double LeadingNumber(const QString& text)
{
    // Trailing text is ignored, so "12.5 %" yields 12.5. The pattern takes a point or a comma, and
    // without a match the view is empty.
    static const QRegularExpression number(R"(^\s*[-+]?\d*[.,]?\d+([eE][-+]?\d+)?)");
    return ParseReal(number.match(text).capturedView()).value_or(0);
}

} // namespace

TCmdAdjustPalette::TCmdAdjustPalette(TFEditPalette& page, const TPalettePreferences& preferences)
    : FPage(page), FPreferences(preferences)
{
    FName = "CmdAdjustPalette";
    FDescription = FHint = FMenuItemName = "Adjust palette by selection";
    FBitmapName = "RC_ADJUSTPALETTE";
    FMenuCaption = "&Adjust palette by selection";
    FMenuPath = "Functions";
    FGroup = "Palette";
    FOwnerFile = "plt.dll";
    // Stays disabled until ZRE_CHECK_ENABLED finds a selection.
    FEnabled = false;
}

void TCmdAdjustPalette::AfterInstall()
{
    // Bound to this object, which must therefore outlive the registered functions.
    const auto run = std::bind_front(&TCmdAdjustPalette::RunFunction, this);
    const QString levelName = "Set palette boundaries level";
    const TFuncInfo functions[] = {
        {FMenuItemName, FMenuItemName, FDescription, AdjustBySelection, ModuleIcon(FBitmapName), run},
        {levelName, levelName, ModuleText(18), BoundariesLevel, ModuleIcon("RC_SETBOUNDARIESLEVEL"), run},
    };
    FHost->FunctionGroups()->Register(TZRFuncsGroup(functions));
}

void TCmdAdjustPalette::Execute(QObject*)
{
    RunFunction(FHost->ActiveDataField(), AdjustBySelection, {});
}

bool TCmdAdjustPalette::IsApplicable(IZRDataField* field, IZRClass* form) const
{
    return TVisibleCmdEx::IsApplicable(field, form) && TPaletteServiceObject::GetSelectionRect(form);
}

void TCmdAdjustPalette::HandleEvent(int event, void* a, void* b)
{
    // `a` is the form here. Events other than these two do not reach the base class.
    if (event == ZRE_CHECK_ENABLED)
        SetEnabled(TPaletteServiceObject::GetSelectionRect(static_cast<IZRClass*>(a)).has_value());
    else if (event == ZRE_POPUP)
        TVisibleCmdEx::HandleEvent(event, a, b);
}

int TCmdAdjustPalette::RunFunction(IZRDataField* field, int tag, const QString& parameters)
{
    if (!field)
        return FunctionFailed;
    auto* palette = FindCompanion<TPalette>(field);
    if (tag == AdjustBySelection) {
        // The rectangle comes from the active form, not from `field`. Without a palette or a
        // selection nothing is adjusted, yet the function counts as done.
        if (const std::optional rect = TPaletteServiceObject::GetSelectionRect(FHost->ActiveForm()); palette && rect)
            palette->AdjustToRect(*rect);
    } else {
        // Empty parameters mean the preference. "5 %" gives 5, which is passed on as the fraction
        // 0.05.
        const double percent = parameters.isEmpty() ? FPreferences.AdjustMarkersPercent : LeadingNumber(parameters);
        if (!palette || !palette->ApplyBoundariesLevel(percent * 0.01))
            return FunctionFailed;
    }
    FPage.ShowMarkers();
    return FunctionDone;
}

void TPaletteServiceObject::HandleEvent(int event, void* a, void*)
{
    // What `a` points to depends on the event, so it is cast only for a popup.
    const auto* record = event == ZRE_POPUP ? static_cast<PopupEventRecord*>(a) : nullptr;
    if (record && record->Items && record->DataField && record->Form && record->Form->GetName() == IView2D::ObjectName)
        record->Items->addAction(ModuleText(11, "Change palette"),
                                 [] { ModuleHost->ViewPropertyFrames()->Show(PagePath); });
}

std::optional<TRect> TPaletteServiceObject::GetSelectionRect(IZRClass* form)
{
    // The cast gives null for a form that is no 2D view. Ordering the corners spares callers from
    // caring in which direction the selection was drawn.
    const std::optional<TRect> rect = TSelection::Of(dynamic_cast<IView2D*>(form)).Rect();
    return rect ? std::optional(rect->Ordered()) : std::nullopt;
}

} // namespace zr::palette
