#include "arena/cell_step.h"
#include "support/arena_fixture.h"

namespace vorlath::test {
namespace {

class CellStepTest : public ArenaFixture {};

// Steps of every size keep their cells in the smaller of the two forms, and
// replay them both ways as one reported operation.
TEST_F(CellStepTest, UndoAndRedoPutBackEveryCellOfStepsOfAnySize) {
    struct Case {
        int cells;
        std::size_t maxBytes;
    };
    const Case cases[] = {
        {1, 3}, {2, 6}, {1408, 3 * 1408}, {1409, CellTotal}, {CellTotal, CellTotal}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cells);
        // A picture of all types first, so that undo has more than Lava to put back.
        arena.Operation([&] {
            for (int index = 0; index < CellTotal; ++index)
                arena.SetCell(index % GridSize, index / GridSize, (index * 5) % TerrainTypeCount);
        });
        const ArenaGrid before = arena.Grid();
        ChangeSet changes;
        // Spread over the grid, each cell to the next type.
        const int stride = CellTotal / c.cells;
        for (int n = 0; n < c.cells; ++n) {
            const int index = n * stride;
            const int column = index % GridSize, row = index / GridSize;
            const CellType old = arena.Cell(column, row);
            const CellType now = (old + 1) % TerrainTypeCount;
            arena.SetCell(column, row, now);
            changes.Record(column, row, old, now);
        }
        const ArenaGrid after = arena.Grid();
        const CellStep step(changes);
        EXPECT_LE(step.Bytes(), c.maxBytes);

        hooks.Clear();
        step.Undo(arena);
        EXPECT_EQ(arena.Grid(), before);
        EXPECT_EQ(arena.Counts(), Recount());
        EXPECT_EQ(hooks.reports, 1);
        EXPECT_EQ(static_cast<int>(hooks.changed.size()), c.cells);

        step.Redo(arena);
        EXPECT_EQ(arena.Grid(), after);
        EXPECT_EQ(arena.Counts(), Recount());
    }
}

TEST_F(CellStepTest, CellsThatEndAsTheyBeganAreNotKept) {
    ChangeSet changes;
    changes.Record(3, 3, Lava, Ice);
    changes.Record(3, 3, Ice, Lava);
    const CellStep step(changes);
    EXPECT_TRUE(step.Empty());
    step.Undo(arena);
    EXPECT_EQ(hooks.reports, 0);
}

} // namespace
} // namespace vorlath::test
