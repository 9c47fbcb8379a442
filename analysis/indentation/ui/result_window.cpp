/*
 * Shows the results of the series in four charts and saves them as pictures or text. The
 * constructor makes the charts and the popup before it computes, because the computation draws
 * into the charts. There each curve's field is replaced by its result table, and each chart shows
 * two columns of that table. FCurves keeps these fields referenced; the text file, the report and
 * the current field are read from it until FormDestroy clears it.
 */
#include "analysis/indentation/ui/result_window.h"

#include "analysis/indentation/core/hertz.h"
#include "analysis/indentation/ui/curve_chart.h"
#include "framework/module.h"
#include "platform/system/numbers.h"
#include "platform/system/safe_file.h"
#include "platform/widgets/dialogs.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QGridLayout>
#include <QMenu>
#include <QTemporaryDir>

namespace zr::indentation {

namespace {

struct TChartContent {
    const char* Name;
    TResultColumn X;
    TResultColumn Y;
};

// In the order of the 2 x 2 grid, row by row. There may be no more entries than FCharts has
// places, as both loops index it by position.
constexpr TChartContent ChartContents[] = {{"chrtDefl", ZColumn, DeflectionColumn},
                                           {"chrtDepth", DeflectionColumn, DepthColumn},
                                           {"chrtE", DepthColumn, ModulusColumn},
                                           {"chrtDepthLoad", LoadColumn, DepthColumn}};
// Indexed by TResultColumn, so the order has to follow that enum.
constexpr const char* ColumnTitles[] = {ZTitle, DeflectionTitle, "Depth, nm", "Load, nN", "E, GPa"};

// The three actions and the separator that MakePopup adds; the two have to change together.
constexpr int OwnPopupItems = 4;

/// For the report as fixed decimals; in a file as the numbers that were entered.
QStringList ProbeLines(const TIndanCurve& curve, bool exact = false)
{
    if (exact) {
        return {"Spring constant of cantilever, N/m: " + ExactText(curve.SpringConstant),
                "Indentor curvature radius, nm: " + ExactText(curve.TipRadius)};
    }
    // Rounded: a spring constant of 0.0326 reads 0.033, and a radius of 25.4 reads 25.
    return {QString::asprintf("Spring constant of cantilever, N/m: %.3f", curve.SpringConstant),
            QString::asprintf("Indentor curvature radius, nm: %.0f", curve.TipRadius)};
}

} // namespace

TFIndanRes::TFIndanRes(const TSeriesVector& series) : TViewForm(nullptr), pm(Named<QMenu>("pm", this))
{
    setObjectName("TFIndanRes");
    setWindowTitle(ModuleText(20, "Elastic modulus from FvsD"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(0);
    for (int i = 0; const auto& [name, x, y] : ChartContents) {
        FCharts[i] = MakeChart(name, ColumnTitles[x], ColumnTitles[y]);
        FCharts[i]->SetLegendVisible(true);
        // The third chart, with i = 2, goes to row 1, column 0.
        grid->addWidget(FCharts[i], i / 2, i % 2);
        ++i;
    }
    MakePopup();
    ComputeElasticModulus(series);
    SetClientSize({720, 500});
}

void TFIndanRes::ComputeElasticModulus(const TSeriesVector& series)
{
    const IH<IZRDataSet> results = ModuleHost->CreateDataSet();
    for (TIndanCurve curve : series) {
        // `curve` is a copy, so the caller's entries keep their measured tables. The call reads
        // the old field before the assignment puts the result in its place.
        curve.Field = CreateResultTable(*results, curve);
        for (int i = 0; const TChartContent& content : ChartContents)
            FCharts[i++]->AddSeries(curve.Name).SetPoints(TIndanCurve::ColumnPoints(curve.Field, content.X, content.Y));
        FCurves.push_back(std::move(curve));
    }
    // The set is named and added to the open ones only when all its tables are in it.
    results->SetName(ModuleHost->DataSets()->MakeUniqueName("Indantion analysis", "vrx"));
    ModuleHost->DataSets()->Add(results);
}

void TFIndanRes::MakePopup()
{
    const auto add = [this](const QString& name, const QString& caption, auto click) {
        pm->addAction(caption, this, click)->setObjectName(name);
    };
    add("miSaveImage", ModuleText(21, "Save image"),
        [this] { ModuleHost->SaveImage({}, DrawPicture(), TImageFormat::Ask); });
    add("miSiveCurImage", ModuleText(22, "Save current image"), [this] {
        // Null when the menu was opened beside the charts.
        if (FPopupChart)
            ModuleHost->SaveImage({}, FPopupChart->SaveToBitmap(), TImageFormat::Ask);
    });
    add("miSaveTextFile", ModuleText(23, "Save to text file"), &TFIndanRes::miSaveTextFileClick);
    pm->addSeparator();
}

void TFIndanRes::miSaveTextFileClick()
{
    if (const auto choice = AskSaveFile({"Save to text file", "Text file (*.txt)|*.txt"}))
        ReportFailure(SaveText(choice->Path, 0));
}

QImage TFIndanRes::DrawPictureAt(double ratio)
{
    const auto row = [this, ratio](int first) {
        return JoinPictures(FCharts[first]->SaveToBitmap(ratio), FCharts[first + 1]->SaveToBitmap(ratio),
                            Qt::Horizontal);
    };
    // Charts 0 and 1 above 2 and 3, as in the window's grid.
    return JoinPictures(row(0), row(2), Qt::Vertical);
}

TStatus TFIndanRes::SaveText(const QString& path, int)
{
    std::vector<IZRDataField*> tables;
    QString notes;
    for (const TIndanCurve& curve : FCurves) {
        tables.push_back(curve.Field);
        notes += "\n\nInformation for " + curve.Name + ":\n" + ProbeLines(curve, true).join('\n');
    }

    // The tables take a detour, so that they and the notes replace an earlier file in one step.
    const QTemporaryDir folder;
    // Declared after the folder and so destroyed before it, which closes the file before the
    // folder is deleted. It is opened only when SaveFields has written the tables.
    QFile written(folder.filePath("tables.txt"));
    auto* textFile = FindService<IDataTextFile>(TextFilerName);
    if (!textFile || !folder.isValid() || !textFile->SaveFields(written.fileName(), tables)
        || !written.open(QIODevice::ReadOnly))
        return CannotWrite(path, "the tables cannot be put together in the temporary folder");
    return WriteFileSafely(path, QByteArray(written.readAll() + notes.toUtf8()));
}

IZRDataField* TFIndanRes::CurrentField() const
{
    // The first curve stands for the whole window; there is none once FCurves is cleared.
    return FCurves.empty() ? nullptr : FCurves.front().Field.Get();
}

QStringList TFIndanRes::ReportLines()
{
    QStringList lines{"Source data:"};
    for (int number = 1; const TIndanCurve& curve : FCurves) {
        lines.append(QString::number(number++) + ". Name: " + curve.Name + ':');
        for (const QString& line : ProbeLines(curve))
            lines.append("   " + line);
        lines.append("   Field: " + curve.Field->GetDisplayName(TNameScope::Program) + ':');
    }
    return lines;
}

void TFIndanRes::contextMenuEvent(QContextMenuEvent* event)
{
    // Set before the menu opens, since popup() returns at once and the action runs later. The cast
    // gives null for empty space and for other widgets.
    FPopupChart = qobject_cast<TGQChart*>(childAt(event->pos()));
    ExtendPopup(*pm, OwnPopupItems);
    pm->popup(event->globalPos());
}

} // namespace zr::indentation
