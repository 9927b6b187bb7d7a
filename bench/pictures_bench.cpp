// Stamps and pictures: placing a whole-arena stamp and reading the cells of a
// decoded arena image, each compared with filling the 650 x 650 arena bitmap
// once in the same run.
#include "arena/stamp.h"
#include "arena/view/arena_drawing.h"
#include "arena/view/image_cells.h"
#include "fill_timing.h"
#include "null_hooks.h"
#include "support/random_grid.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <vector>

namespace vorlath::bench {
namespace {

// Times work against one fill of the arena bitmap right before it, so that a
// busy machine slows both alike: x_fill is the median ratio, work_ms the
// median time of the work.
void MeasureAgainstFill(benchmark::State& state, const std::function<void(int)>& work) {
    BitmapFill fill;
    std::vector<double> ratios;
    std::vector<double> times;
    int i = 0;
    for (auto _ : state) {
        const double fillSeconds = Seconds(fill.Time());
        const auto start = Clock::now();
        work(i++);
        const double workSeconds = Seconds(Clock::now() - start);
        times.push_back(workSeconds);
        ratios.push_back(workSeconds / fillSeconds);
    }
    state.counters["x_fill"] = Median(ratios);
    state.counters["work_ms"] = Median(times) * 1e3;
}

// Two detailed stamps of the whole arena in turn, so that every placing
// changes most cells; with four-way mirrors each cell is still set once.
void MeasurePlaceWholeStamp(benchmark::State& state, MirrorModes mirror) {
    NullHooks hooks;
    Arena arena(hooks);
    arena.FillArena(Lava);
    const Stamp stamps[] = {CopyStamp(test::RandomGrid(1), WholeArenaBox()),
                            CopyStamp(test::RandomGrid(2), WholeArenaBox())};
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
    const QImage image =
        DrawArena(pictures, ImageGeometry{}, test::RandomGrid(3), state.range(0) != 0);
    ArenaFromImage(image); // the pictures' classes, worked out once per run
    MeasureAgainstFill(state, [&](int) { benchmark::DoNotOptimize(ArenaFromImage(image)); });
}
BENCHMARK(BM_ReadArenaImage)->Arg(1)->Arg(0)->ArgName("borders");

} // namespace
} // namespace vorlath::bench
