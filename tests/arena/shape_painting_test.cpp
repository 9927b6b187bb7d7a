// Painting a dragged shape: brush squares on its cells and their mirror images,
// as one operation, and the preview of the same cells.
#include "arena/shape_drag.h"
#include "support/arena_fixture.h"
#include "support/ascii_grid.h"
#include "support/cell_pixels.h"
#include "support/painting_settings.h"

#include <string>
#include <vector>

namespace vorlath::test {
namespace {

TEST(SquareOnCellTest, LiesAsAPressInTheMiddleOfTheCell) {
    const ImageGeometry geometry;
    for (int size = MinBrushSize; size <= MaxBrushSize; ++size)
        for (const CellPos cell : {CellPos{0, 0}, CellPos{32, 32}, CellPos{64, 3}, CellPos{70, 68}})
            EXPECT_EQ(SquareOnCell(cell, BrushOfSize(size)),
                      BrushSquareAt(X(cell.Column), Y(cell.Row), BrushOfSize(size), geometry))
                << size;
}

// The two-pass cover against one square per cell, for every size and mode.
TEST(ShapeCoverTest, CoversWhatASquareOnEachCellCovers) {
    const std::vector<std::vector<CellPos>> shapes = {
        {},
        {{0, 0}},
        {{-7, 30}, {71, 30}, {30, -7}, {30, 71}, {-7, -7}},
        ShapeCells(ShapeKind::FilledEllipse, {3, 60}, {50, 20}),
        ShapeCells(ShapeKind::Ellipse, {-5, -3}, {68, 69}),
        ShapeCells(ShapeKind::Line, {2, 9}, {40, 12}),
    };
    for (int size = MinBrushSize; size <= MaxBrushSize; ++size) {
        const BrushSettings brush = BrushOfSize(size);
        for (const MirrorModes mirror : {NoMirror, LeftRight, TopBottom, FourWay}) {
            for (const std::vector<CellPos>& cells : shapes) {
                std::vector<BrushSquare> squares;
                for (const CellPos cell : cells)
                    squares.push_back(SquareOnCell(cell, brush));
                ASSERT_EQ(ShapeCover(cells, brush, mirror), SquaresCover(squares, mirror))
                    << "size " << size << ", " << cells.size() << " cells";
            }
        }
    }
}

class ShapePaintingTest : public ArenaFixture {};

TEST_F(ShapePaintingTest, PaintsTheShapeWithTheBrushAndTheMirrorsAsOneOperation) {
    struct Case {
        const char* name;
        ShapeKind kind;
        CellPos from, to;
        int size;
        MirrorModes mirror;
        std::vector<std::string_view> corner; // the bottom-left 10 x 6 afterwards
        int changed;
    };
    const Case cases[] = {
        {"rectangle",
         ShapeKind::Rectangle,
         {1, 1},
         {4, 3},
         1,
         NoMirror,
         {"..........", //
          "..........", //
          ".RRRR.....", //
          ".R..R.....", //
          ".RRRR.....", //
          ".........."},
         10},
        // Even sizes lie up and to the right of each cell.
        {"rectangle size 2",
         ShapeKind::Rectangle,
         {1, 0},
         {6, 4},
         2,
         NoMirror,
         {".RRRRRRR..", //
          ".RRRRRRR..", //
          ".RR...RR..", //
          ".RR...RR..", //
          ".RRRRRRR..", //
          ".RRRRRRR.."},
         36},
        {"filled ellipse size 3",
         ShapeKind::FilledEllipse,
         {2, 1},
         {4, 3},
         3,
         NoMirror,
         {"..........", //
          ".RRRRR....", //
          ".RRRRR....", //
          ".RRRRR....", //
          ".RRRRR....", //
          ".RRRRR...."},
         25},
        {"line off the grid",
         ShapeKind::Line,
         {-3, 2},
         {2, 2},
         3,
         NoMirror,
         {"..........", //
          "..........", //
          "RRRR......", //
          "RRRR......", //
          "RRRR......", //
          ".........."},
         12},
        {"ellipse, left-right",
         ShapeKind::Ellipse,
         {0, 0},
         {3, 3},
         1,
         LeftRight,
         {"..........", //
          "..........", //
          ".RR.......", //
          "R..R......", //
          "R..R......", //
          ".RR......."},
         16},
    };
    for (const Case& c : cases) {
        arena.FillArena(Lava);
        hooks.Clear();
        ShapeDrag drag(c.kind, c.from, Revive);
        drag.MoveTo(c.to, false);
        const CellSet preview = drag.Cover(BrushOfSize(c.size), c.mirror);
        EXPECT_EQ(hooks.reports, 0) << c.name; // the preview changes nothing
        drag.Paint(arena, BrushOfSize(c.size), c.mirror);
        std::vector<std::string> expected(c.corner.begin(), c.corner.end());
        EXPECT_EQ(DrawCorner(arena, 10, 6), expected) << c.name;
        EXPECT_EQ(arena.Counts()[Revive], c.changed) << c.name;
        EXPECT_EQ(hooks.reports, 1) << c.name;
        EXPECT_EQ(hooks.ChangedCells(), preview.Cells()) << c.name;
    }
}

TEST_F(ShapePaintingTest, MirrorImagesLieAcrossTheAxes) {
    ShapeDrag drag(ShapeKind::FilledRectangle, {2, 3}, LavaPillar);
    drag.MoveTo({4, 4}, false);
    drag.Paint(arena, BrushOfSize(1), FourWay);
    const std::vector<CellPos> expected = {
        {2, 3},  {3, 3},  {4, 3},  {60, 3},  {61, 3},  {62, 3},  //
        {2, 4},  {3, 4},  {4, 4},  {60, 4},  {61, 4},  {62, 4},  //
        {2, 60}, {3, 60}, {4, 60}, {60, 60}, {61, 60}, {62, 60}, //
        {2, 61}, {3, 61}, {4, 61}, {60, 61}, {61, 61}, {62, 61}};
    EXPECT_EQ(hooks.ChangedCells(), expected);
}

TEST(ShapeDragTest, ShiftKeepsTheShapeFromThePress) {
    ShapeDrag circle(ShapeKind::Ellipse, {10, 10}, Platform);
    circle.MoveTo({16, 13}, true);
    EXPECT_EQ(circle.To(), (CellPos{16, 16}));
    // Letting Shift go gives back the box under the pointer.
    circle.MoveTo({16, 13}, false);
    EXPECT_EQ(circle.To(), (CellPos{16, 13}));
    ShapeDrag line(ShapeKind::Line, {10, 10}, Platform);
    line.MoveTo({30, 12}, true);
    EXPECT_EQ(line.To(), (CellPos{30, 10}));
    EXPECT_EQ(line.From(), (CellPos{10, 10}));
}

} // namespace
} // namespace vorlath::test
