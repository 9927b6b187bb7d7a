// The cells of the shape tools: lines, rectangles and ellipses, exact and
// symmetric, and the end Shift keeps.
#include "arena/shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vorlath::test {
namespace {

// A shape drawn from its box's bottom-left corner: '#' for a cell of the shape,
// '.' for one of the box outside it; the last line is the box's bottom row.
std::vector<std::string> Drawn(ShapeKind kind, CellPos from, CellPos to) {
    const int left = std::min(from.Column, to.Column);
    const int bottom = std::min(from.Row, to.Row);
    const int width = std::abs(to.Column - from.Column) + 1;
    const int height = std::abs(to.Row - from.Row) + 1;
    std::vector<std::string> picture(height, std::string(width, '.'));
    for (const CellPos cell : ShapeCells(kind, from, to))
        picture[height - 1 - (cell.Row - bottom)][cell.Column - left] = '#';
    return picture;
}

TEST(ShapeCellsTest, DrawsEachShapeCellByCell) {
    struct Case {
        const char* name;
        ShapeKind kind;
        CellPos from, to;
        std::vector<std::string> picture;
    };
    const Case cases[] = {
        {"rectangle 5 x 4",
         ShapeKind::Rectangle,
         {10, 10},
         {14, 13},
         {"#####", //
          "#...#", //
          "#...#", //
          "#####"}},
        {"rectangle 2 x 2", ShapeKind::Rectangle, {3, 3}, {4, 4}, {"##", "##"}},
        {"rectangle 1 x 3", ShapeKind::Rectangle, {3, 3}, {3, 5}, {"#", "#", "#"}},
        {"filled rectangle 3 x 2", ShapeKind::FilledRectangle, {5, 6}, {3, 5}, {"###", "###"}},
        {"filled ellipse 1 x 1", ShapeKind::FilledEllipse, {9, 9}, {9, 9}, {"#"}},
        // Every centre of a 3 x 3 box lies within the inscribed circle.
        {"filled ellipse 3 x 3", ShapeKind::FilledEllipse, {0, 0}, {2, 2}, {"###", "###", "###"}},
        {"filled ellipse 4 x 4",
         ShapeKind::FilledEllipse,
         {0, 0},
         {3, 3},
         {".##.", //
          "####", //
          "####", //
          ".##."}},
        {"filled ellipse 5 x 5",
         ShapeKind::FilledEllipse,
         {0, 0},
         {4, 4},
         {".###.", //
          "#####", //
          "#####", //
          "#####", //
          ".###."}},
        {"filled ellipse 8 x 4",
         ShapeKind::FilledEllipse,
         {20, 30},
         {27, 33},
         {".######.", //
          "########", //
          "########", //
          ".######."}},
        // The top and bottom centres of a narrow box lie outside its ellipse.
        {"filled ellipse 2 x 10",
         ShapeKind::FilledEllipse,
         {0, 0},
         {1, 9},
         {"..", "##", "##", "##", "##", "##", "##", "##", "##", ".."}},
        {"filled ellipse 1 x 4", ShapeKind::FilledEllipse, {0, 0}, {0, 3}, {"#", "#", "#", "#"}},
        {"ellipse 7 x 7",
         ShapeKind::Ellipse,
         {0, 0},
         {6, 6},
         {"..###..", //
          ".#...#.", //
          "#.....#", //
          "#.....#", //
          "#.....#", //
          ".#...#.", //
          "..###.."}},
        {"ellipse 9 x 5",
         ShapeKind::Ellipse,
         {0, 0},
         {8, 4},
         {"..#####..", //
          "##.....##", //
          "#.......#", //
          "##.....##", //
          "..#####.."}},
        {"ellipse 4 x 4",
         ShapeKind::Ellipse,
         {0, 0},
         {3, 3},
         {".##.", //
          "#..#", //
          "#..#", //
          ".##."}},
        {"line",
         ShapeKind::Line,
         {0, 0},
         {4, 2},
         {"...##", //
          ".##..", //
          "#...."}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Drawn(c.kind, c.from, c.to), c.picture) << c.name;
        // From the opposite corner, and from the other two, the same cells.
        EXPECT_EQ(Drawn(c.kind, c.to, c.from), c.picture) << c.name << " backwards";
        if (c.kind != ShapeKind::Line) {
            EXPECT_EQ(Drawn(c.kind, {c.from.Column, c.to.Row}, {c.to.Column, c.from.Row}),
                      c.picture)
                << c.name << " other diagonal";
        }
    }
}

using CellSetOf = std::set<std::pair<int, int>>;

CellSetOf SetOf(const std::vector<CellPos>& cells) {
    CellSetOf set;
    for (const CellPos cell : cells)
        set.insert({cell.Column, cell.Row});
    return set;
}

bool InRowOrderOnce(const std::vector<CellPos>& cells) {
    return std::is_sorted(cells.begin(), cells.end(),
                          [](CellPos a, CellPos b) {
                              return a.Row != b.Row ? a.Row < b.Row : a.Column < b.Column;
                          }) &&
           SetOf(cells).size() == cells.size();
}

// Every box of 1 to 18 cells a side, even and odd alike.
TEST(ShapeCellsTest, RectanglesAndEllipsesAreSymmetricAndExact) {
    for (int width = 1; width <= 18; ++width) {
        for (int height = 1; height <= 18; ++height) {
            const CellPos from{20, 30};
            const CellPos to{20 + width - 1, 30 + height - 1};
            SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
            std::vector<std::vector<CellPos>> shapes;
            for (const ShapeKind kind : {ShapeKind::Rectangle, ShapeKind::FilledRectangle,
                                         ShapeKind::Ellipse, ShapeKind::FilledEllipse}) {
                const std::vector<CellPos> cells = ShapeCells(kind, from, to);
                EXPECT_TRUE(InRowOrderOnce(cells));
                // Turned side for side and end for end, each shape is itself.
                CellSetOf flipped;
                for (const CellPos cell : cells) {
                    flipped.insert({from.Column + to.Column - cell.Column, cell.Row});
                    EXPECT_TRUE(SetOf(cells).count({cell.Column, from.Row + to.Row - cell.Row}));
                }
                EXPECT_EQ(flipped, SetOf(cells));
                shapes.push_back(cells);
            }
            // A closed outline, corners once: 2w + 2h - 4 cells of a box of
            // two or more a side.
            const std::size_t edge = width == 1 || height == 1
                                         ? static_cast<std::size_t>(width * height)
                                         : static_cast<std::size_t>(2 * width + 2 * height - 4);
            EXPECT_EQ(shapes[0].size(), edge);
            EXPECT_EQ(shapes[1].size(), static_cast<std::size_t>(width * height));
            // The filled ellipse against the centres worked out in floating
            // point; no centre of these boxes lies on the ellipse's edge.
            CellSetOf inside;
            for (int column = from.Column; column <= to.Column; ++column) {
                for (int row = from.Row; row <= to.Row; ++row) {
                    const double x = (column - from.Column + 0.5 - width / 2.0) / (width / 2.0);
                    const double y = (row - from.Row + 0.5 - height / 2.0) / (height / 2.0);
                    if (x * x + y * y < 1)
                        inside.insert({column, row});
                }
            }
            EXPECT_EQ(SetOf(shapes[3]), inside);
            // The outline: the cells of the filled ellipse with a side
            // neighbour outside it.
            CellSetOf outline;
            for (const auto& [column, row] : inside)
                if (!inside.count({column - 1, row}) || !inside.count({column + 1, row}) ||
                    !inside.count({column, row - 1}) || !inside.count({column, row + 1}))
                    outline.insert({column, row});
            EXPECT_EQ(SetOf(shapes[2]), outline);
        }
    }
}

TEST(ShapeCellsTest, DragsFarOffTheGridKeepOnlyCellsNearIt) {
    for (const ShapeKind kind : {ShapeKind::Line, ShapeKind::Rectangle, ShapeKind::FilledRectangle,
                                 ShapeKind::Ellipse, ShapeKind::FilledEllipse}) {
        for (const CellPos far :
             {CellPos{100000, -100000}, CellPos{-3000, 40}, CellPos{2000000000, 5}}) {
            const std::vector<CellPos> cells = ShapeCells(kind, {30, 30}, far);
            EXPECT_TRUE(InRowOrderOnce(cells));
            for (const CellPos cell : cells) {
                EXPECT_GE(std::min(cell.Column, cell.Row), -ShapeReach);
                EXPECT_LE(std::max(cell.Column, cell.Row), GridSize - 1 + ShapeReach);
            }
        }
        // A long flat box still crosses the grid.
        EXPECT_FALSE(ShapeCells(kind, {30, 30}, {2000000000, 5}).empty());
    }
    // A box wholly off the grid has no cells to give.
    EXPECT_TRUE(ShapeCells(ShapeKind::FilledRectangle, {-30, 5}, {-9, 9}).empty());
}

TEST(KeptEndTest, KeepsASquareBoxOrALineAtAQuarterOrAnEighthTurn) {
    struct Case {
        ShapeKind kind;
        CellPos to;
        CellPos kept;
    };
    const CellPos from{10, 10};
    const Case cases[] = {
        // Squares take the longer side, toward the pointer.
        {ShapeKind::Rectangle, {14, 12}, {14, 14}},
        {ShapeKind::Rectangle, {7, 17}, {3, 17}},
        {ShapeKind::FilledEllipse, {4, 8}, {4, 4}},
        {ShapeKind::Ellipse, {12, 3}, {17, 3}},
        {ShapeKind::FilledRectangle, {10, 10}, {10, 10}},
        {ShapeKind::Rectangle, {10, 15}, {15, 15}},
        // Lines: within 22.5 degrees of an axis, along it.
        {ShapeKind::Line, {20, 14}, {20, 10}}, // 4 / 10 < 0.414
        {ShapeKind::Line, {20, 15}, {20, 20}}, // 5 / 10 > 0.414: diagonal
        {ShapeKind::Line, {6, 0}, {10, 0}},
        {ShapeKind::Line, {0, 13}, {0, 10}},
        {ShapeKind::Line, {3, 4}, {3, 3}},
        {ShapeKind::Line, {14, 18}, {18, 18}}, // 4 / 8 > 0.414: diagonal
        {ShapeKind::Line, {13, 18}, {10, 18}}, // 3 / 8 < 0.414
        {ShapeKind::Line, {10, 10}, {10, 10}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeptEnd(c.kind, from, c.to), c.kept) << c.to.Column << "," << c.to.Row;
}

TEST(ShapeOfToolTest, OnlyTheShapeToolsDrawShapes) {
    EXPECT_EQ(ShapeOfTool(EditTool::Line), ShapeKind::Line);
    EXPECT_EQ(ShapeOfTool(EditTool::Rectangle), ShapeKind::Rectangle);
    EXPECT_EQ(ShapeOfTool(EditTool::FilledRectangle), ShapeKind::FilledRectangle);
    EXPECT_EQ(ShapeOfTool(EditTool::Ellipse), ShapeKind::Ellipse);
    EXPECT_EQ(ShapeOfTool(EditTool::FilledEllipse), ShapeKind::FilledEllipse);
    for (const EditTool tool : {EditTool::Brush, EditTool::FloodFill, EditTool::Select})
        EXPECT_EQ(ShapeOfTool(tool), std::nullopt);
}

} // namespace
} // namespace vorlath::test
