// The picker and straight lines: presses with Alt, Shift or the middle button.
#include "arena/cell_line.h"
#include "arena/pointer_tools.h"
#include "support/arena_fixture.h"
#include "support/cell_pixels.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace vorlath::test {
namespace {

const PressModifiers Plain{false, false};
const PressModifiers Shift{true, false};
const PressModifiers Alt{false, true};

class PointerToolsTest : public ArenaFixture {
  protected:
    PointerToolsTest() { settings.SelectedType = Revive; }

    std::vector<CellPos> CellsHolding(CellType type) const {
        std::vector<CellPos> cells;
        for (int row = 0; row < GridSize; ++row)
            for (int column = 0; column < GridSize; ++column)
                if (arena.Cell(column, row) == type)
                    cells.push_back({column, row});
        return cells;
    }

    PointerTools tools;
    PointerSettings settings;
};

TEST_F(PointerToolsTest, PickingGivesTheTypeUnderThePointerAndChangesNothing) {
    struct Case {
        const char* name;
        MouseButton button;
        PressModifiers modifiers;
        int x, y;
        std::optional<CellType> picked;
    };
    const Case cases[] = {
        {"middle on ice", MouseButton::Middle, Plain, X(4), Y(7), Ice},
        {"middle on lava", MouseButton::Middle, Plain, X(5), Y(7), Lava},
        {"alt left", MouseButton::Left, Alt, X(4), Y(7), Ice},
        {"alt shift left", MouseButton::Left, PressModifiers{true, true}, X(4), Y(7), Ice},
        {"middle with shift", MouseButton::Middle, Shift, X(4), Y(7), Ice},
        {"top pixel row", MouseButton::Middle, Plain, 45, 0, std::nullopt},
        {"left of the grid", MouseButton::Left, Alt, -15, Y(7), std::nullopt},
    };
    arena.SetCell(4, 7, Ice);
    for (const EditTool tool : {EditTool::Brush, EditTool::FloodFill}) {
        settings.Tool = tool;
        for (const Case& c : cases) {
            hooks.Clear();
            EXPECT_EQ(tools.Press(arena, c.button, c.modifiers, c.x, c.y, settings), c.picked)
                << c.name;
            EXPECT_EQ(hooks.reports, 0) << c.name;
        }
    }
    EXPECT_EQ(tools.LastPainted(), std::nullopt);
    EXPECT_EQ(TypeUnderPointer(arena, X(4), Y(7), ImageGeometry{}), Ice);
}

TEST_F(PointerToolsTest, MovesAfterAPickPaintNothingUntilTheButtonsAreUp) {
    for (const MouseButton picker : {MouseButton::Middle, MouseButton::Left}) {
        arena.FillArena(Lava);
        hooks.Clear();
        tools.Press(arena, picker, Alt, X(4), Y(7), settings);
        EXPECT_EQ(tools.Move(arena, ButtonsHeld{true, false}, X(5), Y(7), settings),
                  (CellPos{5, 7}));
        tools.Move(arena, ButtonsHeld{false, true}, X(6), Y(7), settings);
        EXPECT_EQ(hooks.reports, 0);
        tools.Move(arena, ButtonsHeld{}, X(7), Y(7), settings);
        tools.Move(arena, ButtonsHeld{true, false}, X(8), Y(7), settings);
        EXPECT_EQ(CellsHolding(Revive), (std::vector<CellPos>{{8, 7}}));
    }
    // The next press ends the pick too.
    tools.Press(arena, MouseButton::Middle, Plain, X(4), Y(7), settings);
    tools.Press(arena, MouseButton::Left, Plain, X(1), Y(1), settings);
    tools.Move(arena, ButtonsHeld{true, false}, X(2), Y(1), settings);
    EXPECT_EQ(arena.Cell(2, 1), Revive);
}

TEST_F(PointerToolsTest, AltWithTheRightButtonStillPaintsLava) {
    arena.FillArena(Platform);
    EXPECT_EQ(tools.Press(arena, MouseButton::Right, Alt, X(4), Y(7), settings), std::nullopt);
    EXPECT_EQ(arena.Cell(4, 7), Lava);
}

TEST_F(PointerToolsTest, ShiftPaintsTheLineFromTheCellLastPaintedAsOneOperation) {
    struct Case {
        const char* name;
        CellPos from, to;
        int size;
        std::vector<CellPos> cells; // holding Revive afterwards
    };
    const Case cases[] = {
        {"horizontal", {2, 5}, {6, 5}, 1, {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}},
        {"steep", {0, 0}, {2, 6}, 1, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}, {2, 6}}},
        {"single cell", {9, 9}, {9, 9}, 1, {{9, 9}}},
        {"size 3 horizontal",
         {2, 5},
         {4, 5},
         3,
         {{1, 4},
          {2, 4},
          {3, 4},
          {4, 4},
          {5, 4},
          {1, 5},
          {2, 5},
          {3, 5},
          {4, 5},
          {5, 5},
          {1, 6},
          {2, 6},
          {3, 6},
          {4, 6},
          {5, 6}}},
    };
    for (const Case& c : cases) {
        arena.FillArena(Lava);
        settings.Brush.ChangeSize(c.size);
        tools.Press(arena, MouseButton::Left, Plain, X(c.from.Column), Y(c.from.Row), settings);
        hooks.Clear();
        tools.Press(arena, MouseButton::Left, Shift, X(c.to.Column), Y(c.to.Row), settings);
        EXPECT_EQ(CellsHolding(Revive), c.cells) << c.name;
        EXPECT_LE(hooks.reports, 1) << c.name;
        EXPECT_EQ(tools.LastPainted(), c.to) << c.name;
    }
}

