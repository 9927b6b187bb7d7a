#include "support/arena_fixture.h"

namespace vorlath::test {
namespace {

TEST(FirstNewTest, FillingAnUnsetGridCountsEveryCellAsLava) {
    RecordingHooks hooks;
    Arena arena(hooks);
    EXPECT_EQ(arena.Counts(), TypeCounts{});
    EXPECT_EQ(arena.Cell(0, 0), Unset);

    arena.FillArena(Lava);
    EXPECT_EQ(arena.Counts(), (TypeCounts{CellTotal, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(hooks.reviveWarning, "No revive areas defined.");
    EXPECT_EQ(hooks.pillarWarning, "    ");
    EXPECT_EQ(hooks.draws, CellTotal);
    EXPECT_TRUE(hooks.modified);
}

class FillArenaTest : public ArenaFixture {};

TEST_F(FillArenaTest, VisitsRowsFromTheBottomEachFromTheLeft) {
    arena.FillArena(Platform);
    const auto drawn = hooks.DrawnCells();
    ASSERT_EQ(drawn.size(), static_cast<std::size_t>(CellTotal));
    for (int i = 0; i < CellTotal; ++i)
        ASSERT_EQ(drawn[i], Drawn(i % GridSize, i / GridSize)) << i;
}

TEST_F(FillArenaTest, ResetOfAnAllLavaArenaChangesNothing) {
    arena.FillArena(Lava);
    EXPECT_FALSE(hooks.modified);
    EXPECT_EQ(hooks.draws, CellTotal);
    EXPECT_EQ(hooks.events.size(), static_cast<std::size_t>(CellTotal));
}

TEST_F(FillArenaTest, FillWithPillarsEndsWithTheWholeCountInTheWarning) {
    arena.FillArena(LavaPillar);
    EXPECT_EQ(arena.Counts()[LavaPillar], CellTotal);
    EXPECT_EQ(hooks.pillarWarning, "Too many pillars (4225) can cause lag.");
}

TEST_F(FillArenaTest, FillWithReviveClearsTheWarningAtTheFirstCell) {
    arena.FillArena(Revive);
    ASSERT_GE(hooks.events.size(), 3u);
    EXPECT_EQ(hooks.events[1],
              (RecordingHooks::Event{RecordingHooks::Event::ReviveText, "", 0, 0}));
    EXPECT_EQ(hooks.events[2], Drawn(0, 0));
    EXPECT_EQ(arena.Counts(), Recount());
}

} // namespace
} // namespace vorlath::test
