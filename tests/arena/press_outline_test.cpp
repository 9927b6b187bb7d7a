// The outline under the pointer: the cells a press there would paint.
#include "arena/press_outline.h"
#include "support/arena_fixture.h"
#include "support/cell_pixels.h"

#include <vector>

namespace vorlath::test {
namespace {

class PressOutlineTest : public ArenaFixture {
  protected:
    PressOutlineTest() { settings.SelectedType = Revive; }
    PointerSettings settings;
};

// Pointer positions: the middle, both halves of a cell, the edges and corners
// of the image, and the pixels just inside and outside its bounds.
const int Positions[][2] = {{325, 325}, {324, 326}, {X(3), Y(60)}, {0, 649},
                            {649, 0},   {650, 650}, {0, 0},        {30, 0},
                            {650, 325}, {651, 325}, {-1, 325},     {325, 651}};

TEST_F(PressOutlineTest, WithTheBrushItIsWhatAPressPaintsMirrorsIncluded) {
    for (int size = MinBrushSize; size <= MaxBrushSize; ++size) {
        settings.Brush.ChangeSize(size);
        for (const MirrorModes mirror : {MirrorModes{false, false}, MirrorModes{true, false},
                                         MirrorModes{false, true}, MirrorModes{true, true}}) {
            settings.Mirror = mirror;
            for (const auto& [x, y] : Positions) {
                arena.FillArena(Lava);
                hooks.Clear();
                const std::vector<CellPos> outline = PressOutline(x, y, settings).Cells();
                if (IsInsideImage(x, y, settings.Geometry))
                    PressOnImage(arena, MouseButton::Left, x, y, settings);
                ASSERT_EQ(outline, hooks.ChangedCells())
                    << "size " << size << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(PressOutlineTest, OtherToolsOutlineTheOneCellUnderThePointer) {
    struct Case {
        int x, y;
        std::vector<CellPos> cells;
    };
    const Case cases[] = {
        {325, 325, {{32, 32}}}, {X(3), Y(60), {{3, 60}}},
        {0, 649, {{0, 0}}},     {30, 0, {}}, // row 65, above the grid
        {650, 325, {}},                      // column 65
        {651, 325, {}},                      // off the image
        {-1, 325, {}},
    };
    settings.Brush.ChangeSize(9);
    settings.Mirror = MirrorModes{true, true};
    for (const EditTool tool :
         {EditTool::FloodFill, EditTool::Select, EditTool::Line, EditTool::Rectangle,
          EditTool::FilledRectangle, EditTool::Ellipse, EditTool::FilledEllipse}) {
        settings.Tool = tool;
        for (const Case& c : cases)
            EXPECT_EQ(PressOutline(c.x, c.y, settings).Cells(), c.cells) << c.x << "," << c.y;
    }
}

} // namespace
} // namespace vorlath::test
