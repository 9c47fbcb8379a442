/*
 * Turns the labels set on a line into correction coefficients, then passes those through a modal
 * dialog that can change them, and writes the accepted ones to a chosen INI file.
 */
#include "crosssection/ui/calibration_dialogs.h"

#include "platform/widgets/dialogs.h"
#include "platform/widgets/nc_check_graph.h"

namespace zr::crosssection {

std::optional<TCalibration> CalibrateFromLabels(const TCSLineData& line)
{
    std::vector<double> features;
    for (const TCSLabel& label : line.Labels)
        features.push_back(label.X);
    // The last X of the curve goes to the fit as well, and back() on an empty vector is undefined,
    // so an empty curve is answered first.
    return line.Curve.X.empty() ? std::nullopt : Calibrate(std::move(features), line.Curve.X.back());
}

std::optional<TCalibration> ReviewCalibration(TCalibration calibration)
{
    // Bound by reference, so the edited values land in `calibration`, which is both written and
    // returned.
    auto& [forward, backward] = calibration;
    TfrmNcCheckGraph dialog;
    dialog.SetMode(TfrmNcCheckGraph::TMode::Cubic);
    dialog.SetA01(forward.A);
    dialog.SetB01(forward.B);
    dialog.SetC01(forward.C);
    dialog.SetA10(backward.A);
    dialog.SetB10(backward.B);
    dialog.SetC10(backward.C);
    if (!ShowModal(dialog))
        return std::nullopt;
    forward = {dialog.GetA01(), dialog.GetB01(), dialog.GetC01()};
    backward = {dialog.GetA10(), dialog.GetB10(), dialog.GetC10()};

    // The coefficients go into a file that exists, and replace nothing else in it.
    if (const auto path =
            AskOpenFile({"Write the correction into", "Vantorquill.ini|*.ini", "Vantorquill.ini", "Write"}))
        ReportFailure(WriteCalibration(*path, calibration));
    return calibration;
}

} // namespace zr::crosssection
