#include "arena/flood_fill.h"
#include "support/arena_fixture.h"
#include "support/ascii_grid.h"

#include <vector>

namespace vorlath::test {
namespace {

using Event = RecordingHooks::Event;

// The cells whose type changed, in the order they changed: the draw that
// follows each modified-rule call.
std::vector<Event> ChangedCells(const RecordingHooks& hooks) {
    std::vector<Event> changed;
    bool changing = false;
    for (const Event& event : hooks.events) {
        if (event.kind == Event::MarkModified)
            changing = true;
        else if (event.kind == Event::Draw && changing) {
            changed.push_back(event);
            changing = false;
        }
    }
    return changed;
}

class FloodFillTest : public ArenaFixture {};

TEST_F(FloodFillTest, ChangesCellsBreadthFirstRightLeftUpDown) {
    FloodFillCell(arena, 32, 32, Platform);
    const std::vector<Event> fromCentre = {
        Drawn(32, 32), Drawn(33, 32), Drawn(31, 32), Drawn(32, 33), Drawn(32, 31),
        Drawn(34, 32), Drawn(33, 33), Drawn(33, 31), Drawn(30, 32), Drawn(31, 33),
        Drawn(31, 31), Drawn(32, 34), Drawn(32, 30)};
    auto changed = ChangedCells(hooks);
    ASSERT_EQ(changed.size(), static_cast<size_t>(CellTotal));
    EXPECT_EQ(std::vector<Event>(changed.begin(), changed.begin() + 13), fromCentre);

    arena.FillArena(Lava);
    hooks.Clear();
    FloodFillCell(arena, 0, 0, Platform);
    const std::vector<Event> fromCorner = {Drawn(0, 0), Drawn(1, 0), Drawn(0, 1),
                                           Drawn(2, 0), Drawn(1, 1), Drawn(0, 2)};
    changed = ChangedCells(hooks);
    EXPECT_EQ(std::vector<Event>(changed.begin(), changed.begin() + 6), fromCorner);
}

TEST_F(FloodFillTest, WholeArenaOfOneTypeTakesTwoCallsPerCellButTheStart) {
    FloodFill(arena, 325, 325, Platform, ImageGeometry{});
    EXPECT_EQ(arena.Counts()[Platform], CellTotal);
    EXPECT_EQ(arena.Counts()[Lava], 0);
    EXPECT_EQ(hooks.draws, 2 * CellTotal - 1);
}

TEST_F(FloodFillTest, ClosedRegionChangesAloneAndTheStartCellIsSetFirst) {
    PaintCorner(arena, {
                           "..#....",
                           ".#.#...",
                           "#...#..",
                           ".#..#..",
                           "..##...",
                       });
    hooks.Clear();
    FloodFillCell(arena, 2, 2, Ice);
    EXPECT_EQ(DrawCorner(arena, 7, 5), (std::vector<std::string>{
                                           "..#....",
                                           ".#I#...",
                                           "#III#..",
                                           ".#II#..",
                                           "..##...",
                                       }));
    EXPECT_EQ(hooks.DrawnCells().front(), Drawn(2, 2));
    EXPECT_EQ(hooks.draws, 2 * 6 - 1);
    EXPECT_EQ(arena.Counts()[Ice], 6);
}

TEST_F(FloodFillTest, RegionsTouchingOnlyAtACornerStayApart) {
    PaintCorner(arena, {
                           "...",
                           "..#",
                           ".#.",
                           "#..",
                       });
    hooks.Clear();
    FloodFillCell(arena, 1, 1, Revive);
    EXPECT_EQ(DrawCorner(arena, 3, 4), (std::vector<std::string>{
                                           "...",
                                           "..#",
                                           ".R.",
                                           "#..",
                                       }));
    EXPECT_EQ(hooks.draws, 1);
}

TEST_F(FloodFillTest, ComparesWithTheStartTypeNotWithTheCellReachedFrom) {
    // Filling the platforms with lava must not spread into the lava around them.
    PaintCorner(arena, {
                           "....",
                           ".##.",
                           ".#..",
                           "....",
                       });
    hooks.Clear();
    FloodFillCell(arena, 1, 1, Lava);
    EXPECT_EQ(arena.Counts()[Lava], CellTotal);
    EXPECT_EQ(hooks.draws, 2 * 3 - 1);
}

TEST_F(FloodFillTest, NoOpCasesTouchNothing) {
    FloodFillCell(arena, 10, 10, Lava);                 // same type
    FloodFill(arena, 30, 0, Platform, ImageGeometry{}); // top pixel row: row 65
    FloodFill(arena, -15, 325, Platform, ImageGeometry{});
    FloodFill(arena, 325, 700, Platform, ImageGeometry{});
    FloodFillCell(arena, 10, 10, Unset); // no terrain type: would never end
    FloodFillCell(arena, 10, 10, 7);
    EXPECT_TRUE(hooks.events.empty());
    EXPECT_FALSE(hooks.modified);
    EXPECT_EQ(arena.Counts()[Lava], CellTotal);
}

} // namespace
} // namespace vorlath::test
