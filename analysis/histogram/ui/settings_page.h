#pragma once

#include "analysis/histogram/core/histogram_settings.h"
#include "platform/widgets/form.h"

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;

namespace zr {
class TGQColorButton;
class TGQEdit;
} // namespace zr

namespace zr::histogram {

class TFHistogram;

/// The page of the view properties that edits the histogram window activated last.
class TFPHistogram final : public TForm {
public:
    static constexpr char Path[] = "Histogram";

    explicit TFPHistogram(THistogramSettings& defaults);

    void AttachToForm(TFHistogram* window);
    /// Detaches, if that is the attached window.
    void Release(const TFHistogram* window);
    void Localize();

private:
    QWidget* MakeHeightBox();
    QWidget* MakeAngleBox();
    QWidget* MakeColorBox();
    /// Has `Localize` call `show` with the module's text at `index`, or else `builtIn`.
    void AddCaption(int index, const QString& builtIn, std::function<void(const QString&)> show);
    QGridLayout* MakeBox(const QString& name, int textIndex, const QString& title);
    QLabel* AddRow(QGridLayout& grid, const QString& labelName, QWidget* edit);
    void AddCountRow(QGridLayout& grid, int setting, const QString& name, int textIndex, const QString& caption);

    void ShowSettings();
    void ShowStep();
    void ShowMarkerValues();
    void EDHDNumberOfBarsEnterValue();
    void EDHDStepEnterValue();
    void SetColor(int index, TColor color);
    void BBSetAsDefaultClick();

    THistogramSettings& FDefaults;
    TFHistogram* FWindow = nullptr;
    std::vector<std::function<void()>> FCaptions;

    /// In the order of `CountSettings`.
    std::array<TGQEdit*, std::size(CountSettings)> FCountEdits{};
    std::array<TGQEdit*, 2> FMarkerEdits{};
    std::array<TGQColorButton*, 2> FMarkerColors{};
    TGQEdit* EDHDStep = nullptr;
    TGQEdit* EDHDdZ = nullptr;
    QCheckBox* chkAAFullRange = nullptr;
    QComboBox* CBSelectColorName = nullptr;
    TGQColorButton* CBColor = nullptr;
};

} // namespace zr::histogram