TEST_F(PointerToolsTest, ALineStartsWhereTheLastDragStepPainted) {
    tools.Press(arena, MouseButton::Left, Plain, X(0), Y(0), settings);
    tools.Move(arena, ButtonsHeld{true, false}, X(3), Y(0), settings);
    tools.Move(arena, ButtonsHeld{}, X(40), Y(40), settings); // no button: paints nothing
    hooks.Clear();
    tools.Press(arena, MouseButton::Right, Shift, X(3), Y(2), settings);
    // Lava along (3,0) to (3,2): only the cell the drag step ended on changes.
    EXPECT_EQ(CellsHolding(Revive), (std::vector<CellPos>{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(hooks.ChangedCells(), (std::vector<CellPos>{{3, 0}}));
    EXPECT_EQ(hooks.reports, 1);
}

TEST_F(PointerToolsTest, WithNothingPaintedYetShiftIsAnOrdinaryPress) {
    settings.Tool = EditTool::FloodFill;
    tools.Press(arena, MouseButton::Left, Shift, X(20), Y(20), settings);
    EXPECT_EQ(arena.Counts()[Revive], CellTotal);
    EXPECT_EQ(tools.LastPainted(), (CellPos{20, 20}));
}

TEST_F(PointerToolsTest, WithTheFloodToolAShiftPressStillPaintsALineOfSquares) {
    settings.Tool = EditTool::FloodFill;
    tools.Press(arena, MouseButton::Right, Plain, X(1), Y(1), settings); // fills Lava: nothing
    tools.Press(arena, MouseButton::Left, Shift, X(3), Y(1), settings);
    EXPECT_EQ(CellsHolding(Revive), (std::vector<CellPos>{{1, 1}, {2, 1}, {3, 1}}));
}

TEST_F(PointerToolsTest, AMirroredLineIsPaintedAtItsImagesInTheSameOperation) {
    settings.Mirror = MirrorModes{true, false};
    tools.Press(arena, MouseButton::Left, Plain, X(0), Y(0), settings);
    hooks.Clear();
    tools.Press(arena, MouseButton::Left, Shift, X(2), Y(1), settings);
    EXPECT_EQ(CellsHolding(Revive),
              (std::vector<CellPos>{{0, 0}, {64, 0}, {1, 1}, {2, 1}, {62, 1}, {63, 1}}));
    EXPECT_EQ(hooks.reports, 1);
}

TEST_F(PointerToolsTest, AQuickDragJoinsEachMoveToTheOneBefore) {
    struct Case {
        const char* name;
        int size;
        MirrorModes mirror;
        std::vector<CellPos> path; // pressed at the first cell, then moved
        std::vector<CellPos> cells;
    };
    const Case cases[] = {
        {"across", 1, {}, {{2, 5}, {6, 5}}, {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}},
        {"across and up",
         1,
         {},
         {{2, 1}, {4, 1}, {4, 4}},
         {{2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}, {4, 4}}},
        {"slanting", 1, {}, {{0, 0}, {4, 2}}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {"mirrored",
         1,
         {true, false},
         {{1, 3}, {3, 3}},
         {{1, 3}, {2, 3}, {3, 3}, {61, 3}, {62, 3}, {63, 3}}},
        {"size 2",
         2,
         {},
         {{1, 1}, {4, 1}},
         {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}},
    };
    for (const Case& c : cases) {
        arena.FillArena(Lava);
        settings.Brush.ChangeSize(c.size);
        settings.Mirror = c.mirror;
        tools.Press(arena, MouseButton::Left, Plain, X(c.path[0].Column), Y(c.path[0].Row),
                    settings);
        for (std::size_t i = 1; i < c.path.size(); ++i) {
            hooks.Clear();
            EXPECT_EQ(tools.Move(arena, ButtonsHeld{true, false}, X(c.path[i].Column),
                                 Y(c.path[i].Row), settings),
                      c.path[i])
                << c.name;
            EXPECT_EQ(hooks.reports, 1) << c.name; // each move is one operation
        }
        EXPECT_EQ(CellsHolding(Revive), c.cells) << c.name;
        EXPECT_EQ(tools.LastPainted(), c.path.back()) << c.name;
    }
}

// Drags of a few pixels a move, into the next cell at most: each move paints
// the square at the pointer and nothing else, as a press there would.
TEST_F(PointerToolsTest, ASlowDragPaintsTheSquareAtEachMoveAlone) {
    for (int size = MinBrushSize; size <= MaxBrushSize; ++size) {
        for (const MirrorModes mirror : {MirrorModes{}, MirrorModes{true, true}}) {
            settings.Brush.ChangeSize(size);
            settings.Mirror = mirror;
            RecordingHooks referenceHooks;
            Arena reference(referenceHooks);
            reference.FillArena(Lava);
            arena.FillArena(Lava);
            int x = 103;
            int y = 402;
            tools.Press(arena, MouseButton::Left, Plain, x, y, settings);
            PressOnImage(reference, MouseButton::Left, x, y, settings);
            // Steps of up to 7 pixels, so that even sizes see the pointer
            // cross from one half of a cell to the other.
            for (int step = 0; step < 120; ++step) {
                x += (step * 5) % 8 - (step / 40 == 1 ? 5 : 0);
                y += (step % 3) - (step % 7 == 0 ? 4 : 0);
                tools.Move(arena, ButtonsHeld{true, false}, x, y, settings);
                MoveOverImage(reference, ButtonsHeld{true, false}, x, y, settings);
            }
            ASSERT_EQ(arena.Grid(), reference.Grid()) << "size " << size;
        }
    }
}

TEST_F(PointerToolsTest, ADragOffTheImagePaintsNothingThereAndJoinsOnItsWayBack) {
    tools.Press(arena, MouseButton::Left, Plain, X(60), Y(30), settings);
    hooks.Clear();
    const CellPos outside = CellAtPointer(700, 325, settings.Geometry);
    EXPECT_EQ(tools.Move(arena, ButtonsHeld{true, false}, 700, 325, settings), std::nullopt);
    EXPECT_EQ(hooks.reports, 0);
    tools.Move(arena, ButtonsHeld{true, false}, X(60), Y(40), settings);
    // From where the pointer left to where it came back, as much as lies on
    // the grid: the stroke runs on to the edge.
    std::vector<CellPos> expected{{60, 30}};
    for (const CellPos cell : CellLine(outside, {60, 40}))
        if (IsOnGrid(cell.Column, cell.Row))
            expected.push_back(cell);
    std::sort(expected.begin(), expected.end(), [](CellPos a, CellPos b) {
        return a.Row != b.Row ? a.Row < b.Row : a.Column < b.Column;
    });
    EXPECT_EQ(CellsHolding(Revive), expected);
}

TEST_F(PointerToolsTest, AMoveWithNoButtonEndsTheDrag) {
    tools.Press(arena, MouseButton::Left, Plain, X(2), Y(2), settings);
    tools.Move(arena, ButtonsHeld{}, X(20), Y(2), settings);
    // A drag that begins with a move (its press went elsewhere) has nothing
    // to join to.
    tools.Move(arena, ButtonsHeld{true, false}, X(30), Y(2), settings);
    EXPECT_EQ(CellsHolding(Revive), (std::vector<CellPos>{{2, 2}, {30, 2}}));
}

TEST_F(PointerToolsTest, TheSelectAndShapeToolsPaintNothingOnThePointer) {
    tools.Press(arena, MouseButton::Left, Plain, X(1), Y(1), settings);
    for (const EditTool tool :
         {EditTool::Select, EditTool::Line, EditTool::Rectangle, EditTool::FilledRectangle,
          EditTool::Ellipse, EditTool::FilledEllipse}) {
        settings.Tool = tool;
        hooks.Clear();
        tools.Press(arena, MouseButton::Left, Shift, X(9), Y(1), settings);
        tools.Press(arena, MouseButton::Right, Plain, X(1), Y(1), settings);
        EXPECT_EQ(tools.Move(arena, ButtonsHeld{true, false}, X(12), Y(1), settings),
                  (CellPos{12, 1}));
        EXPECT_EQ(hooks.reports, 0);
        // The cell last painted stays where the brush left it.
        EXPECT_EQ(tools.LastPainted(), (CellPos{1, 1}));
        // The picker still picks.
        EXPECT_EQ(tools.Press(arena, MouseButton::Middle, Plain, X(1), Y(1), settings), Revive);
    }
}

} // namespace
} // namespace vorlath::test
