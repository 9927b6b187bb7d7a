#include "arena/arena.h"
#include "arena/brush.h"
#include "arena/flood_fill.h"
#include "document/document.h"
#include "document/format/arena_code.h"
#include "null_hooks.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace vorlath::bench {
namespace {

void BM_ApplyBrushSize15(benchmark::State& state) {
    NullHooks hooks;
    Arena arena(hooks);
    arena.FillArena(Lava);
    BrushSettings brush;
    brush.ChangeSize(15);
    CellType type = Platform;
    for (auto _ : state) {
        ApplyBrush(arena, 325, 325, type, brush, ImageGeometry{});
        type = type == Platform ? Lava : Platform;
        benchmark::DoNotOptimize(arena.Counts());
    }
}
BENCHMARK(BM_ApplyBrushSize15);

// A fill of an arena of one type: every cell changes.
void BM_FloodFillWholeArena(benchmark::State& state) {
    NullHooks hooks;
    Arena arena(hooks);
    arena.FillArena(Lava);
    CellType type = Platform;
    for (auto _ : state) {
        FloodFill(arena, 325, 325, type, ImageGeometry{});
        type = type == Platform ? Lava : Platform;
        benchmark::DoNotOptimize(arena.Counts());
    }
}
BENCHMARK(BM_FloodFillWholeArena);

// Loading a saved file of a varied arena: read, decode onto the grid, the
// description and the status.
void BM_LoadArenaFile(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath("bench.vrl");
    NullHooks hooks;
    Arena arena(hooks);
    Document document(arena);
    document.New();
    document.ChangeDescription(QString(50, u'é'));
    for (int column = 0; column < GridSize; ++column)
        for (int row = 0; row < GridSize; ++row)
            arena.SetCell(column, row, (column * 3 + row * 5 + column * row) % TerrainTypeCount);
    document.SaveArena(path);
    if (!document.File().HasPath) {
        state.SkipWithError("could not write the benchmark's file");
        return;
    }
    for (auto _ : state) {
        document.LoadArena(path);
        benchmark::DoNotOptimize(arena.Counts());
    }
}
BENCHMARK(BM_LoadArenaFile);

} // namespace
} // namespace vorlath::bench
