// The arena image, however its cells are grouped for drawing (runs, bands of
// rows, rows put together line by line), shows each cell's own picture.
#include "arena/view/arena_drawing.h"
#include "support/random_grid.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace vorlath::test {
namespace {

// The arena drawn one cell at a time from its picture.
QImage CellByCell(const CellPictures& pictures, const ImageGeometry& geometry,
                  const ArenaGrid& grid, bool bordersOn) {
    QImage image(geometry.ImageSide, geometry.ImageSide, CellPictures::Format);
    QPainter painter(&image);
    const int p = geometry.CellPixels;
    for (int column = 0; column < GridSize; ++column)
        for (int row = 0; row < GridSize; ++row) {
            const QRect cell = CellRect(geometry, column, row);
            const CellType type = grid[column][row];
            if (IsTerrainType(type))
                painter.drawImage(cell.topLeft(), pictures.Strip(type, bordersOn),
                                  QRect(0, 0, p, p));
            else
                painter.fillRect(cell, Qt::white);
        }
    return image;
}

struct Grid {
    const char* Name;
    std::function<ArenaGrid()> Make;
};

ArenaGrid Filled(const std::function<CellType(int column, int row)>& type) {
    ArenaGrid grid;
    for (int column = 0; column < GridSize; ++column)
        for (int row = 0; row < GridSize; ++row)
            grid[column][row] = type(column, row);
    return grid;
}

const Grid Grids[] = {
    {"one type", [] { return Filled([](int, int) { return Platform; }); }},
    {"bands of rows", [] { return Filled([](int, int row) { return (row / 7) % 7; }); }},
    {"few runs a row",
     [] { return Filled([](int column, int row) { return (column / 9 + row) % 7; }); }},
    {"a type a cell", [] { return RandomGrid(5); }},
    {"cells not yet set among them",
     [] {
         ArenaGrid grid = RandomGrid(6);
         std::mt19937 random(6);
         for (auto& column : grid)
             for (CellType& cell : column)
                 if (random() % 5 == 0)
                     cell = Unset;
         return grid;
     }},
    {"rows not yet set between",
     [] {
         ArenaGrid grid = RandomGrid(8);
         for (int row = 3; row < GridSize; row += 4)
             for (auto& column : grid)
                 column[row] = Unset;
         return grid;
     }},
};

// Every grid, with borders and without, at the shown size and zoomed; drawn
// whole, then again in random areas over a black image, which is left black
// around them.
TEST(ArenaDrawingTest, EachCellShowsItsOwnPicture) {
    const CellPictures shownPictures(10);
    for (const int cellPixels : {10, 20}) {
        const CellPictures pictures =
            cellPixels == 10 ? shownPictures : shownPictures.Scaled(cellPixels);
        const ImageGeometry geometry{cellPixels, cellPixels * GridSize};
        for (const Grid& made : Grids)
            for (const bool bordersOn : {true, false}) {
                SCOPED_TRACE(::testing::Message() << made.Name << ", cells of " << cellPixels
                                                  << ", borders " << bordersOn);
                const ArenaGrid grid = made.Make();
                const QImage expected = CellByCell(pictures, geometry, grid, bordersOn);
                ASSERT_EQ(DrawArena(pictures, geometry, grid, bordersOn), expected);
                std::mt19937 random(cellPixels);
                for (int i = 0; i < 8; ++i) {
                    const int side = geometry.ImageSide;
                    const int left = static_cast<int>(random() % side);
                    const int top = static_cast<int>(random() % side);
                    QRect area(left, top, 1 + static_cast<int>(random() % (side - left)),
                               1 + static_cast<int>(random() % (side - top)));
                    // Every other area of whole cells, which are then put
                    // together straight on the image; the rest reach into
                    // cells the clip cuts, which are put together aside.
                    if (i % 2 == 1)
                        area = CellRect(geometry, area.left() / cellPixels,
                                        GridSize - 1 - area.top() / cellPixels) |
                               CellRect(geometry, area.right() / cellPixels,
                                        GridSize - 1 - area.bottom() / cellPixels);
                    // On a larger image, away from its corner.
                    const QPoint origin(3, 5);
                    QImage image(side + 7, side + 9, CellPictures::Format);
                    image.fill(Qt::black);
                    {
                        QPainter painter(&image);
                        painter.translate(origin);
                        painter.setClipRect(area);
                        DrawCells(painter, pictures, geometry, grid, bordersOn, area);
                    }
                    QImage wanted(image.size(), CellPictures::Format);
                    wanted.fill(Qt::black);
                    {
                        QPainter painter(&wanted);
                        painter.drawImage(area.topLeft() + origin, expected, area);
                    }
                    ASSERT_EQ(image, wanted) << i;
                }
            }
    }
}

} // namespace
} // namespace vorlath::test
