// Mirror painting: the mirror places of a cell, and the brush and the flood
// fill repeated at them as one operation.
#include "arena/brush.h"
#include "arena/flood_fill.h"
#include "arena/mirror.h"
#include "arena/pointer_input.h"
#include "support/arena_fixture.h"
#include "support/painting_settings.h"

#include <vector>

namespace vorlath::test {
namespace {

std::vector<CellPos> PlacesOf(CellPos cell, MirrorModes modes) {
    const MirrorPlaces places = MirrorPlacesOf(cell, modes);
    return {places.begin(), places.end()};
}

TEST(MirrorPlacesTest, EachPlaceOnceStartingWithTheCellItself) {
    struct Case {
        CellPos cell;
        MirrorModes modes;
        std::vector<CellPos> places;
    };
    const Case cases[] = {
        {{3, 10}, NoMirror, {{3, 10}}},
        {{3, 10}, LeftRight, {{3, 10}, {61, 10}}},
        {{3, 10}, TopBottom, {{3, 10}, {3, 54}}},
        {{3, 10}, FourWay, {{3, 10}, {61, 10}, {3, 54}, {61, 54}}},
        {{0, 64}, FourWay, {{0, 64}, {64, 64}, {0, 0}, {64, 0}}},
        // On an axis a cell is its own image.
        {{32, 10}, LeftRight, {{32, 10}}},
        {{32, 10}, FourWay, {{32, 10}, {32, 54}}},
        {{5, 32}, FourWay, {{5, 32}, {59, 32}}},
        {{32, 32}, FourWay, {{32, 32}}},
        // Off the grid (the top pixel row selects row 65): mirrored all the same.
        {{3, 65}, TopBottom, {{3, 65}, {3, -1}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlacesOf(c.cell, c.modes), c.places) << c.cell.Column << "," << c.cell.Row;
}

using MirrorPaintingTest = ArenaFixture;

// Brush sizes 1, 2 and 15 at the centre, the bottom edge and the bottom-left
// corner, in each mode: how many cells one press changes.
TEST_F(MirrorPaintingTest, ABrushSquareIsPaintedAtItsMirrorPlacesOnce) {
    struct Case {
        const char* where;
        int x, y;
        int size;
        int none, leftRight, topBottom, fourWay;
    };
    const Case cases[] = {
        // (32,32) lies on both axes; squares around it are their own images.
        {"centre", 325, 325, 1, 1, 1, 1, 1},
        {"centre", 325, 325, 2, 4, 6, 6, 9}, // columns and rows 32..33
        {"centre", 325, 325, 15, 225, 225, 225, 225},
        // (32,0): on the left-right axis, at the bottom edge.
        {"edge", 325, 649, 1, 1, 1, 2, 2},
        {"edge", 325, 649, 2, 2, 3, 4, 6}, // columns 32..33 of row 0
        {"edge", 325, 649, 15, 120, 120, 240, 240},
        // (0,0): clipped squares, images in the other corners.
        {"corner", 0, 649, 1, 1, 2, 2, 4},
        {"corner", 0, 649, 2, 1, 2, 2, 4},
        {"corner", 0, 649, 15, 64, 128, 128, 256},
    };
    for (const Case& c : cases) {
        const int expected[] = {c.none, c.leftRight, c.topBottom, c.fourWay};
        const MirrorModes modes[] = {NoMirror, LeftRight, TopBottom, FourWay};
        for (int m = 0; m < 4; ++m) {
            arena.FillArena(Lava);
            hooks.Clear();
            BrushSettings brush;
            brush.ChangeSize(c.size);
            ApplyBrush(arena, c.x, c.y, Ice, brush, ImageGeometry{}, modes[m]);
            SCOPED_TRACE(testing::Message() << c.where << " size " << c.size << " mode " << m);
            EXPECT_EQ(arena.Counts()[Ice], expected[m]);
            EXPECT_EQ(static_cast<int>(hooks.changed.size()), expected[m]);
            EXPECT_EQ(hooks.reports, 1);
            EXPECT_TRUE(Symmetric(modes[m]));
            EXPECT_EQ(arena.Counts(), Recount());
        }
    }
}

TEST_F(MirrorPaintingTest, WithoutAMirrorTheBrushPaintsWhatItAlwaysDid) {
    BrushSettings brush;
    brush.ChangeSize(3);
    ApplyBrush(arena, 649, 0, Ice, brush, ImageGeometry{}, NoMirror);
    EXPECT_EQ(hooks.ChangedCells(), (std::vector<CellPos>{{63, 64}, {64, 64}}));
}

TEST_F(MirrorPaintingTest, ADragStepIsMirroredToo) {
    PointerSettings settings;
    settings.SelectedType = Revive;
    settings.Mirror = FourWay;
    MoveOverImage(arena, ButtonsHeld{true, false}, 15, 635, settings); // cell (1,1)
    EXPECT_EQ(hooks.ChangedCells(), (std::vector<CellPos>{{1, 1}, {63, 1}, {1, 63}, {63, 63}}));
    EXPECT_EQ(hooks.reports, 1);
}

// The arena split by a wall of Platform down the middle column; the fill
// starts on the left at (10,20).
TEST_F(MirrorPaintingTest, AFloodFillStartsAgainAtEachMirrorPlace) {
    struct Case {
        const char* name;
        MirrorModes modes;
        bool wall;
        CellType rightSide; // what the right half holds before the fill
        int ice;            // Ice cells after the fill
        int reviveLeft;     // Revive cells left after it
    };
    const int half = 32 * GridSize;
    const Case cases[] = {
        {"no mirror", NoMirror, true, Lava, half, 0},
        {"mirror in another region", LeftRight, true, Lava, 2 * half, 0},
        {"another type found there", LeftRight, true, Revive, 2 * half, 0},
        {"mirror already holds the type", LeftRight, true, Ice, 2 * half, 0},
        {"mirror in the same region", TopBottom, false, Lava, CellTotal, 0},
        {"four ways over the wall", FourWay, true, Revive, 2 * half, 0},
    };
    for (const Case& c : cases) {
        arena.FillArena(Lava);
        arena.Operation([&] {
            for (int row = 0; row < GridSize; ++row) {
                for (int column = 33; column < GridSize; ++column)
                    arena.SetCell(column, row, c.rightSide);
                if (c.wall)
                    arena.SetCell(32, row, Platform);
            }
        });
        hooks.Clear();
        FloodFill(arena, 105, 445, Ice, ImageGeometry{}, c.modes);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(arena.Cell(10, 20), Ice);
        EXPECT_EQ(arena.Counts()[Ice], c.ice);
        EXPECT_EQ(arena.Counts()[Revive], c.reviveLeft);
        EXPECT_EQ(arena.Counts()[Platform], c.wall ? GridSize : 0);
        EXPECT_LE(hooks.reports, 1);
    }
}

TEST_F(MirrorPaintingTest, AMirroredFillIsOneOperation) {
    for (int row = 0; row < GridSize; ++row)
        arena.SetCell(32, row, Platform);
    hooks.Clear();
    FloodFill(arena, 105, 445, Ice, ImageGeometry{}, LeftRight);
    EXPECT_EQ(hooks.reports, 1);
    EXPECT_EQ(static_cast<int>(hooks.changed.size()), 64 * GridSize);
}

} // namespace
} // namespace vorlath::test
