/*
 * Makes controls and layouts that are already configured, and hands them back, mostly still
 * without a parent, for the caller to place. Qt takes ownership once a layout that holds them is
 * set on a widget, as `NewGroup` does with its content. `TSliderColumn` is the one compound
 * control, with its edit and slider laid out on a widget of their own.
 */
#include "afmclient/panel/controls.h"

#include "framework/module.h"
#include "platform/widgets/wheel_safe_combo_box.h"

#include <cmath>

namespace zr::afmclient {

QHBoxLayout* Row(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins({});
    row->setSpacing(4);
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    return row;
}

QGroupBox* NewGroup(const QString& title, QLayout* content)
{
    auto* group = new QGroupBox(title);
    content->setContentsMargins(4, 4, 4, 4);
    content->setSpacing(4);
    group->setLayout(content);
    return group;
}

TGQEdit* NewEdit(const QString& name, TRange limits, double value, TGQEdit::TKind kind)
{
    auto* edit = Named<TGQEdit>(name, kind);
    edit->SetWidthInDigits(5);
    edit->SetLimits(limits.Min, limits.Max);
    edit->Init(value);
    return edit;
}

QLineEdit* NewReadout(const QString& name, const QString& text)
{
    auto* readout = Named<QLineEdit>(name, text);
    readout->setReadOnly(true);
    // An ignored width keeps a long text from widening the panel around it.
    readout->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    QPalette palette = readout->palette();
    palette.setBrush(QPalette::Base, palette.window());
    readout->setPalette(palette);
    return readout;
}

QGridLayout* NewFieldGrid()
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins({});
    grid->setSpacing(4);
    // Columns 1 and 3 hold the controls and share the spare width, while the captions keep theirs.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return grid;
}

QLabel* AddField(QGridLayout& grid, int row, int half, const QString& caption, QWidget* control)
{
    auto* label = new QLabel(caption);
    label->setBuddy(control);
    // Half 1 puts the caption in column 2 and the control in column 3.
    grid.addWidget(label, row, 2 * half);
    grid.addWidget(control, row, 2 * half + 1);
    return label;
}

QToolButton* NewToolButton(const QString& name, const QString& icon, const QString& hint)
{
    auto* button = Named<QToolButton>(name);
    button->setIcon(ModuleIcon(icon));
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    return button;
}

QComboBox* NewComboBox(const QString& name, TValueNames items)
{
    auto* box = Named<TWheelSafeComboBox>(name);
    box->addItems({items.begin(), items.end()});
    return box;
}

TSliderColumn::TSliderColumn(const QString& stem, const QString& caption, TRange range)
    : Slider(Named<TGQSlider>("sld" + stem, Qt::Vertical)), Edit(Named<TGQEdit>("ed" + stem)), Column(new QWidget)
{
    Slider->SetCaption(caption);
    SetRange(range);

    auto* layout = new QVBoxLayout(Column);
    layout->setContentsMargins({});
    layout->setSpacing(2);
    layout->addWidget(Edit->WithSpinButton("btn" + stem));
    layout->addWidget(Slider, 1, Qt::AlignHCenter);
}

void TSliderColumn::SetRange(TRange range) const
{
    // Negated so that a span that is not a number is refused as well as an empty or reversed one;
    // the earlier range then stays.
    if (!(range.Span() > 0))
        return;
    Slider->SetRange(std::trunc(range.Min), std::trunc(range.Max));
    Slider->SetTickFrequency(std::trunc(range.Span() / 10));
    Edit->SetLimits(range.Min, range.Max);
    // The width follows the longer of the two limits written as whole numbers, held between 3 and
    // 7: -100 to 100 has 4 and 3 characters and gives 4, while 0 to 63 has 1 and 2 and is raised
    // to 3.
    const auto digits = [](double value) { return static_cast<int>(QString::number(value, 'f', 0).size()); };
    Edit->SetWidthInDigits(std::clamp(std::max(digits(range.Min), digits(range.Max)), 3, 7));
}

void ShowRunState(QAbstractButton& button, bool running, const QString& idleCaption)
{
    button.setText(running ? "STOP" : idleCaption);
    button.setIcon(ModuleIcon(running ? "RC_STOPBTN" : "RC_STARTBTN"));
}

} // namespace zr::afmclient
