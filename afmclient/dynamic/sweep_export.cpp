/*
 * Turns the sweep on the chart into a picture, a text file or an open data set. The text export
 * and `OpenSweep` share `MakeSweepField`, which copies the curves into a table of three columns.
 * `OpenSweep` adds the data set to the host's list, while `SaveSweep` only hands it to the text
 * filer.
 */
#include "afmclient/dynamic/sweep_export.h"

#include "api/view1d.h"
#include "framework/module.h"
#include "platform/data/table_data.h"
#include "platform/widgets/dialogs.h"

namespace zr::afmclient {

namespace {

/// In the order of the save dialog's filters.
enum TSweepFormat { Bitmap, Jpeg, Text };

/// The one field of a new data set, which lives as long as the reference unless somebody opens it.
IH<IZRDataField> MakeSweepField(const TSweepChart& chart)
{
    const IH<IZRDataSet> dataSet = ModuleHost->CreateDataSet();
    dataSet->SetName(ModuleHost->DataSets()->MakeUniqueName("fs", {}));
    // The amplitude curve gives the number of rows and the frequencies. The phase is read by the
    // same index, so it must have at least as many points.
    const int rows = chart.Amplitude().Count();
    TPTableData table = TPTableData::CreateZRTableData(dataSet, "FreqSweep", "data", 3, rows);
    if (!table)
        return {};

    table.SetTableName("FrequencySweep");
    table.SetColumnInfo(0, MakeColumnInfo("Frequency", "Freq", "Hz", TColumnAxisType::X));
    table.SetColumnInfo(1, MakeColumnInfo("Amplitude", "A", "", TColumnAxisType::Y));
    table.SetColumnInfo(2, MakeColumnInfo("Phase", "Ph", "°", TColumnAxisType::Y));
    // The second argument is a column index: frequency runs along the bottom, amplitude on the
    // left and phase on the right.
    table.SetDefAxisIdx(TDefAxis::Bottom, 0);
    table.SetDefAxisIdx(TDefAxis::Left, 1);
    table.SetDefAxisIdx(TDefAxis::Right, 2);
    for (int row = 0; row < rows; ++row) {
        table.SetData(0, row, chart.Amplitude().Points()[row].x);
        table.SetData(1, row, chart.Amplitude().Points()[row].y);
        table.SetData(2, row, chart.Phase().Points()[row].y);
    }
    return table.GetField();
}

} // namespace

void SaveSweep(TSweepChart& chart)
{
    IZRFiler* textFiler = ModuleHost->Filers()->Find(TextFilerName);
    QString filter = "Windows bitmap (*.bmp)|*.bmp|JPEG file (*.jpg)|*.jpg";
    // Text comes last, so the indices of the two picture formats stay the same whether or not a
    // text filer is found.
    if (textFiler)
        filter += "|Text file (*.txt)|*.txt";
    const std::optional<TFileChoice> file = AskSaveFile({"Save frequency sweep", filter, "sweep"});
    if (!file)
        return;

    // Pictures need no table. Index 0 gives a bitmap, and index 1 gives a JPEG.
    if (file->FilterIndex != Text) {
        const TImageFormat format = file->FilterIndex == Bitmap ? TImageFormat::Bmp : TImageFormat::Jpeg;
        ModuleHost->SaveImage(file->Path, chart.SaveToBitmap(), format);
    } else if (const IH<IZRDataField> field = MakeSweepField(chart); field && textFiler) {
        ReportFailure(textFiler->Save(file->Path, field->GetDataSet()));
    }
}

void OpenSweep(const TSweepChart& chart)
{
    const IH<IZRDataField> field = MakeSweepField(chart);
    if (!field)
        return;
    // The data set is added before a window is sought, so it is in the list even when no profile
    // service is found.
    ModuleHost->DataSets()->Add(field->GetDataSet());
    if (auto* service = FindService<IView1DServiceObject>())
        service->ShowTable(field);
}

} // namespace zr::afmclient
