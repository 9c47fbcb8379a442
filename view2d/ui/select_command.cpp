/*
 * Puts the selection buttons on the tool bar and keeps them in step with the current view. A click
 * sets a kind in the view and `ShowView` then reads it back, so the view decides which button is
 * pressed. A button with two kinds remembers the one it last stood for and offers that again after
 * another button was used.
 */
#include "view2d/ui/select_command.h"

#include "framework/command.h"
#include "view2d/ui/command_identity.h"
#include "view2d/ui/view_window.h"

namespace zr::view2d {

namespace {

// In the order of `ButtonKinds`, since `CreateButtons` uses one index for both.
constexpr const char* ButtonNames[ButtonKinds.size()] = {
    "SelectNoneBtn", "SelectPointBtn", "SelectLineBtn",   "SelectCurveBtn",
    "SelectRectBtn", "SelectLineXBtn", "SelectIslandBtn", "SelectIsolineBtn",
};

QIcon IconOfKind(TSelectionType kind)
{
    // Indexed by the kind's value, so the names must follow the order of the enumerators.
    constexpr const char* Names[SelectionTypeCount] = {
        "RC_SELNONEICON",    "RC_SELPOINTICON",    "RC_SELLINEICON",     "RC_SELCURVEICON",
        "RC_SELRECTICON",    "RC_SELLINEXICON",    "RC_SELLINEYICON",    "RC_SELISLANDHICON",
        "RC_SELISLANDLICON", "RC_SELISOLINEHICON", "RC_SELISOLINELICON",
    };
    return ModuleIcon(Names[qToUnderlying(kind)]);
}

/// The next kind of the same button, and after its last its first.
TSelectionType AlternativeOf(TSelectionType kind)
{
    // Relies on the kinds of one button having neighbouring values. Kinds 7 and 8 share the island
    // button: 7 gives 8, while 8 leads to 9, an isoline, and so falls back to the button's first,
    // 7. A button with one kind gets that kind back.
    const auto next = static_cast<TSelectionType>((qToUnderlying(kind) + 1) % SelectionTypeCount);
    return ButtonOfKind(next) == ButtonOfKind(kind) ? next : ButtonKinds[ButtonOfKind(kind)];
}

} // namespace

TCmdSelect::TCmdSelect(TViewHub& hub) : FHub(hub)
{
    CreateButtons();
    Localize();
    ShowView();
    connect(&hub, &TViewHub::ViewChanged, this, &TCmdSelect::ShowView);
}

void TCmdSelect::CreateButtons()
{
    IZRToolBar* toolBar = ModuleHost->ToolBar("ToolBarView2D");
    // Without the tool bar `FButtons` stays empty, and the loops over it do nothing.
    if (!toolBar)
        return;
    for (int i = 0; i < std::ssize(ButtonKinds); ++i) {
        TToolBarElementInfo* element = Described(toolBar->NewElement(), "View 2D select button");
        auto* button = qobject_cast<QToolButton*>(element->Control);
        button->setObjectName(ButtonNames[i]);
        button->setIcon(IconOfKind(ButtonKinds[i]));
        button->setCheckable(true);
        connect(button, &QToolButton::clicked, this, [this, i] { ButtonClick(i); });
        toolBar->Add(element);
        FButtons.push_back({button, ButtonKinds[i]});
    }
}

void TCmdSelect::Localize()
{
    for (const TButton& button : FButtons)
        SetHint(button.Control.data(), SelectionKindName(button.Kind));
}

void TCmdSelect::ShowView()
{
    TFView2D* view = FHub.View();
    for (auto& [control, kind] : FButtons) {
        if (!control)
            continue;
        const bool pressed = view && ButtonOfKind(view->Selection().Kind()) == ButtonOfKind(kind);
        control->setEnabled(view != nullptr);
        control->setChecked(pressed);
        // The kind may have been set elsewhere, as by pasting, so the button takes over the kind
        // and its icon.
        if (pressed && kind != view->Selection().Kind()) {
            kind = view->Selection().Kind();
            control->setIcon(IconOfKind(kind));
        }
    }
}

void TCmdSelect::ButtonClick(int button)
{
    if (TFView2D* view = FHub.View()) {
        const TSelectionType kind = FButtons[button].Kind;
        view->Selection().SetSelectionType(kind == view->Selection().Kind() ? AlternativeOf(kind) : kind);
    }
    // Qt toggles a checkable button on each click, so pressing the checked one unchecks it. This
    // call checks it again even where the kind stayed the same.
    ShowView();
}

} // namespace zr::view2d
