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
// terrain type for keeps its own. Alone, and inside a larger operation that
// changed a cell first, each changed cell is reported once, from its type
// before the operation to its type after, in row order.
TEST_F(FillArenaTest, ReplacingTheGridTakesEachTerrainTypeAndLeavesTheRest) {
    ArenaGrid grid;
    for (int column = 0; column < GridSize; ++column)
        for (int row = 0; row < GridSize; ++row)
            grid[column][row] = (column + 2 * row) % 9; // 7 and 8 hold no terrain type
    for (const bool inside : {false, true}) {
        arena.FillArena(Lava);
        hooks.Clear();
        if (inside)
            arena.Operation([&] {
                arena.SetCell(2, 0, Ice); // grid holds Platform there
                arena.SetCell(7, 0, Ice); // grid holds no terrain type there
                arena.SetCell(9, 0, Ice); // grid holds Lava there
                arena.ReplaceGrid(grid);
            });
        else
            arena.ReplaceGrid(grid);
        EXPECT_EQ(hooks.reports, 1);
        std::vector<RecordingHooks::Change> expected;
        for (int row = 0; row < GridSize; ++row)
            for (int column = 0; column < GridSize; ++column) {
                const CellType wanted = IsTerrainType(grid[column][row])    ? grid[column][row]
                                        : inside && row == 0 && column == 7 ? Ice
                                                                            : Lava;
                ASSERT_EQ(arena.Cell(column, row), wanted) << column << ", " << row;
                if (wanted != Lava)
                    expected.push_back({column, row, Lava, wanted});
            }
        EXPECT_EQ(hooks.changed, expected) << (inside ? "inside" : "alone");
        EXPECT_EQ((std::array{hooks.box.Left, hooks.box.Right, hooks.box.Bottom, hooks.box.Top}),
                  (std::array{0, GridSize - 1, 0, GridSize - 1}));
        EXPECT_EQ(arena.Counts(), Recount());
    }
}

} // namespace
} // namespace vorlath::test
