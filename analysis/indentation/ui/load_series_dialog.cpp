/*
 * Gathers the series for the analysis, one sample at a time. A loaded data set goes through the
 * field dialog, and each table ticked there is copied, converted to nm and drawn. FLoaded and the
 * chart's series run in parallel, so the one index FSelected serves both. Next and Finish give the
 * selected curve the probe values, pass it through the range dialog and add it to FTaken, which
 * the caller reads afterwards.
 */
#include "analysis/indentation/ui/load_series_dialog.h"

#include "analysis/indentation/ui/curve_chart.h"
#include "analysis/indentation/ui/select_fields_dialog.h"
#include "analysis/indentation/ui/series_range_dialog.h"
#include "framework/module.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/edit.h"

#include <QFormLayout>
#include <QMouseEvent>
#include <QPushButton>

namespace zr::indentation {

namespace {

constexpr char Description[] = "Загрузите серии данных для одного образца и задайте жесткость консоли и радиус острия. "
                               "Если необходимо ввести данные по другим образцам, нажмите кнопку 'Next'";

TGQEdit* MakeProbeEdit(const QString& name)
{
    auto* edit = Named<TGQEdit>(name, TGQEdit::TKind::Float);
    edit->SetMinimum(0);
    edit->Init(1);
    return edit;
}

/// With a copy of its table, in a data set that only the copy keeps alive.
TSeriesEntry WithOwnTable(TSeriesEntry series)
{
    // The field's reference also holds its data set, so the set outlives this holder and goes with
    // the last entry that refers to the copy.
    const IH<IZRDataSet> scratch = ModuleHost->CreateDataSet();
    series.Field = series.Field->CopyTo(scratch);
    return series;
}

} // namespace

TFLoadSeries::TFLoadSeries(QWidget* parent)
    : QDialog(parent), chrt(MakeChart("chrt")), edSpringConst(MakeProbeEdit("edSpringConst")),
      edIndentorR(MakeProbeEdit("edIndentorR"))
{
    setWindowTitle(ModuleText(6, "Load series"));
    connect(chrt, &TGQChart::MouseDown, this, &TFLoadSeries::chrtMouseDown);

    auto* probe = new QFormLayout;
    probe->addRow(PlainLabel(ModuleText(9, "Spring constant of cantilever, N/m"), "lblSpringConstant"), edSpringConst);
    probe->addRow(PlainLabel(ModuleText(10, "Indentor curvature radius, nm"), "lblIndentorR"), edIndentorR);
    QLabel* description = PlainLabel(ModuleText(11, Description), "lblDescription");
    description->setWordWrap(true);
    description->setForegroundRole(QPalette::PlaceholderText);
    auto* panel = new QHBoxLayout;
    panel->addLayout(probe);
    panel->addSpacing(12);
    panel->addWidget(description, 1);

    auto* buttons = new QHBoxLayout;
    const auto addButton = [&](const QString& name, const QString& caption, auto click) {
        auto* button = Named<QPushButton>(name, caption);
        // Otherwise Enter in one of the probe fields would press a button.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, click);
        buttons->addWidget(button);
        return button;
    };
    addButton("btnLoadData", ModuleText(7, "Load data"), &TFLoadSeries::btnLoadDataClick);
    addButton("btnImport", ModuleText(8, "Import from text file"), &TFLoadSeries::btnImportClick)->hide();
    buttons->addStretch();
    btnNext = addButton("btnNext", ModuleText(13, "Next series"), &TFLoadSeries::btnNextClick);
    btnFinish = addButton("btnFinish", ModuleText(14, "Finish"), &TFLoadSeries::btnFinishClick);
    addButton("btnCancel", ModuleText(12, "Cancel"), &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addWidget(chrt, 1);
    column->addLayout(panel);
    column->addLayout(buttons);
    resize(680, 460);
    UpdateButtons();
}

void TFLoadSeries::btnLoadDataClick()
{
    if (const IH<IZRDataSet> dataSet = ModuleHost->LoadDataSet())
        AddDataSet(*dataSet);
}

void TFLoadSeries::btnImportClick()
{
    auto* textFile = FindService<IDataTextFile>(TextFilerName);
    const TFileDialog options{"Import text file", "Text file (*.txt;*.prn)|*.txt;*.prn|Any file (*.*)|*.*"};
    // There is a path only when there is a service, so `textFile` needs no further check below.
    const std::optional<QString> path = textFile ? AskOpenFile(options) : std::nullopt;
    if (const IH<IZRDataSet> dataSet = ModuleHost->CreateDataSet();
        path && ReportFailure(textFile->ImportFile(*path, dataSet)))
        AddDataSet(*dataSet);
}

void TFLoadSeries::btnNextClick()
{
    // Taken before the list is cleared, as the series is read from FLoaded. FSelected then returns
    // to -1, or it would point into the emptied list.
    TakeSelectedSeries();
    FLoaded.clear();
    FSelected = -1;
    chrt->DeleteAllSeries();
    UpdateButtons();
}

void TFLoadSeries::btnFinishClick()
{
    // When nothing was loaded since the last Next, there is no selection, and the series taken
    // earlier are the result.
    TakeSelectedSeries();
    accept();
}

void TFLoadSeries::chrtMouseDown(const QMouseEvent* event)
{
    constexpr int reach = 4;
    if (event->button() != Qt::LeftButton || !chrt->GraphRect().contains(event->pos()))
        return;
    const double x = chrt->PixelToValue(event->pos()).x;
    // From the last curve to the first, so that of several near the pointer the latest wins. The
    // distance is vertical: 3 pixels off is a hit, 4 is not.
    for (int index = chrt->SeriesCount() - 1; index >= 0; --index) {
        if (std::abs(chrt->ValueToPixel({x, chrt->Series(index).X2Y(x)}).y() - event->pos().y()) < reach)
            return SelectCurve(index);
    }
}

void TFLoadSeries::AddDataSet(IZRDataSet& dataSet)
{
    TFSelFields dialog(dataSet, this);
    if (!ShowModal(dialog))
        return;
    for (const TSeriesEntry& entry : dialog.Entries()) {
        // The copy comes before the conversion, which would otherwise rewrite the table of the
        // data set that was passed in. The reference is good only until the next emplace_back,
        // which may move the entries.
        const TSeriesEntry& loaded = FLoaded.emplace_back(WithOwnTable(entry));
        loaded.ConvertToNano();
        chrt->AddSeries().SetPoints(loaded.Points());
    }
    // With an empty chart this is -1, which means no selection.
    SelectCurve(chrt->SeriesCount() - 1);
    UpdateButtons();
}

void TFLoadSeries::SelectCurve(int index)
{
    FSelected = index;
    for (int i = 0; i < chrt->SeriesCount(); ++i)
        chrt->Series(i).SetWidth(i == index ? 2 : 1);
}

void TFLoadSeries::TakeSelectedSeries()
{
    if (FSelected < 0)
        return;
    // Only the entry is copied; its table is still the one in FLoaded, and the range dialog
    // changes it in place.
    TSeriesEntry series = FLoaded[FSelected];
    series.SpringConstant = edSpringConst->GetValue();
    series.TipRadius = edIndentorR->GetValue();
    // A first suggestion, S3 when two are taken, which the range dialog can replace through its
    // reference to `series`.
    series.Name = 'S' + QString::number(FTaken.size() + 1);
    TFSelSeriesRange dialog(series, this);
    // The answer is not asked for: without OK the series is taken as well, only uncut.
    ShowModal(dialog);
    FTaken.push_back(series);
}

void TFLoadSeries::UpdateButtons()
{
    btnNext->setEnabled(!FLoaded.empty());
    btnFinish->setEnabled(!FLoaded.empty() || !FTaken.empty());
}

} // namespace zr::indentation
