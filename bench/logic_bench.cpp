#include "arena/arena.h"
#include "document/format/arena_code.h"
#include "gamelink/chat_lines.h"
#include "null_hooks.h"

#include <benchmark/benchmark.h>

namespace vorlath::bench {
namespace {

void BM_FillArena(benchmark::State& state) {
    NullHooks hooks;
    Arena arena(hooks);
    arena.FillArena(Lava);
    CellType type = Platform;
    for (auto _ : state) {
        arena.FillArena(type);
        type = type == Platform ? Lava : Platform;
        benchmark::DoNotOptimize(arena.Counts());
    }
}
BENCHMARK(BM_FillArena);

void PaintStripes(Arena& arena) {
    for (int column = 0; column < GridSize; ++column)
        for (int row = 0; row < GridSize; ++row)
            arena.SetCell(column, row,
                          static_cast<CellType>((column + 3 * row) % TerrainTypeCount));
}

void BM_EncodeArena(benchmark::State& state) {
    NullHooks hooks;
    Arena arena(hooks);
    PaintStripes(arena);
    ArenaRecord record;
    for (auto _ : state) {
        EncodeArena(arena.Grid(), record.Code());
        benchmark::DoNotOptimize(record.Raw().data());
    }
}
BENCHMARK(BM_EncodeArena);

void BM_DecodeArena(benchmark::State& state) {
    NullHooks hooks;
    Arena arena(hooks);
    PaintStripes(arena);
    ArenaRecord record;
    EncodeArena(arena.Grid(), record.Code());
    arena.FillArena(Lava);
    // One walk of the code into a grid, then the grid onto the arena, as a load does.
    for (auto _ : state) {
        arena.ReplaceGrid(*DecodeArena(record.Code()));
        benchmark::DoNotOptimize(arena.Counts());
    }
}
BENCHMARK(BM_DecodeArena);

void BM_BuildChatLines(benchmark::State& state) {
    NullHooks hooks;
    Arena arena(hooks);
    PaintStripes(arena);
    ArenaRecord record;
    EncodeArena(arena.Grid(), record.Code());
    ChatLines lines;
    for (auto _ : state) {
        BuildChatLines(lines, record.Code().first(CodeLength), 2, 3);
        benchmark::DoNotOptimize(lines.Slots.data());
    }
}
BENCHMARK(BM_BuildChatLines);

} // namespace
} // namespace vorlath::bench
