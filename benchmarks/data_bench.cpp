#include "benchmarks/yardstick.h"
#include "platform/data/data_set.h"
#include "platform/data/matrix_data.h"
#include "platform/data/table_data.h"
#include "platform/data/text_format.h"
#include "platform/data/vrx_format.h"
#include "platform/system/progress.h"
#include "tests/support/fixtures.h"

#include <QBuffer>
#include <numbers>

#include <benchmark/benchmark.h>

namespace zr::bench {

namespace {

TPZRMatrixData Surface(const benchmark::State& state)
{
    return SurfaceField(static_cast<int>(state.range(0)));
}

/// What every operation that rewrites a matrix pays before it computes anything.
void RewriteRows(benchmark::State& state)
{
    TPZRMatrixData matrix = Surface(state);
    std::vector<double> row(matrix->GetNx());
    for (auto _ : state) {
        for (int y = 0; y < matrix->GetNy(); ++y) {
            matrix->ReadRow(y, row);
            matrix->WriteRow(y, row);
        }
    }
}
BENCHMARK(RewriteRows)->Arg(1024);

void Range(benchmark::State& state)
{
    const TPZRMatrixData matrix = Surface(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(matrix->GetRange());
}
BENCHMARK(Range)->Arg(1024);

void ConvertToIntegers(benchmark::State& state)
{
    const TPZRMatrixData matrix = Surface(state);
    for (auto _ : state) {
        TSPMMatrixMinInfo info = matrix->GetSPMMatrixMinInfo();
        benchmark::DoNotOptimize(TPMatrixDataBase::ConvertZRMatrixData<std::int32_t>(info, matrix->GetSamples()));
    }
}
BENCHMARK(ConvertToIntegers)->Arg(1024);

void AppendTableRows(benchmark::State& state)
{
    for (auto _ : state) {
        const IH<TZRDataSet> dataSet = TZRDataSet::Create();
        TPTableData table = TPTableData::CreateZRTableData(dataSet, "Curve", "Curve", 2);
        for (int row = 0; row < state.range(0); ++row) {
            table.AddRows(1);
            table.SetData(1, row, row);
        }
    }
}
BENCHMARK(AppendTableRows)->Arg(1000000);

void DecodeNative(benchmark::State& state)
{
    const QByteArray bytes = EncodeVrx(*Surface(state)->GetField()->GetDataSet());
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeVrx(bytes, *TZRDataSet::Create(), {}));
}
BENCHMARK(DecodeNative)->Arg(4096);

/// Times reading a .vrx of many tiny matrices that share one name into a data set, where each gets a name of its
/// own; with `stop`, the reading is stopped when nearly all the fields are in, which takes them all out again.
void ReadSameName(benchmark::State& state, bool stop)
{
    const IH<IZRDataField> tiny = test::MakeMatrix({.Nx = 4, .Ny = 4});
    const QByteArray bytes = test::RepeatedFieldFile(*tiny, static_cast<int>(state.range(0)));
    const TProgressScope stopping([stop](double percent) { return stop && percent > 99; });
    for (auto _ : state) {
        IH<TZRDataSet> dataSet = TZRDataSet::Create();
        benchmark::DoNotOptimize(DecodeVrx(bytes, *dataSet, {}));
        state.PauseTiming();
        dataSet = {};
        state.ResumeTiming();
    }
}

void OpenSameName(benchmark::State& state)
{
    ReadSameName(state, false);
}
BENCHMARK(OpenSameName)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

void StopSameName(benchmark::State& state)
{
    ReadSameName(state, true);
}
BENCHMARK(StopSameName)->Arg(20000)->Unit(benchmark::kMillisecond);

/// Times readings of `text` after one that is not timed, which gets the fresh memory pages for the samples, so
/// that every timed reading finds the pages that the one before it gave back.
void TimeTextReadings(benchmark::State& state, const QByteArray& text)
{
    benchmark::DoNotOptimize(ReadFieldsFromText(text, *TZRDataSet::Create(), {}));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadFieldsFromText(text, *TZRDataSet::Create(), {}));
}

/// The readings that the text cases of 4096 x 4096 values are timed over, the same for each so that they compare.
constexpr int LargeTextReadings = 4;

void DecodeText(benchmark::State& state)
{
    QBuffer text;
    text.open(QIODevice::WriteOnly);
    WriteFieldsAsText(std::array{Surface(state)->GetField()}, text);
    TimeTextReadings(state, text.data());
}
BENCHMARK(DecodeText)->Arg(1024);
BENCHMARK(DecodeText)->Arg(4096)->Iterations(LargeTextReadings);

/// File > Save as of the surface as text, as its float samples or as 16-bit samples, into which the
/// heights are spread with a scale that is no round number, so that each height takes all a double's digits.
void ExportText(benchmark::State& state, TDataType type)
{
    TPZRMatrixData matrix = Surface(state);
    matrix->SetMatrixDataType(type);
    QByteArray bytes;
    QBuffer text(&bytes);
    text.open(QIODevice::WriteOnly);
    for (auto _ : state) {
        text.seek(0);
        benchmark::DoNotOptimize(WriteFieldsAsText(std::array{matrix->GetField()}, text));
    }
}
BENCHMARK_CAPTURE(ExportText, dt4r, dt4r)->Arg(4096);
BENCHMARK_CAPTURE(ExportText, dt2s, dt2s)->Arg(4096);

/// The text of a `dt8r` matrix of `heights`, with its values in `unit`, each in the fewest digits that give it back.
QByteArray HeightsAsText(int size, const std::vector<double>& heights, const char* unit)
{
    const IH<TZRDataSet> dataSet = TZRDataSet::Create();
    const auto side = static_cast<std::uint16_t>(size);
    TPZRMatrixData matrix = TPMatrixDataBase::CreateZRMatrixData(
        dataSet, "Topography", "Topography",
        {side, side, MakeAxisInfo("X", "nm", 10), MakeAxisInfo("Y", "nm", 10), MakeAxisInfo("Z", unit), dt8r});
    for (int y = 0; y < size; ++y)
        matrix->WriteRow(y, std::span(heights).subspan(std::size_t{side} * y, side));
    QBuffer text;
    text.open(QIODevice::WriteOnly);
    WriteFieldsAsText(std::array{matrix->GetField()}, text);
    return text.data();
}

/// The same heights in metres, each in the fewest digits that give it back, as "3.0012e-05".
void DecodeTextMetres(benchmark::State& state)
{
    const auto size = static_cast<int>(state.range(0));
    std::vector<double> heights = SurfaceHeights(size);
    std::ranges::transform(heights, heights.begin(), [](double height) { return height / 1e9; });
    TimeTextReadings(state, HeightsAsText(size, heights, "m"));
}
BENCHMARK(DecodeTextMetres)->Arg(4096)->Iterations(LargeTextReadings);

/// Heights that take all a double's digits, "-12.345678901234567", in nm and in metres: the reading that a
/// double's full precision takes, in a unit with no shift and in one with a shift of nine places.
std::vector<double> FullHeights(int size, double scale)
{
    std::vector<double> heights = SurfaceHeights(size);
    std::ranges::transform(heights, heights.begin(),
                           [scale](double height) { return height * std::numbers::pi * scale; });
    return heights;
}

void DecodeTextFull(benchmark::State& state)
{
    const auto size = static_cast<int>(state.range(0));
    TimeTextReadings(state, HeightsAsText(size, FullHeights(size, 1), "nm"));
}
BENCHMARK(DecodeTextFull)->Arg(2048)->Iterations(LargeTextReadings);

void DecodeTextFullMetres(benchmark::State& state)
{
    const auto size = static_cast<int>(state.range(0));
    TimeTextReadings(state, HeightsAsText(size, FullHeights(size, 1e-9), "m"));
}
BENCHMARK(DecodeTextFullMetres)->Arg(2048)->Iterations(LargeTextReadings);

} // namespace

} // namespace zr::bench
