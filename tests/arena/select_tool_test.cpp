// The selection dragged with the Select tool and the held stamp.
#include "arena/select_tool.h"

#include <gtest/gtest.h>

namespace vorlath::test {
namespace {

TEST(SelectToolTest, ADragSelectsTheBoxBetweenPressAndPointer) {
    SelectTool tool;
    EXPECT_FALSE(tool.SelectPress({10, 20}));
    EXPECT_EQ(tool.Selection(), (CellBox{10, 20, 10, 20}));
    tool.SelectDrag({4, 25});
    EXPECT_EQ(tool.Selection(), (CellBox{4, 20, 10, 25}));
    // Back onto the pressed cell: one cell again.
    tool.SelectDrag({10, 20});
    EXPECT_EQ(tool.Selection(), (CellBox{10, 20, 10, 20}));
    // Off the grid the box stops at the edge.
    tool.SelectDrag({70, -3});
    EXPECT_EQ(tool.Selection(), (CellBox{10, 0, 64, 20}));
    tool.SelectRelease();
    tool.SelectDrag({0, 0});
    EXPECT_EQ(tool.Selection(), (CellBox{10, 0, 64, 20}));
    EXPECT_EQ(tool.CopyBox(), (CellBox{10, 0, 64, 20}));
}

TEST(SelectToolTest, APressOffTheGridSelectsNothing) {
    SelectTool tool;
    tool.SelectPress({3, 65});
    EXPECT_FALSE(tool.Selection());
    tool.SelectDrag({5, 60});
    EXPECT_EQ(tool.Selection(), (CellBox{3, 60, 5, 64}));
}

TEST(SelectToolTest, APressInsideKeepsTheSelectionUntilThePointerMovesOn) {
    SelectTool tool;
    tool.SelectPress({10, 10});
    tool.SelectDrag({20, 20});
    tool.SelectRelease();
    tool.SelectPress({15, 15});
    tool.SelectDrag({15, 15});
    EXPECT_EQ(tool.Selection(), (CellBox{10, 10, 20, 20}));
    tool.SelectDrag({16, 15});
    EXPECT_EQ(tool.Selection(), (CellBox{15, 15, 16, 15}));
    tool.SelectRelease();
    // A press outside starts a new one at once.
    tool.SelectPress({30, 30});
    EXPECT_EQ(tool.Selection(), (CellBox{30, 30, 30, 30}));
}

TEST(SelectToolTest, OtherToolsClearTheSelectionOnlyOutsideIt) {
    SelectTool tool;
    tool.SelectAll();
    EXPECT_EQ(tool.Selection(), WholeArenaBox());
    tool.PressWithOtherTool({64, 0});
    EXPECT_TRUE(tool.Selection());
    tool.PressWithOtherTool({65, 0});
    EXPECT_FALSE(tool.Selection());
    EXPECT_EQ(tool.CopyBox(), WholeArenaBox());
}

TEST(SelectToolTest, AHeldStampIsPlacedAtEachPressAndTurnedByTheKeys) {
    SelectTool tool;
    tool.SelectPress({1, 1});
    tool.SelectDrag({2, 1});
    tool.SelectRelease();
    const Stamp stamp{2, 1, {Revive, Ice}};
    tool.FlipLeftRight(); // nothing held: nothing to do
    EXPECT_FALSE(tool.Held());
    tool.Hold(stamp);
    EXPECT_EQ(tool.SelectPress({5, 6}), (CellPos{5, 6}));
    EXPECT_EQ(tool.SelectPress({-1, 70}), (CellPos{-1, 70}));
    // Placing neither selects nor drags.
    tool.SelectDrag({9, 9});
    EXPECT_EQ(tool.Selection(), (CellBox{1, 1, 2, 1}));
    tool.FlipLeftRight();
    EXPECT_EQ(tool.Held(), (Stamp{2, 1, {Ice, Revive}}));
    tool.TurnClockwise();
    EXPECT_EQ(tool.Held(), (Stamp{1, 2, {Revive, Ice}}));
    tool.TurnCounterClockwise();
    tool.FlipTopBottom();
    EXPECT_EQ(tool.Held(), (Stamp{2, 1, {Ice, Revive}}));
    tool.Drop();
    EXPECT_FALSE(tool.Held());
    EXPECT_FALSE(tool.SelectPress({5, 6}));
    tool.Hold(Stamp{});
    EXPECT_FALSE(tool.Held());
}

} // namespace
} // namespace vorlath::test
