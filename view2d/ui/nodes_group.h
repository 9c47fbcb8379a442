#pragma once

#include "api/types.h"

#include <QGroupBox>

class QLabel;

namespace zr {
class TGQLinkLabel;
class TNodesGrid;
} // namespace zr

namespace zr::view2d {

class TViewHub;

/// The part of the settings page that lists, edits, copies and pastes the current view's nodes. It is enabled only
/// while there is a view.
class TNodesGroup : public QGroupBox {
public:
    explicit TNodesGroup(TViewHub& hub);

    void Localize();

private:
    void UpdateNodes();
    void NodesEdited();
    void LBNodesClearClick();
    void LBCopyTableClick();
    void LBPasteTableClick();

    TViewHub& FHub;
    QLabel* const LBSelection;
    TNodesGrid* const SGNodes;
    TGQLinkLabel* const LBNodesClear;
    TGQLinkLabel* const LBCopyTable;
    TGQLinkLabel* const LBPasteTable;
};

} // namespace zr::view2d
