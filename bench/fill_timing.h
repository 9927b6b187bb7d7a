#pragma once

// The unit the benchmarks give their figures in: one fill of the 650 x 650
// arena bitmap, timed in the same run as the work it is compared with.

#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace vorlath::bench {

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

inline double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Filling the arena bitmap once: the unit every figure is given in.
class BitmapFill {
  public:
    explicit BitmapFill(int side = 650) : Bitmap_(side, side, QImage::Format_RGB32) {}
    Clock::duration Time() {
        const auto start = Clock::now();
        Bitmap_.fill(++Fills_ % 2 ? Qt::black : Qt::white);
        benchmark::DoNotOptimize(Bitmap_.constBits());
        return Clock::now() - start;
    }

  private:
    QImage Bitmap_;
    int Fills_ = 0;
};

} // namespace vorlath::bench
