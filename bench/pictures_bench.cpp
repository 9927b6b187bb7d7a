// Stamps and pictures: placing a whole-arena stamp and reading the cells of a
// decoded arena image, each compared with filling the 650 x 650 arena bitmap
// once in the same run.
#include "arena/stamp.h"
#include "arena/view/arena_drawing.h"
#include "arena/view/image_cells.h"
#include "null_hooks.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <vector>

namespace vorlath::bench {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Times work against one fill of the arena bitmap right before it, so that a
// busy machine slows both alike: x_fill is the median ratio, work_ms the
// median time of the work.
void MeasureAgainstFill(benchmark::State& state, const std::function<void(int)>& work) {
    QImage bitmap(650, 650, QImage::Format_RGB32);
    std::vector<double> ratios;
    std::vector<double> times;
    int i = 0;
    for (auto _ : state) {
        const auto fillStart = Clock::now();
        bitmap.fill(i % 2 ? Qt::black : Qt::white);
        benchmark::DoNotOptimize(bitmap.constBits());
        const auto start = Clock::now();
        work(i++);
        const auto done = Clock::now();
        times.push_back(Seconds(done - start));
        ratios.push_back(Seconds(done - start) / Seconds(start - fillStart));
    }
    state.counters["x_fill"] = Median(ratios);
    state.counters["work_ms"] = Median(times) * 1e3;
}

ArenaGrid RandomGrid(unsigned seed) {
    std::mt19937 random(seed);
    ArenaGrid grid;
    for (auto& column : grid)
        for (CellType& cell : column)
            cell = static_cast<CellType>(random() % TerrainTypeCount);
    return grid;
}

// Two detailed stamps of the whole arena in turn, so that every placing
// changes most cells; with four-way mirrors each cell is still set once.
void MeasurePlaceWholeStamp(benchmark::State& state, MirrorModes mirror) {
    NullHooks hooks;
    Arena arena(hooks);
    arena.FillArena(Lava);
    const Stamp stamps[] = {CopyStamp(RandomGrid(1), WholeArenaBox()),
                            CopyStamp(RandomGrid(2), WholeArenaBox())};
    MeasureAgainstFill(state, [&](int i) {
        PlaceStamp(arena, stamps[i % 2], {0, GridSize - 1}, mirror);
        benchmark::DoNotOptimize(arena.Counts());
    });
}

void BM_PlaceWholeStamp(benchmark::State& state) {
    MeasurePlaceWholeStamp(state, {});
}
BENCHMARK(BM_PlaceWholeStamp);

void BM_PlaceWholeStampFourWay(benchmark::State& state) {
    MeasurePlaceWholeStamp(state, {true, true});
}
BENCHMARK(BM_PlaceWholeStampFourWay);

// The cells of a decoded 650 x 650 image of a detailed arena.
void BM_ReadArenaImage(benchmark::State& state) {
    const CellPictures pictures(10);
    const QImage image = DrawArena(pictures, ImageGeometry{}, RandomGrid(3), state.range(0) != 0);
    ArenaFromImage(image); // the pictures' classes, worked out once per run
    MeasureAgainstFill(state, [&](int) { benchmark::DoNotOptimize(ArenaFromImage(image)); });
}
BENCHMARK(BM_ReadArenaImage)->Arg(1)->Arg(0)->ArgName("borders");

} // namespace
} // namespace vorlath::bench
