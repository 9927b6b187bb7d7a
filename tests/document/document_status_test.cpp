#include "support/document_fixture.h"

#include <functional>

namespace vorlath::test {
namespace {

class DocumentStatusTest : public DocumentFixture {};

TEST_F(DocumentStatusTest, StartingBecomesNewAtStartUp) {
    ArenaEditor fresh;
    EXPECT_EQ(fresh.Doc().File(), DocumentFile{});
    EXPECT_EQ(fresh.Record().FormatVersion(), 3);

    fresh.New();
    EXPECT_EQ(fresh.Status(), (DocumentStatus{QString(), false, true}));
    EXPECT_EQ(fresh.Cells().Counts()[Lava], CellTotal);
}

TEST_F(DocumentStatusTest, FollowsTheStateTable) {
    const QString a = PathOf("a.vrl");
    const QString b = PathOf("b.vrl");
    struct Step {
        const char* name;
        std::function<void()> action;
        DocumentStatus after;
    };
    const DocumentStatus newDocument{QString(), false, true};
    const std::vector<Step> steps = {
        {"paint a new document", [&] { arena.SetCell(1, 1, Revive); }, newDocument},
        {"style on a new document", [&] { document.ChangeTerrainStyle(2); }, newDocument},
        {"type on a new document", [&] { document.ChangeDescription("x"); }, newDocument},
        {"save", [&] { document.SaveArena(a); }, {a, true, false}},
        {"paint with the same type", [&] { arena.SetCell(1, 1, Revive); }, {a, true, false}},
        {"paint", [&] { arena.SetCell(2, 2, Ice); }, {a, true, true}},
        {"save again", [&] { document.SaveArena(a); }, {a, true, false}},
        {"pillar style", [&] { document.ChangePillarStyle(1); }, {a, true, true}},
        {"save as another", [&] { document.SaveArena(b); }, {b, true, false}},
        {"memo", [&] { document.ChangeDescription("y"); }, {b, true, true}},
        {"load", [&] { document.LoadArena(a); }, {a, true, false}},
        {"failed load", [&] { document.LoadArena(PathOf("none.vrl")); }, {a, true, false}},
        {"failed save", [&] { document.SaveArena(PathOf("none/x.vrl")); }, {a, true, false}},
        {"new", [&] { document.New(); }, newDocument},
        {"new again", [&] { document.New(); }, newDocument},
    };
    for (const Step& step : steps) {
        step.action();
        EXPECT_EQ(document.Status(), step.after) << step.name;
    }
}

TEST_F(DocumentStatusTest, LoadEndsSavedThoughDecodingCountsAsChanges) {
    arena.SetCell(4, 4, Special);
    document.ChangeDescription("described");
    document.SaveArena(PathOf("a.vrl"));
    document.New();
    // The load changes cells as any edit does.
    EXPECT_TRUE(document.LoadArena(PathOf("a.vrl")));
    EXPECT_EQ(document.Description(), "described");
    EXPECT_EQ(arena.Cell(4, 4), Special);
    EXPECT_EQ(document.Status(), (DocumentStatus{PathOf("a.vrl"), true, false}));
}

TEST_F(DocumentStatusTest, SaveReplacesAnExistingFileWithoutAQuestion) {
    WriteFile(PathOf("there.vrl"), "old content");
    EXPECT_TRUE(document.SaveArena(PathOf("there.vrl")));
    EXPECT_EQ(ReadFile(PathOf("there.vrl")).size(), 2964);
}

TEST_F(DocumentStatusTest, NewResetsStylesAndDescriptionButKeepsTheRestOfTheRecord) {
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
    EXPECT_EQ(document.TerrainStyle(), 5);
    EXPECT_EQ(document.Description(), "d");

    document.New();
    EXPECT_EQ(document.TerrainStyle(), 0);
    EXPECT_EQ(document.PillarStyle(), 0);
    EXPECT_EQ(document.Description(), "");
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
