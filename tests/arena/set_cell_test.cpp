#include "support/arena_fixture.h"

namespace vorlath::test {
namespace {

using Change = RecordingHooks::Change;

class SetCellTest : public ArenaFixture {};

TEST_F(SetCellTest, TypesOutsideTheSevenAndCellsOffTheGridChangeNothing) {
    arena.SetCell(10, 10, Revive);
    hooks.Clear();
    const TypeCounts before = arena.Counts();
    for (const CellType bad : {7, 8, -1, 100}) {
        arena.SetCell(10, 10, bad);
        arena.SetCell(11, 10, bad);
        EXPECT_EQ(arena.Cell(10, 10), Revive) << bad;
        EXPECT_EQ(arena.Cell(11, 10), Lava) << bad;
    }
    for (const auto& [column, row] : {std::pair{-1, 0}, {0, -1}, {65, 0}, {0, 65}, {65, 65}})
        arena.SetCell(column, row, Platform);
    EXPECT_EQ(arena.Counts(), before);
    EXPECT_TRUE(hooks.changed.empty());
}

TEST_F(SetCellTest, GivingACellItsOwnTypeChangesNothing) {
    arena.SetCell(5, 7, Lava);
    EXPECT_TRUE(hooks.changed.empty());
    EXPECT_EQ(arena.Counts()[Lava], CellTotal);
    EXPECT_FALSE(hooks.modified);
}

TEST_F(SetCellTest, AChangeIsReportedWithItsOldAndNewTypeAndMarksTheDocument) {
    arena.SetCell(20, 21, Revive);
    EXPECT_EQ(hooks.changed, (std::vector<Change>{{20, 21, Lava, Revive}}));
    EXPECT_TRUE(hooks.modified);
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

// Each step sets one cell of row 0; the pillar count and the warning after it.
struct PillarStep {
    int column;
    CellType type;
    int pillars;
    bool tooMany;
};

TEST_F(SetCellTest, PillarWarningFollowsTheCountAcrossTheLimit) {
    for (int column = 0; column < 15; ++column)
        arena.SetCell(column, 0, column % 2 ? LavaPillar : PlatformPillar);
    EXPECT_FALSE(arena.TooManyPillars()) << "15 pillars show no warning";

    const PillarStep steps[] = {
        {15, LavaPillar, 16, true}, {16, PlatformPillar, 17, true}, {30, Platform, 17, true},
        {16, LavaPillar, 17, true}, {16, Lava, 16, true},           {15, Lava, 15, false},
        {31, Platform, 15, false},  {14, Ice, 14, false},
    };
    for (const auto& step : steps) {
        arena.SetCell(step.column, 0, step.type);
        EXPECT_EQ(arena.PillarCount(), step.pillars) << step.column;
        EXPECT_EQ(arena.TooManyPillars(), step.tooMany) << step.column;
    }
}

TEST_F(SetCellTest, ReviveWarningLastsWhileNoReviveCellIsLeft) {
    EXPECT_TRUE(arena.NoReviveArea());
    arena.SetCell(1, 1, Revive);
    EXPECT_FALSE(arena.NoReviveArea());
    arena.SetCell(2, 1, Revive);
    arena.SetCell(1, 1, Platform);
    EXPECT_FALSE(arena.NoReviveArea());
    arena.SetCell(2, 1, Lava);
    EXPECT_TRUE(arena.NoReviveArea());
}

} // namespace
} // namespace vorlath::test
