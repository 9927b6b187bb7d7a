#include "support/arena_fixture.h"

#include <algorithm>

namespace vorlath::test {
namespace {

TEST(FirstNewTest, FillingAnUnsetGridCountsEveryCellAsLava) {
    RecordingHooks hooks;
    Arena arena(hooks);
    EXPECT_EQ(arena.Counts(), TypeCounts{});
    EXPECT_EQ(arena.Cell(0, 0), Unset);

    arena.FillArena(Lava);
    EXPECT_EQ(arena.Counts(), (TypeCounts{CellTotal, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(arena.NoReviveArea());
    EXPECT_FALSE(arena.TooManyPillars());
    ASSERT_EQ(hooks.changed.size(), static_cast<std::size_t>(CellTotal));
    EXPECT_EQ(hooks.changed.front(), (RecordingHooks::Change{0, 0, Unset, Lava}));
    EXPECT_TRUE(hooks.modified);
}

class FillArenaTest : public ArenaFixture {};

TEST_F(FillArenaTest, ReportsEveryCellInRowOrderFromTheBottomLeft) {
    arena.FillArena(Platform);
    const auto changed = hooks.ChangedCells();
    ASSERT_EQ(changed.size(), static_cast<std::size_t>(CellTotal));
    for (int i = 0; i < CellTotal; ++i)
        ASSERT_EQ(changed[i], (CellPos{i % GridSize, i / GridSize})) << i;
    EXPECT_EQ(arena.Counts(), (TypeCounts{0, 0, CellTotal, 0, 0, 0, 0}));
}

TEST_F(FillArenaTest, ResetOfAnAllLavaArenaChangesNothing) {
    arena.FillArena(Lava);
    EXPECT_FALSE(hooks.modified);
    EXPECT_TRUE(hooks.changed.empty());
}

TEST_F(FillArenaTest, FillWithPillarsOrReviveSetsTheWarnings) {
    arena.FillArena(LavaPillar);
    EXPECT_EQ(arena.PillarCount(), CellTotal);
    EXPECT_TRUE(arena.TooManyPillars());
    arena.FillArena(Revive);
    EXPECT_FALSE(arena.TooManyPillars());
    EXPECT_FALSE(arena.NoReviveArea());
    EXPECT_EQ(arena.Counts(), Recount());
}

// A load replaces the grid in one operation; a cell the new grid holds no
// terrain type for keeps its own.
TEST_F(FillArenaTest, ReplacingTheGridTakesEachTerrainTypeAndLeavesTheRest) {
    arena.FillArena(Lava);
    hooks.changed.clear();
    ArenaGrid grid;
    for (int column = 0; column < GridSize; ++column)
        for (int row = 0; row < GridSize; ++row)
            grid[column][row] = (column + 2 * row) % 9; // 7 and 8 hold no terrain type
    arena.ReplaceGrid(grid);
    for (int column = 0; column < GridSize; ++column)
        for (int row = 0; row < GridSize; ++row)
            ASSERT_EQ(arena.Cell(column, row),
                      IsTerrainType(grid[column][row]) ? grid[column][row] : Lava)
                << column << ", " << row;
    EXPECT_EQ(arena.Counts(), Recount());
    const auto changed = hooks.ChangedCells();
    EXPECT_TRUE(std::is_sorted(changed.begin(), changed.end(), [](CellPos a, CellPos b) {
        return a.Row != b.Row ? a.Row < b.Row : a.Column < b.Column;
    }));
}

} // namespace
} // namespace vorlath::test
