#include "arena/pointer_input.h"
#include "support/arena_fixture.h"

#include <optional>
#include <vector>

namespace vorlath::test {
namespace {

PointerSettings Settings(EditTool tool, int brushSize) {
    PointerSettings settings;
    settings.Tool = tool;
    settings.SelectedType = Revive;
    settings.Brush.ChangeSize(brushSize);
    return settings;
}

class PointerInputTest : public ArenaFixture {};

TEST_F(PointerInputTest, PressPaintsByButtonAndTool) {
    struct Case {
        EditTool tool;
        MouseButton button;
        CellType startType; // of the whole arena before the press
        int changed;        // cells that change type
        CellType painted;
    };
    const Case cases[] = {
        {EditTool::Brush, MouseButton::Left, Lava, 9, Revive},
        {EditTool::Brush, MouseButton::Right, Platform, 9, Lava},
        {EditTool::Brush, MouseButton::Middle, Platform, 0, Platform},
        {EditTool::FloodFill, MouseButton::Left, Lava, CellTotal, Revive},
        {EditTool::FloodFill, MouseButton::Right, Platform, CellTotal, Lava},
        {EditTool::FloodFill, MouseButton::Right, Lava, 0, Lava},
        {EditTool::FloodFill, MouseButton::Middle, Platform, 0, Platform},
    };
    for (const Case& c : cases) {
        arena.FillArena(c.startType);
        const TypeCounts before = arena.Counts();
        hooks.Clear();
        PressOnImage(arena, c.button, 325, 325, Settings(c.tool, 3));
        EXPECT_EQ(arena.Cell(32, 32), c.painted);
        EXPECT_EQ(arena.Counts()[c.painted], before[c.painted] + c.changed);
        EXPECT_EQ(static_cast<int>(hooks.changed.size()), c.changed);
    }
}

TEST_F(PointerInputTest, PressOnTheTopPixelRowChangesNothingWithEitherTool) {
    for (const EditTool tool : {EditTool::Brush, EditTool::FloodFill})
        PressOnImage(arena, MouseButton::Left, 30, 0, Settings(tool, 1));
    EXPECT_TRUE(hooks.changed.empty());
}

TEST_F(PointerInputTest, MoveShowsThePositionAndPaintsInsideTheImageOnly) {
    struct Case {
        int x, y;
        ButtonsHeld buttons;
        std::optional<CellPos> cell;           // nothing outside the image
        std::optional<CellType> paintedAt3232; // nothing painted when empty
    };
    const ButtonsHeld none, left{true, false}, right{false, true}, both{true, true};
    const Case cases[] = {
        {325, 325, none, CellPos{32, 32}, std::nullopt},
        {325, 325, left, CellPos{32, 32}, Revive},
        {325, 325, right, CellPos{32, 32}, Lava},
        {325, 325, both, CellPos{32, 32}, Revive},
        {30, 0, left, CellPos{3, 65}, std::nullopt},
        {0, 650, none, CellPos{0, 0}, std::nullopt},
        {650, 650, none, CellPos{65, 0}, std::nullopt},
        {650, 325, left, CellPos{65, 32}, std::nullopt},
        {651, 325, left, std::nullopt, std::nullopt},
        {-1, 325, left, std::nullopt, std::nullopt},
        {325, -1, left, std::nullopt, std::nullopt},
        {325, 651, right, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        arena.FillArena(Platform);
        hooks.Clear();
        const auto cell =
            MoveOverImage(arena, c.buttons, c.x, c.y, Settings(EditTool::FloodFill, 1));
        EXPECT_EQ(cell, c.cell) << c.x << "," << c.y;
        EXPECT_EQ(arena.Cell(32, 32), c.paintedAt3232.value_or(Platform));
        EXPECT_EQ(hooks.changed.size(), c.paintedAt3232 ? 1u : 0u) << c.x << "," << c.y;
    }
}

TEST_F(PointerInputTest, MoveAtTheRightEdgePaintsThePartOfTheSquareOnTheGrid) {
    const auto cell =
        MoveOverImage(arena, ButtonsHeld{true, false}, 650, 325, Settings(EditTool::Brush, 3));
    EXPECT_EQ(cell, (CellPos{65, 32}));
    EXPECT_EQ(hooks.ChangedCells(), (std::vector<CellPos>{{64, 31}, {64, 32}, {64, 33}}));
}

TEST_F(PointerInputTest, WithTheFloodToolAMoveWithAButtonHeldPaintsBrushSquares) {
    const PointerSettings settings = Settings(EditTool::FloodFill, 2);
    PressOnImage(arena, MouseButton::Left, 325, 325, settings);
    EXPECT_EQ(arena.Counts()[Revive], CellTotal);
    arena.FillArena(Lava);
    hooks.Clear();
    MoveOverImage(arena, ButtonsHeld{true, false}, 325, 325, settings);
    EXPECT_EQ(arena.Counts()[Revive], 4);
}

} // namespace
} // namespace vorlath::test
