#include "arena/brush.h"
#include "arena/pointer_input.h"
#include "support/arena_fixture.h"
#include "support/painting_settings.h"

#include <vector>

namespace vorlath::test {
namespace {

// The cells of a square of columns and rows (bounds included), in row order.
std::vector<CellPos> CellsOf(int firstColumn, int lastColumn, int firstRow, int lastRow) {
    std::vector<CellPos> cells;
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column)
            cells.push_back({column, row});
    return cells;
}

struct BrushCase {
    int size;
    int x;
    int y;
    std::vector<CellPos> cells;
};

class BrushTest : public ArenaFixture {};

TEST_F(BrushTest, PaintsTheSquareOfEachSizeClippedToTheGrid) {
    const std::vector<BrushCase> cases = {
        {1, 325, 325, {{32, 32}}},
        {3, 325, 325, CellsOf(31, 33, 31, 33)},
        {2, 325, 325, CellsOf(32, 33, 32, 33)},
        {2, 324, 326, CellsOf(31, 32, 31, 32)},
        {4, 325, 325, CellsOf(31, 34, 31, 34)},
        {15, 325, 325, CellsOf(25, 39, 25, 39)},
        // Bottom-left pixel.
        {15, 0, 649, CellsOf(0, 7, 0, 7)},
        {14, 0, 649, CellsOf(0, 6, 0, 6)},
        // The top pixel row selects row 65, above the grid.
        {1, 30, 0, {}},
        {1, 0, 0, {}},
        // Top-right pixel: the centre cell (64, 65) is off the grid.
        {3, 649, 0, {{63, 64}, {64, 64}}},
        {2, 649, 0, {{64, 64}}},
        // X = S is column 65, one beyond the grid.
        {1, 650, 325, {}},
        {3, 650, 325, CellsOf(64, 64, 31, 33)},
        {2, 650, 325, CellsOf(64, 64, 32, 33)},
        // Beyond the image while a button is held.
        {15, -30, 700, CellsOf(0, 4, 0, 2)},
        {14, 900, -200, {}},
    };
    for (const BrushCase& c : cases) {
        hooks.Clear();
        ApplyBrush(arena, c.x, c.y, Ice, BrushOfSize(c.size), ImageGeometry{});
        EXPECT_EQ(hooks.ChangedCells(), c.cells)
            << "size " << c.size << " at " << c.x << "," << c.y;
        for (const CellPos& cell : c.cells)
            EXPECT_EQ(arena.Cell(cell.Column, cell.Row), Ice);
        EXPECT_EQ(arena.Counts()[Ice], static_cast<int>(c.cells.size()));
        arena.FillArena(Lava);
    }
}

TEST_F(BrushTest, GeometryIsTakenFromTheCaller) {
    // Cells of 4 pixels on a 260-pixel image: pixel (10, 250) lies in column 2, row 2.
    ApplyBrush(arena, 10, 250, Ice, BrushOfSize(1), ImageGeometry{4, 260});
    EXPECT_EQ(hooks.ChangedCells(), (std::vector<CellPos>{{2, 2}}));
}

TEST_F(BrushTest, PaintingCellsOfTheSameTypeChangesNothing) {
    ApplyBrush(arena, 325, 325, Lava, BrushOfSize(15), ImageGeometry{});
    EXPECT_TRUE(hooks.changed.empty());
    EXPECT_FALSE(hooks.modified);
    EXPECT_EQ(arena.Counts()[Lava], CellTotal);
}

TEST(BrushSettingsTest, SizeOneKeepsTheEvenFlagAndOtherSizesSetIt) {
    struct Step {
        int size;
        int radius;
        bool even;
    };
    const Step steps[] = {{1, 0, false}, {2, 1, true},  {1, 0, true},   {3, 1, false},
                          {1, 0, false}, {14, 7, true}, {15, 7, false}, {4, 2, true},
                          {1, 0, true},  {5, 2, false}};
    BrushSettings brush;
    for (const Step& step : steps) {
        brush.ChangeSize(step.size);
        EXPECT_EQ(brush.BrushRadius, step.radius) << step.size;
        EXPECT_EQ(brush.EvenSize, step.even) << step.size;
    }
}

TEST_F(BrushTest, SizeOneAfterAnEvenSizePaintsOneCell) {
    BrushSettings brush;
    brush.ChangeSize(4);
    brush.ChangeSize(1);
    ApplyBrush(arena, 325, 325, Ice, brush, ImageGeometry{});
    EXPECT_EQ(hooks.ChangedCells(), (std::vector<CellPos>{{32, 32}}));
}

TEST(CellAtPointerTest, CountsRowsFromTheBottomEdgeAndTruncates) {
    const ImageGeometry geometry;
    struct Case {
        int x, y;
        CellPos cell;
    };
    const Case cases[] = {
        {0, 650, {0, 0}},   {9, 641, {0, 0}},     {10, 640, {1, 1}},   {325, 325, {32, 32}},
        {649, 1, {64, 64}}, {649, 10, {64, 64}},  {30, 0, {3, 65}},    {650, 325, {65, 32}},
        {-1, 325, {0, 32}}, {-10, 325, {-1, 32}}, {325, 651, {32, 0}}, {325, 660, {32, -1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CellAtPointer(c.x, c.y, geometry), c.cell) << c.x << "," << c.y;
}

} // namespace
} // namespace vorlath::test
