#pragma once

#include <QDialog>

#include <array>

class QLabel;

namespace zr {

class TGQChart;
class TGQEdit;

/// The dialog "Curve": the forward (01) and backward (10) nonlinearity correction of a scanner axis,
/// drawn beside the identity over the scanner's range, with edits for their coefficients.
///
/// Set the mode and the coefficients, run it with `ShowModal`, and read the coefficients back when it was
/// accepted. They start as 0; those that the user did not edit come back exactly as they were set.
class TfrmNcCheckGraph : public QDialog {
    Q_OBJECT

public:
    enum class TMode {
        Quadratic, ///< a x^2 + b x, the mode at first; the edits of c are hidden
        Cubic,     ///< a x^3 + b x^2 + c x
    };

    explicit TfrmNcCheckGraph(QWidget* parent = nullptr);

    void SetMode(TMode mode);

    void SetA01(double value) { SetCoefficient(A01, value); }
    void SetB01(double value) { SetCoefficient(B01, value); }
    void SetC01(double value) { SetCoefficient(C01, value); }
    void SetA10(double value) { SetCoefficient(A10, value); }
    void SetB10(double value) { SetCoefficient(B10, value); }
    void SetC10(double value) { SetCoefficient(C10, value); }

    double GetA01() const { return Coefficient(A01); }
    double GetB01() const { return Coefficient(B01); }
    double GetC01() const { return Coefficient(C01); }
    double GetA10() const { return Coefficient(A10); }
    double GetB10() const { return Coefficient(B10); }
    double GetC10() const { return Coefficient(C10); }

private:
    enum TCoefficient { A01, B01, C01, A10, B10, C10, CoefficientCount };

    void SetUpChart();
    QLayout* MakeEdits();
    QLayout* MakeButtons();
    double Coefficient(TCoefficient which) const;
    void SetCoefficient(TCoefficient which, double value);
    void Redraw();

    TMode FMode = TMode::Quadratic;
    TGQChart* GQChart;
    std::array<TGQEdit*, CoefficientCount> FEdits{};
    std::array<QLabel*, CoefficientCount> FLabels{};
};

} // namespace zr
