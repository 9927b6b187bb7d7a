// The editing rules of the window without a window: strokes, the keys that
// choose a type, the picker, Shift-lines, mirrors, the derived "modified" and
// what the listeners are told.
#include "document/arena_editor.h"
#include "document/kept_work.h"
#include "support/cell_pixels.h"
#include "support/document_fixture.h"

#include <functional>
#include <vector>

namespace vorlath::test {
namespace {

// Keeps a copy of what each report says.
class ReportLog : public EditorListener {
  public:
    struct Entry {
        int CellsChanged = 0;
        ChangeSet::Box Box;
        DocumentStatus Status;
        bool FieldsChanged = false;
        bool DocumentReplaced = false;
        bool SelectedTypeChanged = false;
    };
    void EditorChanged(const EditorReport& report) override {
        entries.push_back({report.Cells.Size(), report.ChangedBox, report.Status,
                           report.Events.FieldsChanged, report.Events.DocumentReplaced,
                           report.Events.SelectedTypeChanged});
    }
    void DocumentReplacing() override { ++replacing; }

    std::vector<Entry> entries;
    int replacing = 0;
};

class ArenaEditorTest : public DocumentFixture {
  protected:
    ArenaEditorTest() {
        document.BeginHistory();
        document.AddListener(log);
    }
    ~ArenaEditorTest() override { document.RemoveListener(log); }

    ArenaEditor& editor = document;
    ReportLog log;

