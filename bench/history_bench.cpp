// What the edit history adds to a drag step of a size-15 brush: the same sweep
// with the arena's changes going nowhere, and going to the history inside a
// stroke that ends every 50 steps, as a release of the button would end it.
#include "arena/arena.h"
#include "arena/brush.h"
#include "document/document.h"
#include "document/edit_history.h"
#include "null_hooks.h"

#include <benchmark/benchmark.h>

namespace vorlath::bench {
namespace {

class HistoryHooks final : public ArenaHooks {
  public:
    void MarkModified() override {}
    void ArenaChanged(const ChangeSet& changes) override { History->ArenaChanged(changes); }
    EditHistory* History = nullptr;
};

// Right painting Platform and back left painting Lava, one cell a step, so
// that every step changes the column of cells it reaches.
void Sweep(benchmark::State& state, Arena& arena, EditHistory* history) {
    BrushSettings brush;
    brush.ChangeSize(15);
    constexpr int Steps = 50;
    int i = 0;
    for (auto _ : state) {
        const int pass = i / Steps;
        const int step = i % Steps;
        const bool right = pass % 2 == 0;
        if (history && step == 0) {
            history->EndStroke();
            history->BeginStroke();
        }
        const int x = 75 + 10 * (right ? step : Steps - 1 - step);
        ApplyBrush(arena, x, 325, right ? Platform : Lava, brush, ImageGeometry{});
        benchmark::DoNotOptimize(arena.Counts());
        ++i;
    }
}

void BM_DragStepBrush15NotRecorded(benchmark::State& state) {
    NullHooks hooks;
    Arena arena(hooks);
    arena.FillArena(Lava);
    Sweep(state, arena, nullptr);
}
BENCHMARK(BM_DragStepBrush15NotRecorded);

void BM_DragStepBrush15Recorded(benchmark::State& state) {
    HistoryHooks hooks;
    Arena arena(hooks);
    Document document(arena);
    EditHistory history(arena, document);
    hooks.History = &history;
    arena.FillArena(Lava);
    history.Clear();
    Sweep(state, arena, &history);
    state.counters["steps"] = static_cast<double>(history.StepCount());
    state.counters["history_kb"] = static_cast<double>(history.Bytes()) / 1024;
}
BENCHMARK(BM_DragStepBrush15Recorded);

// 1000 whole-arena steps: the memory the history then holds.
void BM_ThousandWholeArenaSteps(benchmark::State& state) {
    HistoryHooks hooks;
    Arena arena(hooks);
    Document document(arena);
    EditHistory history(arena, document);
    hooks.History = &history;
    for (auto _ : state) {
        history.Clear();
        for (int step = 0; step < 1000; ++step)
            arena.FillArena(step % TerrainTypeCount);
    }
    state.counters["steps"] = static_cast<double>(history.StepCount());
    state.counters["history_mb"] = static_cast<double>(history.Bytes()) / (1 << 20);
}
BENCHMARK(BM_ThousandWholeArenaSteps)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vorlath::bench
