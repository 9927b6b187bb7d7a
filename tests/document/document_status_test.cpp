#include "support/document_fixture.h"

#include <functional>

namespace vorlath::test {
namespace {

class DocumentStatusTest : public DocumentFixture {
  protected:
    void ExpectState(bool hasPath, bool modified, const QString& fileName,
                     const QString& fileStatus, const char* step) {
        EXPECT_EQ(document.Status().HasPath, hasPath) << step;
        EXPECT_EQ(document.Status().Modified, modified) << step;
        EXPECT_EQ(window.fileName, fileName) << step;
        EXPECT_EQ(window.fileStatus, fileStatus) << step;
        EXPECT_EQ(document.Status().Path, hasPath ? fileName.mid(6) : QString()) << step;
    }
};

TEST_F(DocumentStatusTest, StartingBecomesNewAtStartUp) {
    FakeWindow freshWindow;
    Arena freshArena(freshWindow);
    Document fresh(freshArena, freshWindow);
    freshWindow.document = &fresh;
    EXPECT_FALSE(fresh.Status().HasPath);
    EXPECT_FALSE(fresh.Status().Modified);
    EXPECT_EQ(fresh.Record().FormatVersion(), 3);

    fresh.Menu_NewClick();
    EXPECT_TRUE(fresh.Status().Modified);
    EXPECT_EQ(freshWindow.fileName, "File: <new file>");
    EXPECT_EQ(freshWindow.fileStatus, "Status: NEW");
    EXPECT_EQ(freshArena.Counts()[Lava], CellTotal);
}

TEST_F(DocumentStatusTest, FollowsTheStateTable) {
    const QString a = PathOf("a.vrl");
    const QString b = PathOf("b.vrl");
    const QString newName = "File: <new file>";
    struct Step {
        const char* name;
        std::function<void()> action;
        bool hasPath, modified;
        QString fileName, fileStatus;
    };
    const std::vector<Step> steps = {
        {"paint a new document", [&] { arena.SetCell(1, 1, Revive); }, false, true, newName,
         "Status: NEW"},
        {"style on a new document", [&] { document.Combo_TerrainStyleChange(2); }, false, true,
         newName, "Status: NEW"},
        {"type on a new document", [&] { window.SetDescriptionText("x"); }, false, true, newName,
         "Status: NEW"},
        {"save as",
         [&] {
             window.dialogAnswer = a;
             document.SaveAsAction();
         },
         true, false, "File: " + a, "Status: SAVED"},
        {"paint with the same type", [&] { arena.SetCell(1, 1, Revive); }, true, false,
         "File: " + a, "Status: SAVED"},
        {"paint", [&] { arena.SetCell(2, 2, Ice); }, true, true, "File: " + a, "Status: MODIFIED"},
        {"save", [&] { document.Menu_SaveClick(); }, true, false, "File: " + a, "Status: SAVED"},
        {"pillar style", [&] { document.Combo_PillarStyleChange(1); }, true, true, "File: " + a,
         "Status: MODIFIED"},
        {"cancelled save as",
         [&] {
             window.dialogAnswer.reset();
             document.SaveAsAction();
         },
         true, true, "File: " + a, "Status: MODIFIED"},
        {"save as another",
         [&] {
             window.dialogAnswer = b;
             document.SaveAsAction();
         },
         true, false, "File: " + b, "Status: SAVED"},
        {"memo", [&] { document.Memo_DescriptionChange(); }, true, true, "File: " + b,
         "Status: MODIFIED"},
        {"load",
         [&] {
             window.dialogAnswer = a;
             document.LoadAction();
         },
         true, false, "File: " + a, "Status: SAVED"},
        {"failed load", [&] { document.LoadArena(PathOf("none.vrl")); }, true, false, "File: " + a,
         "Status: SAVED"},
        {"failed save", [&] { document.SaveArena(PathOf("none/x.vrl")); }, true, false,
         "File: " + a, "Status: SAVED"},
        {"cancelled load",
         [&] {
             window.dialogAnswer.reset();
             document.LoadAction();
         },
         true, false, "File: " + a, "Status: SAVED"},
        {"new", [&] { document.Menu_NewClick(); }, false, true, newName, "Status: NEW"},
        {"new again", [&] { document.Menu_NewClick(); }, false, true, newName, "Status: NEW"},
    };
    for (const Step& step : steps) {
        step.action();
        ExpectState(step.hasPath, step.modified, step.fileName, step.fileStatus, step.name);
    }
}

TEST_F(DocumentStatusTest, LoadEndsSavedThoughDecodingAndTheMemoCountAsChanges) {
    arena.SetCell(4, 4, Special);
    window.memo = "described";
    document.SaveArena(PathOf("a.vrl"));
    document.Menu_NewClick();
    // Decoding changes cells and the memo changes, each running the modified rule.
    document.LoadArena(PathOf("a.vrl"));
    EXPECT_EQ(window.memo, "described");
    EXPECT_EQ(arena.Cell(4, 4), Special);
    ExpectState(true, false, "File: " + PathOf("a.vrl"), "Status: SAVED", "load");
}

TEST_F(DocumentStatusTest, SaveAsksForANameOnlyWhenTheDocumentHasNoFile) {
    window.dialogAnswer.reset();
    document.Menu_SaveClick();
    ASSERT_EQ(window.saveDialogs.size(), 1u);
    ExpectState(false, true, "File: <new file>", "Status: NEW", "cancelled");

    window.dialogAnswer = PathOf("named");
    document.Menu_SaveClick();
    EXPECT_EQ(window.saveDialogs.size(), 2u);
    EXPECT_EQ(document.Status().Path, PathOf("named.vrl"));
    EXPECT_EQ(ReadFile(PathOf("named.vrl")).size(), 2964);

    arena.SetCell(0, 0, Ice);
    document.Menu_SaveClick();
    EXPECT_EQ(window.saveDialogs.size(), 2u);
    EXPECT_EQ(static_cast<std::uint8_t>(ReadFile(PathOf("named.vrl"))[12]), 32 + 50);
}

TEST_F(DocumentStatusTest, DialogsAreSetUpAsTheCommandsNeed) {
    window.dialogAnswer.reset();
    document.LoadAction();
    document.SaveAsAction();
    ASSERT_EQ(window.openDialogs.size(), 1u);
    ASSERT_EQ(window.saveDialogs.size(), 1u);
    const FileDialogSettings& load = window.openDialogs[0];
    EXPECT_EQ(load.Filter, "Custom Arena (*.vrl)");
    EXPECT_EQ(load.FilterIndex, 2);
    EXPECT_EQ(load.InitialDir, "arenas");
    EXPECT_TRUE(load.FileMustExist);
    EXPECT_FALSE(load.PromptOverwrite);
    const FileDialogSettings& save = window.saveDialogs[0];
    EXPECT_EQ(save.Filter, "Custom Arena (*.vrl)");
    EXPECT_EQ(save.FilterIndex, 0);
    EXPECT_EQ(save.InitialDir, "arenas");
    EXPECT_FALSE(save.FileMustExist);
    EXPECT_FALSE(save.PromptOverwrite);
}

TEST_F(DocumentStatusTest, SaveAsReplacesAnExistingFileWithoutAQuestion) {
    WriteFile(PathOf("there.vrl"), "old content");
    window.dialogAnswer = PathOf("there.vrl");
    document.SaveAsAction();
    EXPECT_TRUE(window.messages.empty());
    EXPECT_EQ(ReadFile(PathOf("there.vrl")).size(), 2964);
}

TEST_F(DocumentStatusTest, NewResetsStylesAndMemoButKeepsTheRestOfTheRecord) {
    ArenaRecord::Bytes file = document.Record().Raw();
    file[0] = 9;
    file[4] = 5;
    file[8] = 2;
    file[12 + 2150] = 0x77;
    file[2212] = 'd';
    file[2963] = 0x42;
    for (std::size_t i = 0; i < 2113; ++i)
        file[12 + i] = 'D'; // PlatformPillar and Special
    document.LoadArenaFromBytes(file, "mem.vrl");
    EXPECT_EQ(window.terrainItem, 5);
    EXPECT_EQ(window.memo, "d");

    document.Menu_NewClick();
    EXPECT_EQ(window.terrainItem, 0);
    EXPECT_EQ(window.pillarItem, 0);
    EXPECT_EQ(window.memo, "");
    EXPECT_EQ(document.Record().TerrainStyle(), 0);
    EXPECT_EQ(document.Record().PillarStyle(), 0);
    EXPECT_EQ(arena.Counts()[Lava], CellTotal);
    ArenaRecord::Bytes kept = file;
    kept[4] = 0;
    kept[8] = 0;
    EXPECT_EQ(document.Record().Raw(), kept);

    document.SaveArena(PathOf("after-new.vrl"));
    const QByteArray saved = ReadFile(PathOf("after-new.vrl"));
    EXPECT_EQ(saved[0], 9);
    EXPECT_EQ(saved.mid(4, 8), QByteArray(8, '\0'));
    EXPECT_EQ(saved[12 + 2150], 0x77);
    EXPECT_EQ(saved[2212], '\0');
    EXPECT_EQ(saved[2963], 0x42);
}

} // namespace
} // namespace vorlath::test
