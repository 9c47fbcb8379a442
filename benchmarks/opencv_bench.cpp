#include "benchmarks/yardstick.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace zr::bench {
namespace {

/// OpenCV's median of the same surface as `Median`, on one thread, as floats: the same bytes a sample
/// as our 32-bit integers. The arguments are the sizes of the matrix and of the window.
void OpenCvMedian(benchmark::State& state)
{
    const auto size = static_cast<int>(state.range(0));
    const auto window = static_cast<int>(state.range(1));
    const std::vector<double> heights = SurfaceHeights(size);
    cv::Mat source(size, size, CV_32F);
    std::copy(heights.begin(), heights.end(), source.ptr<float>());
    cv::Mat destination(size, size, CV_32F);
    const int threads = cv::getNumThreads();
    cv::setNumThreads(1);
    for (auto _ : state) {
        cv::medianBlur(source, destination, window);
        benchmark::DoNotOptimize(destination.data);
    }
    cv::setNumThreads(threads);
}

BENCHMARK(OpenCvMedian)->ArgsProduct({{1024}, {3, 5}});

} // namespace
} // namespace zr::bench
