#include "api/palette.h"
#include "api/view2d.h"
#include "benchmarks/yardstick.h"
#include "framework/core/class_base.h"
#include "platform/widgets/matrix_image.h"
#include "tests/support/test_bed.h"
#include "view2d/core/region_finder.h"
#include "view2d/core/surface_gauge.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMdiArea>
#include <QProcess>
#include <QScrollBar>
#include <QWheelEvent>

#include <benchmark/benchmark.h>

#include <random>

namespace zr::bench {
namespace {

int SizeOf(const benchmark::State& state)
{
    return static_cast<int>(state.range(0));
}

void SurfaceArea(benchmark::State& state)
{
    const TPZRMatrixData matrix(SurfaceField(SizeOf(state)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            view2d::TSurfaceGauge(*matrix, {}).SurfaceArea(TRect::OfSize(SizeOf(state), SizeOf(state))));
    }
}
BENCHMARK(SurfaceArea)->Arg(1024);

void TimeUpperHalf(benchmark::State& state, const TPZRMatrixData& matrix)
{
    const TRange range = matrix->GetRange().value_or(TRange{});
    std::size_t regions = 0;
    for (auto _ : state)
        regions = view2d::TRegionFinder(*matrix, range.Min + range.Span() / 2, true).Regions().size();
    state.counters["regions"] = static_cast<double>(regions);
}

void Isolines(benchmark::State& state)
{
    TimeUpperHalf(state, SurfaceField(SizeOf(state)));
}
BENCHMARK(Isolines)->Arg(1024);

/// Four times the samples should take about four times as long.
void IsolinesOfNoise(benchmark::State& state)
{
    std::minstd_rand random;
    TimeUpperHalf(state,
                  test::MakeMatrix({SizeOf(state), SizeOf(state), [&random](int, int) { return random() % 1000; }}));
}
BENCHMARK(IsolinesOfNoise)->Arg(512)->Arg(1024);

/// One move of a dragged marker, from the palette's event to the view's new colours.
void Recolour(benchmark::State& state)
{
    test::TTestBed bed({"zrv2d", "zrplt"});
    IZRDataField* field = SurfaceField(SizeOf(state))->CopyTo(bed.NewDataSet());
    const TRange range = TPZRMatrixData(field)->GetRange().value_or(TRange{});
    auto* palette = FindCompanion<IPalette>(field);
    while (palette->DeleteMarker(0)) {
    }
    int quarter = 0;
    for (const TColor color : {clBlack, clBlue, clRed, clYellow, clWhite})
        palette->AddMarker(range.Min + range.Span() * quarter++ / 4, color);

    bed.Service<IView2DServiceObject>().ShowView(field);
    auto& image = bed.Find<TGQMatrixImage>("GQMatrixImage");
    for (auto _ : state) {
        field->GetDataSet()->SendEvent(ZRE_PALETTE_EDITING, dynamic_cast<IZRClass*>(palette));
        benchmark::DoNotOptimize(image.DataBitmap().constBits());
    }
}
BENCHMARK(Recolour)->Arg(1024);

/// A figure of /proc/self/status.
double MemoryBytes(const QString& name)
{
    QFile status("/proc/self/status");
    const QString text = status.open(QIODevice::ReadOnly) ? status.readAll() : QByteArray();
    return 1024 * text.section(name + ':', 1).section("kB", 0, 0).toDouble();
}

/// Handles events until a lit picture that comes in parts is whole; answers the paints that took.
int SettleUntilWhole(const TGQMatrixImage& image)
{
    int paints = 1;
    for (; image.HasPartsToCome(); ++paints)
        test::Settle();
    return paints;
}

/// Scrolls the window area back to the top of `image`, forgets its picture and paints it there whole, untimed.
void BackToTheTop(benchmark::State& state, QMdiArea& area, TGQMatrixImage& image)
{
    state.PauseTiming();
    area.verticalScrollBar()->setValue(0);
    image.Recolor();
    test::Settle();
    SettleUntilWhole(image);
    state.ResumeTiming();
}

/// Paints the active window where it shows, as the screen asks for it, until a lit picture that comes in parts
/// is whole.
void PaintActiveWindow(test::TTestBed& bed)
{
    test::Settle();
    bed.ActiveWindow().repaint();
    if (const auto* image = bed.ActiveWindow().findChild<TGQMatrixImage*>())
        SettleUntilWhole(*image);
}

/// What a lit view at `zoom`, or as it opens, opened, painted, refreshed and painted again, adds to the peak memory,
/// in units of the samples' bytes. Measured in a process of its own, where no pages that earlier cases freed can
/// hide the cost.
void MeasureViewMemory(benchmark::State& state, const QString& name, const char* zoom)
{
    constexpr char Alone[] = "ZR_BENCH_ALONE";
    if (!qEnvironmentVariableIsSet(Alone)) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(Alone, "1");
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QString("--benchmark_filter=^%1/%2").arg(name).arg(SizeOf(state)), "--benchmark_format=json"});
        child.waitForFinished(-1);
        const QJsonArray cases = QJsonDocument::fromJson(child.readAllStandardOutput())["benchmarks"].toArray();
        for (auto _ : state) {
        }
        if (cases.isEmpty())
            return state.SkipWithError("the process of its own gave no figure");
        state.counters["times"] = cases[0]["times"].toDouble();
        return;
    }
    test::TTestBed bed({"zrv2d", "zrplt", "zrv3d"});
    // The first picture in the process also loads the OpenGL driver, whose code is no cost of the view.
    bed.Service<IView2DServiceObject>().ShowView(bed.AddMatrix({64, 64}));
    PaintActiveWindow(bed);
    bed.Close(bed.ActiveWindow());
    IZRDataField* field = bed.AddMatrix({SizeOf(state), SizeOf(state)});
    if (QFile peak("/proc/self/clear_refs"); peak.open(QIODevice::WriteOnly))
        peak.write("5"); // starts the peak anew
    const double before = MemoryBytes("VmRSS");
    for (auto _ : state) {
        bed.Service<IView2DServiceObject>().ShowView(field);
        if (zoom)
            bed.Trigger(QString("View/Zoom/") + zoom);
        PaintActiveWindow(bed);
        field->DataChanged();
        PaintActiveWindow(bed);
    }
    state.counters["times"] =
        (MemoryBytes("VmHWM") - before) / static_cast<double>(TPZRMatrixData(field)->GetSamples().size());
}

