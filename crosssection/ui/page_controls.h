#pragma once

#include "framework/module.h"
#include "platform/widgets/named.h"
#include "platform/widgets/wheel_safe_combo_box.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include <functional>
#include <type_traits>
#include <vector>

namespace zr::crosssection {

/// A list that long entries do not widen beyond the page, and that the panel's wheel leaves alone.
inline QComboBox* NarrowComboBox(const QString& name)
{
    auto* box = Named<TWheelSafeComboBox>(name);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(6);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return box;
}

/// Gives a group its layout, closely packed for the narrow dock.
template <class Layout>
Layout* CompactLayout(QWidget* group)
{
    auto* layout = new Layout(group);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    return layout;
}

/// Makes the captioned controls of a page, and remembers which of the module's texts each one shows.
class TCaptions {
public:
    template <class Control>
    Control* Make(const QString& name, int text, const char* builtIn)
    {
        auto* control = Named<Control>(name);
        if constexpr (std::is_same_v<Control, QLabel>)
            control->setTextFormat(Qt::PlainText);
        const auto show = [=] {
            if constexpr (std::is_same_v<Control, QGroupBox>)
                control->setTitle(ModuleText(text, builtIn));
            else
                control->setText(ModuleText(text, builtIn));
        };
        FSetters.emplace_back(show)();
        return control;
    }

    void Localize() const
    {
        for (const auto& show : FSetters)
            show();
    }

private:
    std::vector<std::function<void()>> FSetters;
};

} // namespace zr::crosssection
