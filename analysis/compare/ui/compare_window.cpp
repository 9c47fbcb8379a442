/*
 * Shows the scatter diagram of the image it was opened on against one chosen in a dialog. The
 * constructor builds the diagram, asks for the second image and then pairs the samples, so a
 * finished window has its data. Drawing works from the copies kept in the pairs, while titles and
 * report lines take their names from the fields themselves.
 */
#include "analysis/compare/ui/compare_window.h"

#include "analysis/compare/ui/source_dialog.h"
#include "framework/form_wrapper.h"
#include "framework/module.h"
#include "framework/selection.h"
#include "platform/system/ansi_text.h"
#include "platform/widgets/axis_image.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/named.h"

#include <QContextMenuEvent>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

namespace zr::compare {

namespace {

void ShowImageOn(TGQAxis& axis, const TPZRMatrixData& image, TRange range)
{
    axis.SetRange(range.Min, range.Max);
    axis.SetTitle(QString("%1 (%2)").arg(image->GetField()->GetName(), FixedText(image->GetZAxis().Unit)));
}

QString UniqueName(const IZRDataField* field)
{
    return field ? field->GetDisplayName(TNameScope::Program) : QString();
}

} // namespace

TFCoan::TFCoan(IZRClass* owner)
    : TViewForm(owner), FFirst(owner->GetDataField()), IM(Named<TGQAxisImage>("IM", this)),
      PopupMenu(Named<QMenu>("PopupMenu", this))
{
    setObjectName("TFCoan");
    setWindowTitle(UniqueName(FFirst) + " - " + ModuleText(2, "Compare images"));
    setWindowIcon(ModuleIcon("RC_MODULEICON"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(IM);

    // These ranges stay in place when either image has no finite value to pair.
    IM->BottomAxis().SetRange(-100, 100);
    IM->LeftAxis().SetRange(0, 100);
    IM->BottomAxis().SetGridVisible(true);
    IM->LeftAxis().SetGridVisible(true);
    IM->OnDrawGraph = std::bind_front(&TFCoan::IMDrawBuffer, this);
    // This has to follow the setup of the diagram, whose axes it fills. If the user declines, the
    // exception leaves the constructor and no window comes into being.
    BindSourceView();
    SetClientSize({480, 420});
}

void TFCoan::BindSourceView()
{
    TFSrcData dialog(FFirst, ModuleHost->MainWindow());
    if (!ShowModal(dialog))
        throw TCancelled();
    FSecond = dialog.SecondField();
    BuildPointPairs(dialog.IsAbsolute(), dialog.IsDirectionX());
}

void TFCoan::BuildPointPairs(bool absolute, bool directionX)
{
    const TWaitCursor wait;
    const TPZRMatrixData first(FFirst);
    const TPZRMatrixData second(FSecond);
    // The selection in the image's 2D view decides the area, and without one the whole image is
    // taken. A rectangle may be drawn from any corner, so it is put in order: (10, 8) to (2, 3)
    // becomes (2, 3) to (10, 8).
    const TRect area =
        TSelection::Of(FindView2D(FFirst)).Rect().value_or(TRect::OfSize(first->GetNx(), first->GetNy()));
    FComparison = {area.Ordered(), absolute, directionX};
    FPairs = {first, second, FComparison};
    if (FPairs.XRange() && FPairs.YRange()) {
        ShowImageOn(IM->BottomAxis(), first, *FPairs.XRange());
        ShowImageOn(IM->LeftAxis(), second, *FPairs.YRange());
    }
}

void TFCoan::IMDrawBuffer(QPainter& painter) const
{
    const QRect plot = IM->GraphRect();
    // The dots are computed anew for the current plot size and not stretched, so they stay one
    // pixel wide at any window size.
    painter.drawImage(plot, DrawScatter(FPairs, plot.size()));
    // Zero is marked only when it lies strictly inside the range; on the border the line would
    // coincide with the frame.
    if (const std::optional<TRange> range = FPairs.XRange(); range && range->Min < 0 && range->Max > 0)
        IM->BottomAxis().DrawLineAt(painter, plot, 0, clGray.ToQColor());
}

QImage TFCoan::DrawPictureAt(double ratio)
{
    return IM->SaveToBitmap(ratio);
}

QStringList TFCoan::ReportLines()
{
    // The area is kept in sample indices and converted here to the row numbering that the axis
    // shows.
    const TRect area = RowAxisOf(FFirst).Shown(FComparison.Area);
    return {QString("Compare %1 of %2 and absolute values of %3")
                .arg(FComparison.Absolute ? "absolute values" : "1st order derivative", UniqueName(FFirst),
                     UniqueName(FSecond)),
            QString("Fast scan direction: ") + (FComparison.DirectionX ? 'X' : 'Y'),
            QString::asprintf("Area: [%d;%d]-[%d;%d]", area.Left, area.Top, area.Right, area.Bottom)};
}

void TFCoan::FormDestroy()
{
    // Gives up the image copies and the handles on both fields when the form is destroyed.
    FPairs = {};
    FFirst = nullptr;
    FSecond = nullptr;
}

void TFCoan::contextMenuEvent(QContextMenuEvent* event)
{
    ExtendPopup(*PopupMenu, 0);
    if (!PopupMenu->isEmpty())
        PopupMenu->popup(event->globalPos());
}

} // namespace zr::compare
