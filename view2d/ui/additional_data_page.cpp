#include "view2d/ui/additional_data_page.h"

#include "framework/module.h"
#include "platform/widgets/named.h"
#include "view2d/core/cursor_info.h"
#include "view2d/ui/view_window.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <vector>

namespace zr::view2d {

namespace {

QLabel* ValueLabel(const char* name)
{
    auto* label = Named<QLabel>(name, "No");
    label->setTextFormat(Qt::PlainText);
    // The page must not change its width with every move of the mouse: the width comes from `Reserve`.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

/// Widens `label` so that it shows `text` whole; it never narrows, so the page keeps still as the mouse moves.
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
        ShowCursorInfo({"No", "No", "No", {}});
        return;
    }
    ReserveForCorners();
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

void TFAdditionalData::ReserveForCorners()
{
    // The corners hold the longest coordinates, so the readouts fit before the mouse reaches them.
    const TShownMatrix& matrix = FHub.View()->Matrix();
    const int right = matrix.Nx() - 1;
    const int top = matrix.Ny() - 1;
    std::vector<TCursorInfo> corners;
    QStringList texts;
    for (const TPoint corner : {TPoint{0, 0}, TPoint{right, 0}, TPoint{0, top}, TPoint{right, top}}) {
        corners.push_back(DescribeSample(matrix, corner, corner.Y));
        texts << corners.back().FieldPosition << corners.back().Value;
    }
    // Another matrix starts afresh; the same one keeps what it has reserved, so the page does not twitch.
    if (texts == FReservedCorners)
        return;
    FReservedCorners = texts;
    for (QLabel* label : {LBMatrixCurPos, LBFieldCurPos, LBDataValue})
        label->setMinimumWidth(0);
    for (const TCursorInfo& info : corners)
        ReserveFor(info);
}

} // namespace zr::view2d
