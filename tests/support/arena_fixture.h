#pragma once

#include "arena/arena.h"
#include "support/recording_hooks.h"

#include <gtest/gtest.h>

#include <numeric>

namespace vorlath::test {

// An all-Lava arena that has just been saved: the document unmodified, and a
// recorder with nothing recorded yet.
class ArenaFixture : public ::testing::Test {
  protected:
    ArenaFixture() {
        arena.FillArena(Lava);
        hooks.Clear();
        hooks.modified = false;
    }

    // Counts the grid from scratch, to check the incremental counts against.
    TypeCounts Recount() const {
        TypeCounts counts{};
        for (int column = 0; column < GridSize; ++column)
            for (int row = 0; row < GridSize; ++row)
                if (IsTerrainType(arena.Cell(column, row)))
                    ++counts[arena.Cell(column, row)];
        return counts;
    }

    RecordingHooks hooks;
    Arena arena{hooks};
};

} // namespace vorlath::test
