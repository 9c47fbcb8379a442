#pragma once

#include "crosssection/ui/axes_editor.h"
#include "crosssection/ui/line_editor.h"
#include "platform/widgets/form.h"

namespace zr {
class TNodesGrid;
}

namespace zr::crosssection {

/// The view-properties page. It edits the profile window that was activated last, or whose path changed last.
class TFCSProperties : public TForm {
public:
    explicit TFCSProperties(TCSDefaults& defaults);

    TFCrossSection* Window() const { return FWindow; }
    /// Null leaves the page disabled.
    void AttachToForm(TFCrossSection* window);
    void Localize();

private:
    void CreateNodesGroup();
    void CreateColumnsGroup();

    void ShowLines();
    void ShowCurves();
    void ShowSelectionNodes();
    void ShowColumns();

    void ChooseColumn(TLineColumn column, int sourceColumn);
    void LBSetAsDefaultClick();

    TCSDefaults& FDefaults;
    TFCrossSection* FWindow = nullptr;
    TCaptions FCaptions;
    TLineEditor FLineEditor{FCaptions};
    TAxesEditor FAxesEditor{FCaptions};

    QGroupBox* GBNodes = nullptr;
    TNodesGrid* SGNodes = nullptr;
    QGroupBox* GBSelColumns = nullptr;
    QComboBox* CBHorizAxis = nullptr;
    QComboBox* CBVertAxis = nullptr;
    QAbstractButton* LBSetAsDefault = nullptr;
};

} // namespace zr::crosssection
