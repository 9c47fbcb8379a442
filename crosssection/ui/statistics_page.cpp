/*
 * Shows lines of text in a read-only memo and remembers which window they came from, so that only
 * that window can clear them.
 */
#include "crosssection/ui/statistics_page.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace zr::crosssection {

TFADCrossSection::TFADCrossSection() : Memo(new QPlainTextEdit)
{
    setObjectName("FADCrossSection");
    Memo->setObjectName("Memo");
    Memo->setReadOnly(true);
    Memo->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(Memo);
}

void TFADCrossSection::ShowStatistics(const TForm* window, const QStringList& lines)
{
    FWindow = window;
    // The user may be watching a figure far down while moving a marker.
    const int scrolled = Memo->verticalScrollBar()->value();
    Memo->setPlainText(lines.join('\n'));
    // `setPlainText` puts the view back at the top. The scroll bar clamps the old position if the
    // new text is shorter.
    Memo->verticalScrollBar()->setValue(scrolled);
}

void TFADCrossSection::Forget(const TForm* window)
{
    // Another window may have taken over the page since, and its figures must stay.
    if (window == FWindow)
        ShowStatistics(nullptr, {});
}

} // namespace zr::crosssection
