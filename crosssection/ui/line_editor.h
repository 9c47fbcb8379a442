#pragma once

#include "crosssection/core/line_data.h"
#include "crosssection/ui/page_controls.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLayout;

namespace zr {
class TGQColorButton;
class TGQEdit;
} // namespace zr

namespace zr::crosssection {

class TFCrossSection;

/// The group "LINE" of the properties page: the list of a window's lines, and the options of the current one.
class TLineEditor : public QObject {
public:
    explicit TLineEditor(TCaptions& captions);

    QGroupBox* Group() const { return GBLineProp; }
    /// Works on `window` from now on; null empties and disables the group.
    void ShowWindow(TFCrossSection* window);

private:
    QLayout* CreateLineList();
    QLayout* CreateSwitches(TCaptions& captions);
    QLayout* CreateLook(TCaptions& captions);

    void FillDataFields(const TCSLineData& line);
    void ShowLineSettings(const TCSLineData& line);
    /// The controls are enabled only while there is a window, and a window always has a line.
    TCSLineData& Line() const;
    int LineIndex() const;

    void CBDataFieldChange();
    void CBShowMiddleLineClick();
    void CBDerivativeClick();
    void CBColorChange();
    void RBLClick();
    void chkFitMarkersLineClick();

    TFCrossSection* FWindow = nullptr;

    QGroupBox* GBLineProp;
    QAbstractButton* SBLineDel = nullptr;
    QComboBox* CBLines = nullptr;
    QComboBox* CBDataField = nullptr;
    QCheckBox* CBShowMiddleLine = nullptr;
    QCheckBox* CBNormalize = nullptr;
    QCheckBox* CBEliminateTilt = nullptr;
    QCheckBox* CBEliminateParabolic = nullptr;
    QCheckBox* CBDerivative = nullptr;
    QCheckBox* chkFitMarkersLine = nullptr;
    QAbstractButton* RBL = nullptr;
    QAbstractButton* RBR = nullptr;
    TGQColorButton* CBColor = nullptr;
    QComboBox* CBLinePoints = nullptr;
    TGQEdit* EDThickness = nullptr;
    QComboBox* CBSpline = nullptr;
    TGQEdit* EDFilter = nullptr;
};

} // namespace zr::crosssection
