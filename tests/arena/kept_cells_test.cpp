// The kept copy of the shown cells: whatever changed in between, and however
// the repaints fall, what it draws is the arena as it is now.
#include "arena/view/arena_drawing.h"
#include "arena/view/kept_cells.h"
#include "support/random_grid.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <random>

namespace vorlath::test {
namespace {

struct Case {
    int CellPixels;
    const char* Name;
};

class KeptCellsTest : public ::testing::TestWithParam<Case> {};

// Random changes of random boxes of cells and of the whole arena, told to the
// copy, and repaints of random areas (often the same cells twice in a row, and
// sometimes the whole image) with borders switched now and then, drawn or
// copied straight onto the screen; after each repaint the screen shows, in the
// repainted area, exactly the arena drawn afresh.
TEST_P(KeptCellsTest, RepaintsShowTheArenaAsItIsNow) {
    const ImageGeometry geometry{GetParam().CellPixels, GetParam().CellPixels * GridSize};
    const CellPictures pictures(geometry.CellPixels);
    const int side = geometry.ImageSide;
    ArenaGrid grid = RandomGrid(7);
    KeptCells kept;
    // The arena lies moved on the screen, as on a window.
    const QPoint at(3, 5);
    QImage screen(side + 8, side + 8, CellPictures::Format);
    screen.fill(Qt::black);
    std::mt19937 random(11);
    const auto below = [&random](int limit) { return static_cast<int>(random() % limit); };
    bool bordersOn = true;
    QRect area(0, 0, side, side);
    for (int round = 0; round < 60; ++round) {
        if (below(12) == 0) {
            // A whole-arena change, as a load or a fill makes.
            grid = RandomGrid(static_cast<unsigned>(round));
            kept.Changed(0, GridSize - 1, GridSize - 1, 0);
        } else if (below(4) == 0) {
            const int left = below(GridSize), bottom = below(GridSize);
            const int right = std::min(GridSize - 1, left + below(20));
            const int top = std::min(GridSize - 1, bottom + below(20));
            const auto type = static_cast<CellType>(below(TerrainTypeCount));
            for (int column = left; column <= right; ++column)
                for (int row = bottom; row <= top; ++row)
                    grid[column][row] = type;
            kept.Changed(left, top, right, bottom);
            // A box that misses the grid changes nothing.
            kept.Changed(GridSize + 2, top, GridSize + 9, bottom);
        }
        if (below(10) == 0)
            bordersOn = !bordersOn;
        if (below(8) == 0) {
            area = QRect(0, 0, side, side);
        } else if (below(2) == 0) {
            const int x = below(side), y = below(side);
            area = QRect(x, y, 1 + below(side - x), 1 + below(side - y));
        }
        {
            QPainter painter(&screen);
            painter.translate(at);
            // Every other repaint copies straight onto the screen where the
            // copy holds all its cells, and draws otherwise.
            const ImagePlace place{&screen, at};
            if (round % 2 == 1 && kept.Shows(geometry, bordersOn, area)) {
                kept.CopyInPlace(place, area);
            } else {
                painter.setClipRect(area);
                kept.Draw(painter, pictures, geometry, grid, bordersOn, area);
            }
        }
        const QImage expected = DrawArena(pictures, geometry, grid, bordersOn);
        ASSERT_EQ(screen.copy(area.translated(at)), expected.copy(area)) << "round " << round;
    }
}

// 100 %, 200 % on a plain screen, and one beyond the largest kept copy.
INSTANTIATE_TEST_SUITE_P(Sizes, KeptCellsTest,
                         ::testing::Values(Case{10, "Cells10"}, Case{20, "Cells20"},
                                           Case{41, "Cells41BeyondTheKeptSize"}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace vorlath::test
