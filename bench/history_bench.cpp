// What the edit history adds to a drag step of a size-15 brush: the same sweep
// with the arena's changes going nowhere, and through the editor, whose
// history records it inside a stroke that ends every 50 steps, as a release of
// the button would end it.
#include "arena/arena.h"
#include "arena/brush.h"
#include "document/arena_editor.h"
#include "null_hooks.h"

#include <benchmark/benchmark.h>

namespace vorlath::bench {
namespace {

// Right painting Platform and back left painting Lava, one cell a step, so
// that every step changes the column of cells it reaches.
void Sweep(benchmark::State& state, Arena& arena, ArenaEditor* editor) {
    BrushSettings brush;
    brush.ChangeSize(15);
    constexpr int Steps = 50;
    int i = 0;
    for (auto _ : state) {
        const int pass = i / Steps;
        const int step = i % Steps;
        const bool right = pass % 2 == 0;
        if (editor && step == 0) {
            editor->Release();
            editor->BeginStroke();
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
    ArenaEditor editor;
    editor.New();
    editor.BeginHistory();
    Sweep(state, editor.EditableArena(), &editor);
    state.counters["steps"] = static_cast<double>(editor.History().StepCount());
    state.counters["history_kb"] = static_cast<double>(editor.History().Bytes()) / 1024;
}
BENCHMARK(BM_DragStepBrush15Recorded);

// 1000 whole-arena steps: the memory the history then holds.
void BM_ThousandWholeArenaSteps(benchmark::State& state) {
    ArenaEditor editor;
    for (auto _ : state) {
        editor.BeginHistory();
        for (int step = 0; step < 1000; ++step) {
            editor.SelectType(step % TerrainTypeCount);
            editor.FillAll();
        }
    }
    state.counters["steps"] = static_cast<double>(editor.History().StepCount());
    state.counters["history_mb"] = static_cast<double>(editor.History().Bytes()) / (1 << 20);
}
BENCHMARK(BM_ThousandWholeArenaSteps)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vorlath::bench
