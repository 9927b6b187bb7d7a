#pragma once

#include "arena/arena.h"
#include "arena/mirror.h"
#include "support/recording_hooks.h"
#include "support/recount.h"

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

    TypeCounts Recount() const { return test::Recount(arena.Grid()); }

    // Every cell equals its images under the modes.
    bool Symmetric(MirrorModes modes) const {
        for (int column = 0; column < GridSize; ++column)
            for (int row = 0; row < GridSize; ++row)
                for (const CellPos place : MirrorPlacesOf({column, row}, modes))
                    if (arena.Cell(place.Column, place.Row) != arena.Cell(column, row))
                        return false;
        return true;
    }

    RecordingHooks hooks;
    Arena arena{hooks};
};

} // namespace vorlath::test
