#include "arena/flood_fill.h"
#include "support/arena_fixture.h"
#include "support/ascii_grid.h"

#include <string>
#include <vector>

namespace vorlath::test {
namespace {

class FloodFillTest : public ArenaFixture {};

TEST_F(FloodFillTest, AnArenaOfOneTypeChangesWhole) {
    FloodFill(arena, 325, 325, Platform, ImageGeometry{});
    EXPECT_EQ(arena.Counts()[Platform], CellTotal);
    EXPECT_EQ(arena.Counts()[Lava], 0);
    EXPECT_EQ(hooks.changed.size(), static_cast<std::size_t>(CellTotal));
    EXPECT_TRUE(hooks.modified);
}

TEST_F(FloodFillTest, ClosedRegionChangesAlone) {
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
    EXPECT_EQ(hooks.changed.size(), 6u);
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
    EXPECT_EQ(hooks.changed.size(), 1u);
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
    EXPECT_EQ(hooks.changed.size(), 3u);
}

TEST_F(FloodFillTest, NoOpCasesTouchNothing) {
    FloodFillCell(arena, 10, 10, Lava);                 // same type
    FloodFill(arena, 30, 0, Platform, ImageGeometry{}); // top pixel row: row 65
    FloodFill(arena, -15, 325, Platform, ImageGeometry{});
    FloodFill(arena, 325, 700, Platform, ImageGeometry{});
    FloodFillCell(arena, 10, 10, Unset); // no terrain type: would never end
    FloodFillCell(arena, 10, 10, 7);
    EXPECT_TRUE(hooks.changed.empty());
    EXPECT_FALSE(hooks.modified);
    EXPECT_EQ(arena.Counts()[Lava], CellTotal);
}

} // namespace
} // namespace vorlath::test
