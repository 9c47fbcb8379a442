#pragma once

#include "platform/widgets/form.h"
#include "platform/widgets/group_box.h"
#include "platform/widgets/polar_coordinates.h"

#include <vector>

class QCheckBox;
class QPushButton;

namespace zr {
class TGQColorButton;
class TGQEdit;
} // namespace zr

namespace zr::view2d {

class TCmdSL;
class TLayersGroup;
class TNodesGroup;
class TViewHub;

/// The light's direction, without its distance, which is only carried.
class TFPolarCoordinatesFor2D : public TFPolarCoordinates {
public:
    TFPolarCoordinatesFor2D();
};

/// The "2D" page of the view properties. It shows the current view, and is disabled without one.
class TF2DSettings : public TForm {
public:
    TF2DSettings(TViewHub& hub, TCmdSL& layers);

    void Localize();
    void SetLightAvailable(bool available);

private:
    void ArrangeControls();
    void ArrangeIsolineLevel();
    void ShowView();
    void ApplyToView();
    void ApplyIsolineLevel();
    void InvertIslands();
    void SetAsDefault();

    TViewHub& FHub;
    TGQGroupBox* const GBLight;
    QCheckBox* const CBLightEnabled;
    TFPolarCoordinatesFor2D* const FPolarCoordinates;
    /// One for each of the view's flags.
    std::vector<QCheckBox*> FFlagBoxes;
    TGQColorButton* const btnBkColor;
    QLabel* const lblBkColor;
    TNodesGroup* const GBNodes;
    TLayersGroup* const gbLayers;
    TGQGroupBox* const GBIsolineLevel;
    TGQEdit* const EDIsolineLevel;
    QLabel* const LBIsolineLevelUnit;
    QPushButton* const SBInvertSelection;
    QPushButton* const btnSetAsDefault;
};

} // namespace zr::view2d
