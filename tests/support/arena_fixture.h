#pragma once

#include "arena/arena.h"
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

    RecordingHooks hooks;
    Arena arena{hooks};
};

} // namespace vorlath::test
