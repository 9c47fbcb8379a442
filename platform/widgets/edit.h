#pragma once

#include <QLineEdit>

#include <limits>

namespace zr {

class TGQSpinButton;

/// An edit for one number.
///
/// The edit keeps the value apart from its text, so a real that the user did not touch stays exact however
/// it is shown. Typed text is taken on Return or when the focus leaves: "." and "," are both decimal marks, a
/// number beyond the limits becomes the limit, and bad text or Escape restores the last value. The arrow
/// keys step by the increment.
class TGQEdit : public QLineEdit {
    Q_OBJECT

public:
    enum class TKind {
        Integer,  ///< fractions are cut off
        Float,    ///< shown as `SetDecimals` says
        Exponent, ///< a real shown as 1.2345e-06
    };

    /// Holds 0, has no limits and steps by 1.
    explicit TGQEdit(TKind kind = TKind::Integer, QWidget* parent = nullptr);

    /// The value; while the user is typing, the one that leaving the edit would give.
    double GetValue() const;
    int GetValueInt() const;

    /// The notifying setters: they raise `EnterValue` as a user's entry does, even for an unchanged value.
    void SetValue(double value);
    void SetValueInt(int value) { SetValue(value); }
    /// The silent setter. Like the others it keeps to the limits, and ignores NaN and infinities.
    void Init(double value);

    /// The limits hold for values set or typed from now on; the present value stays. They are infinite at
    /// first (an edit without a sign has the minimum 0), and limit nothing unless minimum < maximum.
    void SetLimits(double minimum, double maximum);
    void SetMinimum(double minimum) { FMinimum = minimum; }
    void SetMaximum(double maximum) { FMaximum = maximum; }
    double Minimum() const { return FMinimum; }
    double Maximum() const { return FMaximum; }

    void SetIncrement(double increment) { FIncrement = increment; }
    double Increment() const { return FIncrement; }

    /// Digits after the point of a real. By default (-1) it shows up to 7 significant digits, without trailing zeros.
    void SetDecimals(int decimals);
    /// How many digits wide the edit asks to be; by default 6, and 11 for `TKind::Exponent`.
    void SetWidthInDigits(int digits);

    /// Makes the halves of `button` add and subtract the increment, through the notifying setter.
    void TieSpinButton(TGQSpinButton* button);
    /// A new widget for a layout that holds this edit and, beside it, a tied spin button with that object name.
    QWidget* WithSpinButton(const QString& buttonName = {});

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    /// The user entered or stepped a value, or a notifying setter ran.
    void EnterValue();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    double Constrained(double value) const;
    void Step(int direction);
    void TakeTypedText();
    void ShowValue();

    TKind FKind;
    double FValue = 0;
    double FMinimum = -std::numeric_limits<double>::infinity();
    double FMaximum = std::numeric_limits<double>::infinity();
    double FIncrement = 1;
    int FDecimals = -1;
    int FWidthInDigits;
};

} // namespace zr
