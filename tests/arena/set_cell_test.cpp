#include "support/arena_fixture.h"

#include <string>

namespace vorlath::test {
namespace {

using Event = RecordingHooks::Event;

class SetCellTest : public ArenaFixture {};

TEST_F(SetCellTest, TypesOutsideTheSevenChangeNothingAndDrawNothing) {
    arena.SetCell(10, 10, Revive);
    hooks.Clear();
    const TypeCounts before = arena.Counts();
    for (const CellType bad : {7, 8, -1, 100}) {
        arena.SetCell(10, 10, bad);
        arena.SetCell(11, 10, bad);
        EXPECT_EQ(arena.Cell(10, 10), Revive) << bad;
        EXPECT_EQ(arena.Cell(11, 10), Lava) << bad;
    }
    EXPECT_EQ(arena.Counts(), before);
    EXPECT_TRUE(hooks.events.empty());
}

TEST_F(SetCellTest, CellsOffTheGridAreIgnored) {
    for (const auto& [column, row] : {std::pair{-1, 0}, {0, -1}, {65, 0}, {0, 65}, {65, 65}})
        arena.SetCell(column, row, Platform);
    EXPECT_TRUE(hooks.events.empty());
    EXPECT_EQ(arena.Counts()[Lava], CellTotal);
}

TEST_F(SetCellTest, GivingACellItsOwnTypeOnlyRedrawsIt) {
    arena.SetCell(5, 7, Lava);
    EXPECT_EQ(hooks.events, (std::vector<Event>{Drawn(5, 7)}));
    EXPECT_EQ(arena.Counts()[Lava], CellTotal);
    EXPECT_FALSE(hooks.modified);
}

TEST_F(SetCellTest, OneChangeReachesStatusThenWarningsThenDrawsTheStoredCell) {
    // A recorder that also checks the cell is stored before it is drawn.
    struct OrderHooks : RecordingHooks {
        const Arena* arena = nullptr;
        CellType drawnType = Unset;
        void DrawCell(int column, int row) override {
            drawnType = arena->Cell(column, row);
            RecordingHooks::DrawCell(column, row);
        }
    } order;
    Arena fresh(order);
    order.arena = &fresh;
    fresh.FillArena(Lava);
    for (int column = 0; column < 16; ++column)
        fresh.SetCell(column, 0, LavaPillar);
    order.Clear();

    fresh.SetCell(20, 20, Revive);
    EXPECT_EQ(order.events,
              (std::vector<Event>{{Event::MarkModified, {}, 0, 0},
                                  {Event::PillarText, "Too many pillars (16) can cause lag.", 0, 0},
                                  {Event::ReviveText, "", 0, 0},
                                  Drawn(20, 20)}));
    EXPECT_EQ(order.drawnType, Revive);
}

TEST_F(SetCellTest, ModifiedRuleRunsOnEveryChangeAndNeverWithoutOne) {
    arena.SetCell(1, 1, Platform);
    arena.SetCell(1, 1, Platform);
    arena.SetCell(2, 1, Ice);
    int marks = 0;
    for (const auto& event : hooks.events)
        marks += event.kind == Event::MarkModified;
    EXPECT_EQ(marks, 2);
    EXPECT_EQ(hooks.fileStatus, "Status: MODIFIED");
}

TEST_F(SetCellTest, CountsFollowEveryChangeIncrementally) {
    arena.SetCell(0, 0, Platform);
    arena.SetCell(0, 0, Ice);
    arena.SetCell(64, 64, Special);
    arena.SetCell(3, 4, PlatformPillar);
    arena.SetCell(3, 4, LavaPillar);
    EXPECT_EQ(arena.Counts(), Recount());
    EXPECT_EQ(arena.Counts(), (TypeCounts{CellTotal - 3, 1, 0, 0, 0, 1, 1}));
}

// Each step sets one cell and states the pillar label afterwards, and whether
// this step replaced its text at all.
struct PillarStep {
    int column;
    CellType type;
    int expectedPillars;
    bool textReplaced;
    std::string labelAfter;
};

TEST_F(SetCellTest, PillarWarningFollowsTheCountAcrossTheLimit) {
    for (int column = 0; column < 15; ++column)
        arena.SetCell(column, 0, column % 2 ? LavaPillar : PlatformPillar);
    EXPECT_EQ(hooks.pillarWarning, "    ") << "15 pillars show no warning";
    EXPECT_FALSE(arena.PillarWarningShown());

    const PillarStep steps[] = {
        {15, LavaPillar, 16, true, "Too many pillars (16) can cause lag."},
        {16, PlatformPillar, 17, true, "Too many pillars (17) can cause lag."},
        {30, Platform, 17, true, "Too many pillars (17) can cause lag."},
        {16, LavaPillar, 17, true, "Too many pillars (17) can cause lag."},
        {16, Lava, 16, true, "Too many pillars (16) can cause lag."},
        {15, Lava, 15, true, ""},
        {31, Platform, 15, false, ""},
        {14, Ice, 14, false, ""},
    };
    for (const auto& step : steps) {
        hooks.Clear();
        arena.SetCell(step.column, 0, step.type);
        bool replaced = false;
        for (const auto& event : hooks.events)
            replaced |= event.kind == Event::PillarText;
        EXPECT_EQ(arena.PillarCount(), step.expectedPillars) << step.column;
        EXPECT_EQ(replaced, step.textReplaced) << step.column;
        EXPECT_EQ(hooks.pillarWarning, step.labelAfter) << step.column;
        EXPECT_EQ(arena.PillarWarningShown(), !step.labelAfter.empty()) << step.column;
    }
}

TEST_F(SetCellTest, ReviveWarningClearsAtTheFirstReviveAndReturnsWithoutOne) {
    ASSERT_EQ(hooks.reviveWarning, "No revive areas defined.");
    arena.SetCell(1, 1, Revive);
    EXPECT_EQ(hooks.reviveWarning, "");
    hooks.Clear();
    arena.SetCell(2, 1, Revive);
    arena.SetCell(1, 1, Platform);
    EXPECT_EQ(hooks.events.size(), 4u) << "no revive text while revives remain";
    arena.SetCell(2, 1, Lava);
    EXPECT_EQ(hooks.reviveWarning, "No revive areas defined.");
    EXPECT_TRUE(arena.ReviveWarningShown());
}

} // namespace
} // namespace vorlath::test
