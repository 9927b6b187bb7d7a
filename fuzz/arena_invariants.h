#pragma once

#include "arena/arena.h"

#include <cstdio>
#include <cstdlib>

namespace vorlath::fuzz {

// Stops the run with a message; libFuzzer keeps the input that got here.
[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

inline void Check(bool holds, const char* what) {
    if (!holds)
        Fail(what);
}

// Every cell holds a terrain type and the counts equal a fresh recount.
inline void CheckArenaInvariants(const Arena& arena) {
    TypeCounts counts{};
    for (int column = 0; column < GridSize; ++column)
        for (int row = 0; row < GridSize; ++row) {
            const CellType type = arena.Cell(column, row);
            Check(IsTerrainType(type), "a cell holds no terrain type");
            ++counts[type];
        }
    Check(counts == arena.Counts(), "counts differ from a recount");
}

} // namespace vorlath::fuzz
