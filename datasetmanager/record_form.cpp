/*
 * Binds controls to the members of a record through pairs of functions: one shows the member, the
 * other stores the entry and answers whether it changed. Each control's method captures its member
 * by reference or span and hands the pair to `Add`, and `Show` and `Store` run through the pairs.
 */
#include "datasetmanager/record_form.h"

#include "platform/system/ansi_text.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/named.h"

#include <QComboBox>

#include <cmath>

namespace zr::datasetmanager {

QLineEdit* TRecordForm::AddText(const QString& name, std::span<char> member)
{
    auto* edit = Named<QLineEdit>(name);
    edit->setMaxLength(static_cast<int>(member.size()));
    const auto store = [=] {
        // An unchanged text returns early and leaves the member's bytes alone. A changed one is
        // padded with zeros: "pA" in a member of 4 becomes p, A, 0, 0.
        if (edit->text() == FixedText(member))
            return false;
        // A text of the member's full width has no closing zero.
        std::ranges::copy(ToAnsi(edit->text()).leftJustified(std::ssize(member), '\0', true), member.begin());
        return true;
    };
    Add({[=] { edit->setText(FixedText(member)); }, store});
    return edit;
}

QLineEdit* TRecordForm::AddReal(const QString& name, float& member)
{
    auto* edit = Named<TGQEdit>(name, TGQEdit::TKind::Float);
    edit->SetLimits(std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
    edit->SetWidthInDigits(10);
    // An infinite or NaN member appears as 0. `store` compares with this shown value, so leaving
    // the 0 alone keeps the member as it was.
    const auto shown = [&member] { return std::isfinite(member) ? member : 0.0F; };
    const auto store = [=, &member] {
        const auto entered = static_cast<float>(edit->GetValue());
        if (entered == shown())
            return false;
        member = entered;
        return true;
    };
    Add({[=] { edit->Init(shown()); }, store});
    return edit;
}

QComboBox* TRecordForm::AddChoice(const QString& name, const QStringList& items, std::uint8_t& member)
{
    auto* box = Named<QComboBox>(name);
    box->addItems(items);
    const auto store = [box, &member] {
        // A value without an item, such as 9 among 4 items, gives index -1, and the member is
        // kept.
        return box->currentIndex() >= 0 && std::exchange(member, box->currentIndex()) != box->currentIndex();
    };
    Add({[box, &member] { box->setCurrentIndex(member); }, store});
    return box;
}

void TRecordForm::Add(TBinding binding)
{
    FBindings.emplace_back(std::move(binding)).Show();
}

void TRecordForm::Show() const
{
    for (const TBinding& binding : FBindings)
        binding.Show();
}

bool TRecordForm::Store() const
{
    // `count_if` visits every binding, while `any_of` would stop at the first change and leave
    // later members unstored.
    return std::ranges::count_if(FBindings, [](const TBinding& binding) { return binding.Store(); }) > 0;
}

QLineEdit* ReadOnlyEdit(const QString& name, const QString& text)
{
    auto* edit = Named<QLineEdit>(name, text);
    edit->setReadOnly(true);
    edit->setCursorPosition(0);
    QPalette flat = edit->palette();
    flat.setBrush(QPalette::Base, flat.window());
    edit->setPalette(flat);
    return edit;
}

} // namespace zr::datasetmanager
