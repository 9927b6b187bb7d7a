#pragma once

#include "arena/arena.h"
#include "support/recount.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>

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

// The oracle's own reading of the digit of cell (0 to 4224) in a code: the
// character as a signed byte, less 32, divided by 10 with truncation.
inline int CodeDigit(const std::uint8_t* code, int cell) {
    const std::uint8_t byte = code[cell / 2];
    const int value = (byte < 128 ? byte : byte - 256) - 32;
    return cell % 2 == 0 ? value / 10 : value % 10;
}

// Every cell holds a terrain type and the counts equal a fresh recount.
inline void CheckArenaInvariants(const Arena& arena) {
    const TypeCounts counts = test::Recount(arena.Grid());
    // The recount leaves out cells that hold no terrain type.
    Check(std::accumulate(counts.begin(), counts.end(), 0) == CellTotal,
          "a cell holds no terrain type");
    Check(counts == arena.Counts(), "counts differ from a recount");
}

} // namespace vorlath::fuzz
