// The limits of the edit history and what a step keeps.
#include "document/edit_history.h"

#include <gtest/gtest.h>

namespace vorlath::test {
namespace {

class EditHistoryTest : public ::testing::Test {
  protected:
    explicit EditHistoryTest(EditHistory::Limits limits = {}) : history(arena, document, limits) {
        document.New();
        history.Clear();
    }

    int UndoAll() {
        int undone = 0;
        for (; history.CanUndo(); ++undone)
            history.Undo();
        return undone;
    }

    Arena arena;
    Document document{arena};
    EditHistory history;
};

TEST_F(EditHistoryTest, PastAThousandStepsTheOldestGoFirst) {
    ArenaGrid afterFifth;
    for (int step = 1; step <= 1005; ++step) {
        arena.SetCell(step % GridSize, step / GridSize, Platform);
        if (step == 5)
            afterFifth = arena.Grid();
    }
    EXPECT_EQ(history.StepCount(), 1000u);
    EXPECT_EQ(UndoAll(), 1000);
    EXPECT_EQ(arena.Grid(), afterFifth);
}

// New after a Fill All with the longest description: every cell, the record
// and the text, the heaviest step there is.
TEST_F(EditHistoryTest, AThousandWholeArenaStepsStayWithinSixteenMegabytes) {
    const QString longest(750, u'd');
    for (int step = 0; step < 500; ++step) {
        arena.FillArena(step % 2 ? Ice : Revive);
        document.ChangeDescription(longest);
        history.DescriptionChanged();
        history.ReplaceDocument([&] { document.New(); }, false);
    }
    EXPECT_EQ(history.StepCount(), 1000u);
    EXPECT_LE(history.Bytes(), 16u << 20);
    EXPECT_EQ(UndoAll(), 1000);
    EXPECT_EQ(arena.Counts()[Lava], CellTotal);
}

class SmallHistoryTest : public EditHistoryTest {
  protected:
    SmallHistoryTest() : EditHistoryTest({1000, 40000}) {}
};

TEST_F(SmallHistoryTest, PastTheMemoryLimitTheOldestGoFirst) {
    const CellType types[] = {Ice, Revive, Special, Platform, LavaPillar, PlatformPillar};
    for (int step = 0; step < 30; ++step)
        arena.FillArena(types[step % 6]);
    EXPECT_LE(history.Bytes(), 40000u);
    const int kept = static_cast<int>(history.StepCount());
    EXPECT_GE(kept, 5);
    EXPECT_LT(kept, 30);
    // Undo goes back to the state after the oldest step that was dropped.
    EXPECT_EQ(UndoAll(), kept);
    EXPECT_EQ(arena.Counts()[types[(29 - kept) % 6]], CellTotal);
}

TEST_F(EditHistoryTest, AStepKeepsEachCellOnceHoweverOftenTheStrokeCrossedIt) {
    history.BeginStroke();
    for (int pass = 0; pass < 100; ++pass)
        arena.SetCell(7, 7, pass % 2 ? Ice : Revive);
    history.EndStroke();
    EXPECT_EQ(history.StepCount(), 1u);
    EXPECT_LT(history.Bytes(), 200u);
    history.Undo();
    EXPECT_EQ(arena.Cell(7, 7), Lava);
}

// A stroke that has not ended yet can be undone, and Reset or Fill All in the
// middle of one is a step of its own, between the stroke before and after it.
TEST_F(EditHistoryTest, AnOpenStrokeCanBeUndoneAndResetWithinItIsAStepOfItsOwn) {
    int told = 0;
    history.OnChanged = [&] { ++told; };
    history.BeginStroke();
    arena.SetCell(1, 1, Ice);
    EXPECT_TRUE(history.CanUndo());
    EXPECT_EQ(told, 1);
    history.RunApart([&] { arena.FillArena(Revive); });
    arena.SetCell(2, 2, Ice);
    history.EndStroke();
    EXPECT_EQ(history.StepCount(), 3u);

    history.Undo();
    EXPECT_EQ(arena.Counts()[Revive], CellTotal);
    history.Undo();
    EXPECT_EQ(arena.Counts()[Lava], CellTotal - 1);
    EXPECT_EQ(arena.Cell(1, 1), Ice);
    history.Undo();
    EXPECT_EQ(arena.Counts()[Lava], CellTotal);
    EXPECT_FALSE(history.CanUndo());
}

} // namespace
} // namespace vorlath::test