    void Click(MouseButton button, int column, int row, PressModifiers modifiers = {}) {
        editor.BeginStroke();
        editor.Press(button, modifiers, X(column), Y(row));
        editor.Release();
    }
};

TEST_F(ArenaEditorTest, AStrokeFromPressToReleaseIsOneStepAndEachOperationOneReport) {
    editor.BeginStroke();
    editor.Press(MouseButton::Left, {}, X(10), Y(10));
    for (int column = 11; column <= 20; ++column)
        editor.Move({.Left = true}, X(column), Y(10));
    editor.Release();

    EXPECT_EQ(editor.Cells().Counts()[Platform], 11);
    EXPECT_EQ(editor.History().StepCount(), 1u);
    // Begin, press, ten moves, release.
    ASSERT_EQ(log.entries.size(), 13u);
    EXPECT_EQ(log.entries[1].CellsChanged, 1);
    EXPECT_EQ(log.entries[1].Box.Left, 10);
    EXPECT_EQ(log.entries[1].Box.Bottom, 10);

    editor.Undo();
    EXPECT_EQ(editor.Cells().Counts()[Lava], CellTotal);
    EXPECT_FALSE(editor.History().CanUndo());
}

// The number keys select through SelectType; each button paints its own type.
TEST_F(ArenaEditorTest, TheSelectedTypeIsWhatTheLeftButtonPaintsAndTheRightPaintsLava) {
    for (CellType type = Lava; type < TerrainTypeCount; ++type) {
        editor.SelectType(type);
        EXPECT_TRUE(log.entries.back().SelectedTypeChanged);
        Click(MouseButton::Left, type, 0);
        EXPECT_EQ(editor.Cells().Cell(type, 0), type);
        Click(MouseButton::Right, type, 1);
        EXPECT_EQ(editor.Cells().Cell(type, 1), Lava);
    }
    const std::size_t reports = log.entries.size();
    editor.SelectType(Unset);
    editor.SelectType(TerrainTypeCount);
    EXPECT_EQ(editor.SelectedType(), Special);
    EXPECT_EQ(log.entries.size(), reports);
}

TEST_F(ArenaEditorTest, ThePickerSelectsTheTypeUnderThePointerAndPaintsNothing) {
    editor.SelectType(Revive);
    Click(MouseButton::Left, 3, 3);
    editor.SelectType(Ice);
    struct Case {
        const char* name;
        MouseButton button;
        PressModifiers modifiers;
    };
    for (const Case& c : {Case{"middle", MouseButton::Middle, {}},
                          Case{"alt+left", MouseButton::Left, {.Alt = true}}}) {
        editor.SelectType(Ice);
        editor.BeginStroke();
        editor.Press(c.button, c.modifiers, X(3), Y(3));
        EXPECT_EQ(editor.SelectedType(), Revive) << c.name;
        EXPECT_TRUE(log.entries.back().SelectedTypeChanged) << c.name;
        // The hand that picked does not smear the arena.
        editor.Move({.Left = true}, X(4), Y(3));
        editor.Release();
        EXPECT_EQ(editor.Cells().Cell(4, 3), Lava) << c.name;
        EXPECT_EQ(editor.Cells().Counts()[Revive], 1) << c.name;
    }
}

TEST_F(ArenaEditorTest, ShiftPaintsALineFromTheCellLastPainted) {
    Click(MouseButton::Left, 1, 1);
    Click(MouseButton::Left, 5, 3, {.Shift = true});
    // 1,1 .. 5,3 as the cell line goes, one step for the line.
    EXPECT_EQ(editor.Cells().Counts()[Platform], 5);
    EXPECT_EQ(editor.Cells().Cell(5, 3), Platform);
    EXPECT_EQ(editor.History().StepCount(), 2u);
    EXPECT_EQ(editor.LastPainted()->Column, 5);
}

TEST_F(ArenaEditorTest, MirrorsRepeatEveryPaintAtTheMirrorPlaces) {
    editor.ChangeMirror({.LeftRight = true, .TopBottom = true});
    Click(MouseButton::Left, 2, 3);
    for (const auto& [column, row] : {std::pair{2, 3}, {62, 3}, {2, 61}, {62, 61}})
        EXPECT_EQ(editor.Cells().Cell(column, row), Platform) << column << "," << row;
    EXPECT_EQ(editor.Cells().Counts()[Platform], 4);
    EXPECT_EQ(log.entries[log.entries.size() - 2].CellsChanged, 4);
}

// "Modified" follows the history's position against the step last saved or
// loaded; a document without a file is always NEW.
TEST_F(ArenaEditorTest, ModifiedIsWhereTheHistoryStandsAgainstTheSavedStep) {
    const QString a = PathOf("a.vrl");
    struct Step {
        const char* name;
        std::function<void()> action;
        bool hasPath;
        bool modified;
    };
    const std::vector<Step> steps = {
        {"new stays new", [&] { Click(MouseButton::Left, 1, 1); }, false, true},
        {"undo on a new document", [&] { editor.Undo(); }, false, true},
        {"paint again", [&] { Click(MouseButton::Left, 1, 1); }, false, true},
        {"save", [&] { editor.SaveArena(a); }, true, false},
        {"paint", [&] { Click(MouseButton::Left, 2, 2); }, true, true},
        {"undo back to saved", [&] { editor.Undo(); }, true, false},
        {"redo", [&] { editor.Redo(); }, true, true},
        {"undo again", [&] { editor.Undo(); }, true, false},
        {"edit then undo",
         [&] {
             editor.ChangeTerrainStyle(3);
             editor.Undo();
         },
         true, false},
        {"undo past the save", [&] { editor.Undo(); }, true, true},
        {"redo to the save", [&] { editor.Redo(); }, true, false},
        {"save then undo",
         [&] {
             Click(MouseButton::Left, 4, 4);
             editor.SaveArena(a);
             editor.Undo();
         },
         true, true},
        {"load", [&] { editor.LoadArena(a); }, true, false},
        {"new", [&] { editor.New(); }, false, true},
        {"undo the new", [&] { editor.Undo(); }, true, false},
    };
    for (const Step& step : steps) {
        step.action();
        EXPECT_EQ(editor.Status().HasPath, step.hasPath) << step.name;
        EXPECT_EQ(editor.Status().Modified, step.modified) << step.name;
        EXPECT_EQ(log.entries.back().Status, editor.Status()) << step.name;
    }
}

TEST_F(ArenaEditorTest, AnOpenStrokeThatChangedCellsIsModifiedBeforeItEnds) {
    editor.SaveArena(PathOf("a.vrl"));
    editor.BeginStroke();
    editor.Press(MouseButton::Left, {}, X(1), Y(1));
    EXPECT_TRUE(editor.Status().Modified);
    EXPECT_TRUE(log.entries.back().Status.Modified);
    editor.Release();
    EXPECT_TRUE(editor.Status().Modified);
}

class SmallEditorTest : public ::testing::Test {
  protected:
    QTemporaryDir folder;
    ArenaEditor editor{{3, 16u << 20}};
};

TEST_F(SmallEditorTest, ASavedStepDroppedFromTheHistoryStaysModifiedUntilSaved) {
    editor.New();
    editor.BeginHistory();
    const QString path = folder.filePath("a.vrl");
    ASSERT_TRUE(editor.SaveArena(path));
    for (int step = 0; step < 5; ++step)
        editor.EditableArena().SetCell(step, 0, Ice);
    while (editor.History().CanUndo())
        editor.Undo();
    EXPECT_TRUE(editor.Status().Modified);
    ASSERT_TRUE(editor.SaveArena(path));
    EXPECT_FALSE(editor.Status().Modified);
}

// Paint (60,60), replace the document, then Shift+click (50,55): a plain
// press, since the cell last painted belonged to the arena before.
TEST_F(ArenaEditorTest, ALineNeverStartsInTheArenaBeforeAReplacement) {
    Click(MouseButton::Left, 4, 4);
    ASSERT_TRUE(editor.SaveArena(PathOf("a.vrl")));
    KeptWork work{editor.Doc().RecordToSave(), editor.Status(), false, 0};
    const std::vector<std::pair<const char*, std::function<void()>>> replacements = {
        {"new", [&] { editor.New(); }},
        {"load", [&] { ASSERT_TRUE(editor.LoadArena(PathOf("a.vrl"))); }},
        {"restore", [&] { ASSERT_TRUE(editor.Restore(work)); }},
        {"undo across a document",
         [&] {
             editor.New();
             Click(MouseButton::Left, 7, 7);
             editor.Undo();
             editor.Undo();
         }},
    };
    for (const auto& [name, replace] : replacements) {
        editor.New();
        Click(MouseButton::Left, 60, 60);
        ASSERT_TRUE(editor.LastPainted()) << name;
        replace();
        EXPECT_FALSE(editor.LastPainted()) << name;
        const int platformBefore = editor.Cells().Counts()[Platform];
        Click(MouseButton::Left, 50, 55, {.Shift = true});
        EXPECT_EQ(editor.Cells().Cell(50, 55), Platform) << name;
        EXPECT_EQ(editor.Cells().Cell(55, 57), Lava) << name;
        EXPECT_EQ(editor.Cells().Counts()[Platform], platformBefore + 1) << name;
    }
}

TEST_F(ArenaEditorTest, ReplacementsAreAnnouncedBeforeAndReportedOnce) {
    ASSERT_TRUE(editor.SaveArena(PathOf("a.vrl")));
    log.entries.clear();
    EXPECT_FALSE(editor.LoadArena(PathOf("missing.vrl")));
    EXPECT_EQ(log.replacing, 1);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_TRUE(editor.LoadArena(PathOf("a.vrl")));
    EXPECT_EQ(log.replacing, 2);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_TRUE(log.entries[0].DocumentReplaced);
    EXPECT_TRUE(log.entries[0].FieldsChanged);
}

// A load reports every cell it changed at once, from the file's code alone.
TEST_F(ArenaEditorTest, ALoadReplacesTheGridAsOneOperation) {
    editor.SelectType(Ice);
    editor.FillAll();
    ASSERT_TRUE(editor.SaveArena(PathOf("ice.vrl")));
    editor.New();
    log.entries.clear();
    ASSERT_TRUE(editor.LoadArena(PathOf("ice.vrl")));
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].CellsChanged, CellTotal);
    EXPECT_EQ(editor.Cells().Counts()[Ice], CellTotal);
}

