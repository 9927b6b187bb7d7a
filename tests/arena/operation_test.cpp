#include "arena/brush.h"
#include "arena/flood_fill.h"
#include "support/arena_fixture.h"

#include <functional>
#include <stdexcept>

namespace vorlath::test {
namespace {

using Change = RecordingHooks::Change;

class OperationTest : public ArenaFixture {};

TEST_F(OperationTest, EachCommandIsReportedOnceWithTheCellsItChanged) {
    struct Case {
        const char* name;
        std::function<void(Arena&)> command;
        int changed;
    };
    const Case cases[] = {
        {"brush square",
         [](Arena& a) {
             BrushSettings brush;
             brush.ChangeSize(15);
             ApplyBrush(a, 325, 325, Ice, brush, ImageGeometry{});
         },
         225},
        {"flood fill", [](Arena& a) { FloodFillCell(a, 3, 3, Revive); }, CellTotal},
        {"fill all", [](Arena& a) { a.FillArena(Special); }, CellTotal},
        {"single cell", [](Arena& a) { a.SetCell(1, 2, Platform); }, 1},
    };
    for (const Case& c : cases) {
        arena.FillArena(Lava);
        hooks.Clear();
        c.command(arena);
        EXPECT_EQ(hooks.reports, 1) << c.name;
        EXPECT_EQ(static_cast<int>(hooks.changed.size()), c.changed) << c.name;
    }
}

TEST_F(OperationTest, NestedOperationsMergeIntoTheOutermostWithTheFirstOldType) {
    arena.Operation([&] {
        arena.SetCell(5, 5, Ice);
        arena.Operation([&] {
            arena.SetCell(5, 5, Revive);
            arena.SetCell(2, 9, Platform);
        });
        EXPECT_EQ(hooks.reports, 0) << "nothing is reported before the outermost end";
        arena.SetCell(1, 0, Special);
        arena.SetCell(1, 0, Lava); // back to where it began: no change at all
    });
    EXPECT_EQ(hooks.reports, 1);
    EXPECT_EQ(hooks.changed, (std::vector<Change>{{5, 5, Lava, Revive}, {2, 9, Lava, Platform}}));
}

TEST_F(OperationTest, AnOperationThatChangesNothingIsNotReported) {
    arena.Operation([&] {
        arena.SetCell(4, 4, Lava);
        arena.SetCell(4, 4, Ice);
        arena.SetCell(4, 4, Lava);
    });
    EXPECT_EQ(hooks.reports, 0);
    // Nothing to record, so the document stays as modified as it was.
    EXPECT_FALSE(hooks.modified);
}

TEST_F(OperationTest, AnOperationEndedByAnExceptionReportsWhatItChanged) {
    EXPECT_THROW(arena.Operation([&] {
        arena.SetCell(6, 6, Ice);
        throw std::runtime_error("stop");
    }),
                 std::runtime_error);
    EXPECT_EQ(hooks.changed, (std::vector<Change>{{6, 6, Lava, Ice}}));
    hooks.Clear();
    arena.SetCell(7, 7, Ice);
    EXPECT_EQ(hooks.changed, (std::vector<Change>{{7, 7, Lava, Ice}}))
        << "the next operation starts empty";
}

TEST_F(OperationTest, ChangeSetsOfSeveralOperationsMergeIntoOneRecord) {
    ChangeSet stroke;
    struct Keep : RecordingHooks {
        ChangeSet* into = nullptr;
        void ArenaChanged(const ChangeSet& changes) override { into->Merge(changes); }
    } keep;
    keep.into = &stroke;
    Arena painted(keep);
    painted.FillArena(Lava);
    stroke.Clear();
    painted.SetCell(1, 1, Ice);
    painted.SetCell(1, 1, Special);
    painted.SetCell(0, 1, Ice);
    painted.SetCell(0, 1, Lava);
    std::vector<Change> merged;
    stroke.ForEachInRowOrder([&](const Change& change) { merged.push_back(change); });
    EXPECT_EQ(merged, (std::vector<Change>{{1, 1, Lava, Special}}));
    EXPECT_EQ(stroke.Size(), 1);
    EXPECT_FALSE(stroke.Empty());
}

} // namespace
} // namespace vorlath::test
