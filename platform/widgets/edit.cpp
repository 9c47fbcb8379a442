/*
 * Keeps a number in FValue and treats the text of the line edit as a view of it. Typed text, arrow
 * keys and spin buttons end in SetValue, which constrains the number, rewrites the text and then
 * emits EnterValue; Init does the same without the signal. The line edit's modified flag tells
 * typed text from shown text: setText clears it and typing sets it.
 */
#include "platform/widgets/edit.h"

#include "platform/system/numbers.h"
#include "platform/widgets/spin_button.h"

#include <QBoxLayout>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>

namespace zr {

namespace {

constexpr int SignificantDigits = 7;
constexpr int LowestInt = std::numeric_limits<int>::min();
constexpr int HighestInt = std::numeric_limits<int>::max();

} // namespace

TGQEdit::TGQEdit(TKind kind, QWidget* parent)
    : QLineEdit(parent), FKind(kind), FWidthInDigits(kind == TKind::Exponent ? 11 : 6)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(this, &QLineEdit::editingFinished, this, &TGQEdit::TakeTypedText);
    ShowValue();
}

double TGQEdit::GetValue() const
{
    // Text that does not parse counts as the stored value, which is also what leaving the edit
    // would restore.
    const auto typed = isModified() ? ParseReal(text()) : std::nullopt;
    return typed ? Constrained(*typed) : FValue;
}

int TGQEdit::GetValueInt() const
{
    return TruncToIndex(GetValue(), LowestInt, HighestInt);
}

void TGQEdit::SetValue(double value)
{
    Init(value);
    emit EnterValue();
}

void TGQEdit::Init(double value)
{
    // NaN or an infinity leaves the value alone, but the text is still rewritten and anything half
    // typed is lost.
    if (std::isfinite(value))
        FValue = Constrained(value);
    ShowValue();
}

void TGQEdit::SetLimits(double minimum, double maximum)
{
    FMinimum = minimum;
    FMaximum = maximum;
}

void TGQEdit::SetDecimals(int decimals)
{
    FDecimals = decimals;
    ShowValue();
}

void TGQEdit::SetWidthInDigits(int digits)
{
    FWidthInDigits = digits;
    updateGeometry();
}

void TGQEdit::TieSpinButton(TGQSpinButton* button)
{
    connect(button, &TGQSpinButton::UpClick, this, [this] { Step(+1); });
    connect(button, &TGQSpinButton::DownClick, this, [this] { Step(-1); });
}

QWidget* TGQEdit::WithSpinButton(const QString& buttonName)
{
    // The pair takes the edit's place under its parent, and the layout then makes the edit and the
    // button children of the pair.
    auto* pair = new QWidget(parentWidget());
    auto* button = new TGQSpinButton;
    button->setObjectName(buttonName);
    TieSpinButton(button);

    auto* layout = new QHBoxLayout(pair);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(this);
    layout->addWidget(button);
    pair->setFocusProxy(this);
    return pair;
}

QSize TGQEdit::sizeHint() const
{
    constexpr int Padding = 12;
    return {fontMetrics().horizontalAdvance(u'0') * FWidthInDigits + Padding, QLineEdit::sizeHint().height()};
}

void TGQEdit::keyPressEvent(QKeyEvent* event)
{
    // Escape is taken here just while there is typed text to discard; otherwise it goes the usual
    // way, so that it can still close a dialog.
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
        Step(event->key() == Qt::Key_Up ? +1 : -1);
    else if (event->key() == Qt::Key_Escape && isModified())
        ShowValue();
    else
        QLineEdit::keyPressEvent(event);
}

double TGQEdit::Constrained(double value) const
{
    // Equal or crossed limits switch the clamp off, and std::clamp must not be given crossed ones.
    // It comes before the cut to an integer: with the limits 0 and 2.5, 3.7 becomes 2.5 and then
    // 2.
    if (FMinimum < FMaximum)
        value = std::clamp(value, FMinimum, FMaximum);
    return FKind == TKind::Integer ? TruncToIndex(value, LowestInt, HighestInt) : value;
}

void TGQEdit::Step(int direction)
{
    if (!isEnabled() || isReadOnly())
        return;
    // Steps of 0.1 down from 0.3 must end at 0, not at the sum of their rounding errors.
    const double value = GetValue() + direction * FIncrement;
    // GetValue includes text not yet taken: typing 5 and pressing Up gives 6 with an increment of
    // 1. With an increment of 0.1, a result closer to 0 than 1e-10 becomes 0.
    SetValue(std::abs(value) < std::abs(FIncrement) * 1e-9 ? 0 : value);
}

void TGQEdit::TakeTypedText()
{
    // An untouched 1.23456789 shows as 1.234568, and reading that back would lose digits. This
    // also keeps the loss of focus after Return from raising EnterValue twice.
    if (!isModified())
        return;
    if (const auto typed = ParseReal(text()))
        SetValue(*typed);
    else
        ShowValue();
}

void TGQEdit::ShowValue()
{
    // Whichever branch runs, setText clears the modified flag, so the text no longer counts as
    // typed.
    if (FKind == TKind::Integer)
        setText(QString::number(FValue, 'f', 0));
    else if (FKind == TKind::Exponent)
        setText(QString::number(FValue, 'e', FDecimals < 0 ? 4 : FDecimals));
    else if (FDecimals < 0)
        setText(QString::number(FValue, 'g', SignificantDigits));
    else
        setText(QString::number(FValue, 'f', FDecimals));
    // A number too long for the edit shows its leading digits.
    if (!hasFocus())
        setCursorPosition(0);
}

} // namespace zr
