#include "view2d/ui/additional_data_page.h"

#include "framework/module.h"
#include "platform/widgets/named.h"
#include "view2d/ui/view_window.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace zr::view2d {

namespace {

const TCursorInfo NoCursorInfo{"No", "No", "No", {}};

QLabel* ValueLabel(const char* name)
{
    auto* label = Named<QLabel>(name, "No");
    label->setTextFormat(Qt::PlainText);
    // The page must not change its width with every move of the mouse: the width comes from `Reserve`.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

/// Widens `label` so that it shows `text` whole; it never narrows, so the page keeps still.
void Reserve(QLabel* label, const QString& text)
{
    const QMargins margins = label->contentsMargins();
    const int width =
        label->fontMetrics().horizontalAdvance(text) + margins.left() + margins.right() + 2 * label->margin();
    if (width > label->minimumWidth())
        label->setMinimumWidth(width);
}

/// A bold title with its values to the right of it, one under the other.
QLayout* TitledRows(QLabel* title, std::initializer_list<QLabel*> values)
{
    QFont bold;
    bold.setBold(true);
    title->setFont(bold);
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(5);
    rows->setVerticalSpacing(2);
    rows->addWidget(title, 0, 0);
    int row = 0;
    for (QLabel* value : values)
        rows->addWidget(value, row++, 1);
    rows->setColumnStretch(1, 1);
    return rows;
}

} // namespace

TFAdditionalData::TFAdditionalData(TViewHub& hub)
    : FHub(hub), Label1(Named<QLabel>("Label1")), LBMatrixCurPos(ValueLabel("LBMatrixCurPos")),
      LBFieldCurPos(ValueLabel("LBFieldCurPos")), Label2(Named<QLabel>("Label2")),
      LBDataValue(ValueLabel("LBDataValue")), Memo(Named<QPlainTextEdit>("Memo"))
{
    setObjectName("FAdditionalData");
    QFont fixed("Courier New", 8);
    fixed.setStyleHint(QFont::Monospace);
    Memo->setFont(fixed);
    Memo->setReadOnly(true);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(2);
    layout->addLayout(TitledRows(Label1, {LBMatrixCurPos, LBFieldCurPos}));
    layout->addLayout(TitledRows(Label2, {LBDataValue}));
    layout->addWidget(Memo, 1);

    connect(&hub, &TViewHub::CursorMoved, this, &TFAdditionalData::ShowCursorInfo);
    connect(&hub, &TViewHub::ViewChanged, this, &TFAdditionalData::UpdateReport);
    connect(&hub, &TViewHub::FiguresReady, this, &TFAdditionalData::UpdateReport);
    Localize();
}

void TFAdditionalData::Localize()
{
    Label1->setText(ModuleText(3, "Cursor position at:"));
    Label2->setText(ModuleText(4, "Data value:"));
}

void TFAdditionalData::ShowCursorInfo(const TCursorInfo& info)
{
    // Already wide enough for every readout of the view; this only keeps a figure from ever being cut.
    ReserveFor(info);
    LBMatrixCurPos->setText(info.MatrixPosition);
    LBFieldCurPos->setText(info.FieldPosition);
    LBDataValue->setText(info.Value);
}

void TFAdditionalData::UpdateReport()
{
    // Without a view the figures would speak of a field that may be gone.
    if (!FHub.View()) {
        Memo->clear();
        ShowCursorInfo(NoCursorInfo);
        FReadoutOf = nullptr;
        return;
    }
    // Another view's sample would read as one of this view's: say what this one has under the mouse, if any.
    if (FHub.View() != FReadoutOf) {
        FReadoutOf = FHub.View();
        ShowCursorInfo(FHub.View()->CursorInfoUnderMouse().value_or(NoCursorInfo));
    }
    // The page takes the width of the widest readouts that the view can give before the mouse reaches it,
    // and never narrows: a dock that changed its width would shift the views beside it under the mouse.
    if (TReadoutRanges ranges = ReadoutRanges(FHub.View()->Matrix()); ranges != FReservedFor) {
        const QFontMetrics metrics = LBFieldCurPos->fontMetrics();
        ReserveFor(WidestReadouts(ranges, [&metrics](const QString& text) { return metrics.horizontalAdvance(text); }));
        FReservedFor = std::move(ranges);
    }
    // Whoever watches a figure while moving the selection keeps it in sight.
    const int scrolled = Memo->verticalScrollBar()->value();
    // The figures of a large image follow when they are ready.
    Memo->setPlainText(FHub.View()->MeasurementReport(false).join('\n'));
    Memo->verticalScrollBar()->setValue(scrolled);
}

void TFAdditionalData::ReserveFor(const TCursorInfo& info)
{
    Reserve(LBMatrixCurPos, info.MatrixPosition);
    Reserve(LBFieldCurPos, info.FieldPosition);
    Reserve(LBDataValue, info.Value);
}

} // namespace zr::view2d