void ViewMemory(benchmark::State& state)
{
    MeasureViewMemory(state, "ViewMemory", nullptr);
}
BENCHMARK(ViewMemory)->Arg(4096)->Iterations(1);

void ViewMemoryFull(benchmark::State& state)
{
    MeasureViewMemory(state, "ViewMemoryFull", "100%");
}
BENCHMARK(ViewMemoryFull)->Arg(4096)->Iterations(1);

/// The benchmark surface as a .vrx file in the test bed's folder.
QString SaveSurface(test::TTestBed& bed, int size)
{
    const QString path = bed.Path(QString("surface%1.vrx").arg(size));
    if (!QFile::exists(path))
        bed.Host().SaveDataSet(SurfaceField(size)->GetDataSet(), path);
    return path;
}

/// From File > Open of a .vrx file to its painted lit 2D view.
void OpenView(benchmark::State& state)
{
    test::TTestBed bed({"zrv2d", "zrplt", "zrv3d"});
    const QString path = SaveSurface(bed, SizeOf(state));
    // The first picture in the process also loads the OpenGL driver and compiles its shaders, once.
    IZRDataSet* small = bed.Host().OpenFile(SaveSurface(bed, 64));
    PaintActiveWindow(bed);
    bed.Host().CloseDataSet(small);
    for (auto _ : state) {
        IZRDataSet* opened = bed.Host().OpenFile(path);
        PaintActiveWindow(bed);
        state.PauseTiming();
        bed.Host().CloseDataSet(opened);
        test::Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenView)->Arg(4096)->Unit(benchmark::kMillisecond);

/// Process > Leveling > Plane, from the menu to the painted lit 2D view of its result.
void LevelCommand(benchmark::State& state)
{
    test::TTestBed bed({"zrv2d", "zrplt", "zrv3d", "zrleveling"});
    IZRDataSet* opened = bed.Host().OpenFile(SaveSurface(bed, SizeOf(state)));
    PaintActiveWindow(bed);
    IZRDataField* source = opened->FindFieldByName("Topography");
    for (auto _ : state) {
        bed.Trigger("Process/Leveling/Plane");
        PaintActiveWindow(bed);
        state.PauseTiming();
        IZRDataField* result = bed.Host().ActiveDataField();
        bed.Close(bed.ActiveWindow());
        if (result != source)
            opened->RemoveField(result);
        bed.Host().SetActiveDataField(source);
        test::Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(LevelCommand)->Arg(4096)->Unit(benchmark::kMillisecond);

/// Shows a lit view of a `size` x `size` field at `zoom`, painted, and gives its picture.
TGQMatrixImage& ShowLitView(test::TTestBed& bed, int size, const char* zoom)
{
    IZRDataField* field = bed.AddMatrix({size, size});
    bed.Service<IView2DServiceObject>().ShowView(field);
    bed.Trigger(QString("View/Zoom/") + zoom);
    PaintActiveWindow(bed);
    return bed.Find<TGQMatrixImage>("GQMatrixImage");
}

/// The lit view of the field at 25 %, once shown: painted whole from its means, lit already, as an export of the
/// view or an uncovered window paints it. With `relit`, the level of means is lit anew first, as after a change of
/// the light or the palette.
void TimeZoomedOut(benchmark::State& state, bool relit)
{
    test::TTestBed bed({"zrv2d", "zrplt", "zrv3d"});
    TGQMatrixImage& image = ShowLitView(bed, SizeOf(state), "25%");
    for (auto _ : state) {
        if (relit)
            image.Recolor();
        benchmark::DoNotOptimize(image.SaveToBitmap().constBits());
    }
    state.counters["width"] = image.DataRect().width();
}

void ZoomedOut(benchmark::State& state)
{
    TimeZoomedOut(state, false);
}
BENCHMARK(ZoomedOut)->Arg(4096)->Unit(benchmark::kMillisecond);

void ZoomedOutRelit(benchmark::State& state)
{
    TimeZoomedOut(state, true);
}
BENCHMARK(ZoomedOutRelit)->Arg(4096)->Unit(benchmark::kMillisecond);

/// One step of the mouse wheel over the lit view at 100 %, to the painted window.
void Wheel(benchmark::State& state)
{
    test::TTestBed bed({"zrv2d", "zrplt", "zrv3d"});
    TGQMatrixImage& image = ShowLitView(bed, SizeOf(state), "100%");
    auto* area = bed.Host().MainWindow()->findChild<QMdiArea*>();
    const auto turn = [area](int degrees) {
        const QPoint at = area->viewport()->rect().center();
        QWheelEvent wheel(at, area->viewport()->mapToGlobal(at), {}, {0, degrees * 8}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(area->viewport(), &wheel);
        test::Settle();
    };
    for (auto _ : state) {
        // From the top, with nothing made yet but what shows there.
        BackToTheTop(state, *area, image);
        turn(-15);
    }
    state.counters["scrolled"] = area->verticalScrollBar()->value();
}
BENCHMARK(Wheel)->Arg(4096)->Unit(benchmark::kMillisecond);

/// A page down of the scroll bar over the lit view at 100 %, which brings a whole screen of samples to light, to
/// the first painted window; the rest of the picture follows in later paints.
void PageJump(benchmark::State& state)
{
    test::TTestBed bed({"zrv2d", "zrplt", "zrv3d"});
    TGQMatrixImage& image = ShowLitView(bed, SizeOf(state), "100%");
    auto* area = bed.Host().MainWindow()->findChild<QMdiArea*>();
    int paints = 0;
    for (auto _ : state) {
        BackToTheTop(state, *area, image);
        area->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        test::Settle();
        state.PauseTiming();
        paints = SettleUntilWhole(image);
        state.ResumeTiming();
    }
    state.counters["paints"] = paints;
}
BENCHMARK(PageJump)->Arg(4096)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zr::bench
