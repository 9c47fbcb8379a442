#pragma once

#include "api/view2d.h"

#include <QPointer>
#include <QToolButton>

#include <vector>

namespace zr::view2d {

class TViewHub;

/// The tool buttons that choose the current view's selection kind. Three of them stand for two kinds each, and
/// switch to the other when pressed again.
class TCmdSelect : public QObject {
public:
    explicit TCmdSelect(TViewHub& hub);

    void Localize();

private:
    struct TButton {
        QPointer<QToolButton> Control;
        /// The one of its kinds that it stands for now.
        TSelectionType Kind;
    };

    void CreateButtons();
    void ShowView();
    void ButtonClick(int button);

    TViewHub& FHub;
    std::vector<TButton> FButtons;
};

} // namespace zr::view2d
