#pragma once

#include "platform/widgets/form.h"

class QPlainTextEdit;

namespace zr::crosssection {

/// The additional-data page "Profile": the statistics of the window that changed or was activated last.
class TFADCrossSection : public TForm {
public:
    TFADCrossSection();

    void ShowStatistics(const TForm* window, const QStringList& lines);
    /// Empties the page if it shows the figures of `window`.
    void Forget(const TForm* window);

private:
    QPlainTextEdit* Memo;
    const TForm* FWindow = nullptr;
};

} // namespace zr::crosssection
