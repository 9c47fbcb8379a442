/*
 * Shows one series with two markers on the Z axis and shades what lies between them. A mirror
 * button changes the series' table at once and redraws the curve, while the cut is made in accept,
 * from the markers' positions at that moment. The caller's series is held by reference and has to
 * outlive the dialog.
 */
#include "analysis/indentation/ui/series_range_dialog.h"

#include "analysis/indentation/ui/curve_chart.h"
#include "framework/module.h"
#include "platform/widgets/dialog_buttons.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPainter>

namespace zr::indentation {

TFSelSeriesRange::TFSelSeriesRange(TSeriesEntry& series, QWidget* parent)
    : QDialog(parent), FSeries(series),
      FRange(TPTableData(series.Field).GetColumnRange(series.XColumn).value_or(TRange())), chrt(MakeChart("chrt"))
{
    setWindowTitle(ModuleText(15, "Select series range"));
    chrt->AddSeries();
    // The markers start at both ends, so OK without a move keeps the whole range.
    chrt->Selectors().Add(chrt->BottomAxis(), clNavy).SetPos(FRange.Min);
    chrt->Selectors().Add(chrt->BottomAxis(), clNavy).SetPos(FRange.Max);
    chrt->OnBeforeDrawGraphic = std::bind_front(&TFSelSeriesRange::chrtBeforeDrawGraphic, this);
    DrawCurve();

    auto* controls = new QHBoxLayout;
    const auto addMirror = [&](const QString& name, const QString& caption, auto click) {
        auto* button = Named<QPushButton>(name, caption);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, click);
        controls->addWidget(button);
    };
    addMirror("btnMirrorX", ModuleText(16, "X-mirror"), &TFSelSeriesRange::btnMirrorXClick);
    addMirror("btnMirrorY", ModuleText(17, "Y-mirror"), &TFSelSeriesRange::btnMirrorYClick);

    auto* material = Named<QLineEdit>("edtMaterial", series.Name);
    // The name reaches the series with each change, also when the dialog is not accepted
    // afterwards.
    connect(material, &QLineEdit::textChanged, this, [this](const QString& name) { FSeries.Name = name; });
    QDialogButtonBox* buttons = MakeDialogButtons(*this, "btnOK");
    buttons->button(QDialogButtonBox::Ok)->setText(ModuleText(19, "OK"));
    controls->addSpacing(12);
    controls->addWidget(PlainLabel(ModuleText(18, "Material name"), "lblMatName"));
    controls->addWidget(material, 1);
    controls->addWidget(buttons);

    auto* column = new QVBoxLayout(this);
    column->addWidget(chrt, 1);
    column->addLayout(controls);
    resize(620, 420);
}

void TFSelSeriesRange::accept()
{
    FSeries.Cut(chrt->Selectors()[0].Pos(), chrt->Selectors()[1].Pos());
    QDialog::accept();
}

void TFSelSeriesRange::DrawCurve()
{
    chrt->Series(0).SetPoints(FSeries.Points());
}

void TFSelSeriesRange::chrtBeforeDrawGraphic(QPainter& painter) const
{
    const QRect plot = chrt->GraphRect();
    const auto columnOf = [&](int selector) {
        return chrt->BottomAxis().ValueToPixel(chrt->Selectors()[selector].Pos(), plot);
    };
    // QRect::bottom() is the last pixel row inside, hence the + 1. Crossed markers give a negative
    // width, which normalized() turns round, and intersected() keeps the band within the plot.
    const QRectF kept(QPointF(columnOf(0), plot.top()), QPointF(columnOf(1), plot.bottom() + 1));
    painter.fillRect(kept.normalized().intersected(plot), clSilver.ToQColor());
}

void TFSelSeriesRange::btnMirrorXClick()
{
    FSeries.MirrorX();
    // The markers are reflected as well, to follow the part of the curve they enclosed: in a range
    // of 0 to 100, 10 and 30 become 90 and 70. FRange still fits, since mirroring leaves the
    // displacements alone.
    for (const int selector : {0, 1})
        chrt->Selectors()[selector].SetPos(FRange.Max - (chrt->Selectors()[selector].Pos() - FRange.Min));
    DrawCurve();
}

void TFSelSeriesRange::btnMirrorYClick()
{
    FSeries.MirrorY();
    DrawCurve();
}

} // namespace zr::indentation