TEST_F(ArenaEditorTest, AShapeIsPaintedOnReleaseAsOneStepWithTheBrushAndTheMirrors) {
    editor.ChooseTool(EditTool::Rectangle);
    editor.ChangeBrushSize(3);
    editor.ChangeMirror({.LeftRight = true});
    editor.BeginStroke();
    editor.Press(MouseButton::Left, {}, X(10), Y(10));
    editor.Move({.Left = true}, X(14), Y(13));
    // Presses of the other buttons and moves change nothing while dragging.
    editor.Press(MouseButton::Right, {}, X(30), Y(30));
    editor.Move({.Left = true, .Right = true}, X(14), Y(12));
    ASSERT_TRUE(editor.DraggedShape());
    EXPECT_EQ(editor.DraggedShape()->To(), (CellPos{14, 12}));
    EXPECT_EQ(editor.Cells().Counts()[Lava], CellTotal);
    const CellSet preview = editor.DraggedShape()->Cover(editor.Brush(), editor.Mirror());
    editor.Release();

    EXPECT_FALSE(editor.DraggedShape());
    // A 5 x 3 outline with squares of 3: 7 x 5 cells, and its mirror image.
    EXPECT_EQ(editor.Cells().Counts()[Platform], 70);
    EXPECT_EQ(preview.Count(), 70);
    EXPECT_EQ(editor.History().StepCount(), 1u);
    editor.Undo();
    EXPECT_EQ(editor.Cells().Counts()[Lava], CellTotal);
}

TEST_F(ArenaEditorTest, ShiftKeepsTheShapeAndCancelOrANewDocumentDropsIt) {
    editor.ChooseTool(EditTool::FilledEllipse);
    editor.BeginStroke();
    editor.Press(MouseButton::Right, {}, X(10), Y(10));
    editor.Move({.Right = true}, X(12), Y(16), true);
    EXPECT_EQ(editor.DraggedShape()->To(), (CellPos{16, 16}));
    EXPECT_EQ(editor.DraggedShape()->Type(), Lava);
    editor.CancelShape();
    editor.Release();
    EXPECT_FALSE(editor.History().CanUndo());

    editor.BeginStroke();
    editor.Press(MouseButton::Left, {}, X(10), Y(10));
    editor.New();
    EXPECT_FALSE(editor.DraggedShape());
    editor.Release();
    EXPECT_EQ(editor.Cells().Counts()[Lava], CellTotal);
    // The picker still picks with a shape tool.
    editor.Press(MouseButton::Middle, {}, X(10), Y(10));
    EXPECT_FALSE(editor.DraggedShape());
    EXPECT_EQ(editor.SelectedType(), Lava);
}

} // namespace
} // namespace vorlath::test
