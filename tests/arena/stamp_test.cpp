// Stamps: lifting a box of cells, flipping and turning it, placing it again
// with the mirrors, and filling a box.
#include "arena/stamp.h"
#include "support/arena_fixture.h"
#include "support/ascii_grid.h"
#include "support/painting_settings.h"

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace vorlath::test {
namespace {

// A stamp drawn as it looks: its first line is its top row.
Stamp StampOf(const std::vector<std::string_view>& picture) {
    const int height = static_cast<int>(picture.size());
    const int width = static_cast<int>(picture.front().size());
    Stamp stamp{width, height, std::vector<CellType>(static_cast<std::size_t>(width * height))};
    for (int line = 0; line < height; ++line)
        for (int column = 0; column < width; ++column)
            stamp.Cells[(height - 1 - line) * width + column] = TypeOfLetter(picture[line][column]);
    return stamp;
}

std::vector<std::string> Drawn(const Stamp& stamp) {
    static constexpr std::string_view letters = ".l#pRIS";
    std::vector<std::string> picture;
    for (int row = stamp.Height - 1; row >= 0; --row) {
        std::string line;
        for (int column = 0; column < stamp.Width; ++column)
            line += letters[stamp.At(column, row)];
        picture.push_back(line);
    }
    return picture;
}

// Cells of random types other than Lava, so that each placed cell shows.
Stamp RandomStamp(int width, int height, unsigned seed) {
    std::mt19937 random(seed);
    Stamp stamp{width, height, {}};
    for (int i = 0; i < width * height; ++i)
        stamp.Cells.push_back(1 + static_cast<CellType>(random() % (TerrainTypeCount - 1)));
    return stamp;
}

class StampTest : public ArenaFixture {
  protected:
    int NotLava() const { return CellTotal - arena.Counts()[Lava]; }
};

TEST_F(StampTest, CopyTakesThePartOfTheBoxOnTheGrid) {
    PaintCorner(arena, {
                           "R..",
                           ".I#",
                           "Sp.",
                       });
    EXPECT_EQ(Drawn(CopyStamp(arena.Grid(), {0, 0, 2, 2})),
              (std::vector<std::string>{"R..", ".I#", "Sp."}));
    EXPECT_EQ(Drawn(CopyStamp(arena.Grid(), {1, 0, 2, 1})), (std::vector<std::string>{"I#", "p."}));
    EXPECT_EQ(Drawn(CopyStamp(arena.Grid(), {-3, -2, 0, 0})), (std::vector<std::string>{"S"}));
    EXPECT_TRUE(CopyStamp(arena.Grid(), {65, 0, 70, 3}).Empty());
    const Stamp whole = CopyStamp(arena.Grid(), WholeArenaBox());
    EXPECT_EQ(whole.Width, GridSize);
    EXPECT_EQ(whole.Height, GridSize);
    EXPECT_EQ(whole.At(0, 2), Revive);
    EXPECT_EQ(whole.At(64, 64), Lava);
}

TEST(StampTurnTest, FlipsAndTurnsAsSeenOnScreen) {
    const Stamp stamp = StampOf({
        "RI#",
        "S..",
    });
    struct Case {
        const char* name;
        Stamp (*turn)(const Stamp&);
        std::vector<std::string> result;
    };
    const Case cases[] = {
        {"flip left-right", FlippedLeftRight, {"#IR", "..S"}},
        {"flip top-bottom", FlippedTopBottom, {"S..", "RI#"}},
        {"turn clockwise", TurnedClockwise, {"SR", ".I", ".#"}},
        {"turn counter-clockwise", TurnedCounterClockwise, {"#.", "I.", "RS"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Drawn(c.turn(stamp)), c.result) << c.name;
}

TEST(StampTurnTest, TurnsAndFlipsUndoThemselves) {
    for (const auto& [width, height] : {std::pair{1, 1}, {1, 65}, {4, 7}, {65, 65}}) {
        const Stamp stamp = RandomStamp(width, height, static_cast<unsigned>(width * 100 + height));
        Stamp turned = stamp;
        for (int i = 0; i < 4; ++i)
            turned = TurnedClockwise(turned);
        EXPECT_EQ(turned, stamp);
        EXPECT_EQ(TurnedCounterClockwise(TurnedClockwise(stamp)), stamp);
        EXPECT_EQ(FlippedLeftRight(FlippedLeftRight(stamp)), stamp);
        EXPECT_EQ(FlippedTopBottom(FlippedTopBottom(stamp)), stamp);
        // Half a turn is both flips.
        EXPECT_EQ(TurnedClockwise(TurnedClockwise(stamp)),
                  FlippedLeftRight(FlippedTopBottom(stamp)));
        EXPECT_EQ(TurnedClockwise(stamp).Width, height);
    }
}

// Stamps of many sizes at corners, in the middle and partly or wholly off the
// grid, in each mirror mode: how many cells one placing changes.
TEST_F(StampTest, APlacingSetsTheStampAndItsImagesAsOneOperation) {
    struct Case {
        const char* where;
        int width, height;
        CellPos topLeft;
        bool crossesAxis;
        int none, leftRight, topBottom, fourWay;
    };
    const Case cases[] = {
        {"1x1 top-left corner", 1, 1, {0, 64}, false, 1, 2, 2, 4},
        {"1x1 centre", 1, 1, {32, 32}, false, 1, 1, 1, 1},
        {"1x65 left edge", 1, 65, {0, 64}, true, 65, 130, 65, 130},
        {"65x1 bottom edge", 65, 1, {0, 0}, true, 65, 65, 130, 130},
        {"65x65 whole arena", 65, 65, {0, 64}, true, 4225, 4225, 4225, 4225},
        {"3x3 bottom-right corner", 3, 3, {62, 2}, false, 9, 18, 18, 36},
        {"4x2 partly off the top-left", 4, 2, {-2, 65}, false, 2, 4, 4, 8},
        {"65x65 partly off the bottom-right", 65, 65, {60, 3}, false, 20, 40, 40, 80},
        {"4x4 over both axes", 4, 4, {31, 33}, true, 16, 20, 20, 25},
        {"2x5 off the grid", 2, 5, {70, 10}, false, 0, 0, 0, 0},
    };
    const MirrorModes modes[] = {NoMirror, LeftRight, TopBottom, FourWay};
    for (const Case& c : cases) {
        const Stamp stamp =
            RandomStamp(c.width, c.height, static_cast<unsigned>(c.width + c.height));
        const int expected[] = {c.none, c.leftRight, c.topBottom, c.fourWay};
        for (int m = 0; m < 4; ++m) {
            arena.FillArena(Lava);
            hooks.Clear();
            PlaceStamp(arena, stamp, c.topLeft, modes[m]);
            SCOPED_TRACE(testing::Message() << c.where << " mode " << m);
            EXPECT_EQ(NotLava(), expected[m]);
            EXPECT_EQ(hooks.reports, expected[m] > 0 ? 1 : 0);
            EXPECT_EQ(arena.Counts(), Recount());
            if (!c.crossesAxis) {
                EXPECT_TRUE(Symmetric(modes[m]));
            }
            // The stamp itself always shows as it is, also where an image overlaps it.
            const CellBox box = StampBox(stamp, c.topLeft);
            for (int row = 0; row < stamp.Height; ++row)
                for (int column = 0; column < stamp.Width; ++column)
                    if (IsOnGrid(box.Left + column, box.Bottom + row)) {
                        ASSERT_EQ(arena.Cell(box.Left + column, box.Bottom + row),
                                  stamp.At(column, row));
                    }
        }
    }
}

TEST_F(StampTest, AnImageIsTheStampReflectedNotMoved) {
    PlaceStamp(arena, StampOf({"IR", "S."}), {0, 64}, FourWay);
    EXPECT_EQ(arena.Cell(0, 64), Ice);
    EXPECT_EQ(arena.Cell(1, 64), Revive);
    EXPECT_EQ(arena.Cell(0, 63), Special);
    EXPECT_EQ(arena.Cell(64, 64), Ice);
    EXPECT_EQ(arena.Cell(63, 64), Revive);
    EXPECT_EQ(arena.Cell(64, 63), Special);
    EXPECT_EQ(arena.Cell(0, 0), Ice);
    EXPECT_EQ(arena.Cell(0, 1), Special);
    EXPECT_EQ(arena.Cell(64, 0), Ice);
    EXPECT_EQ(arena.Cell(63, 0), Revive);
}

TEST_F(StampTest, PlacingWhatIsThereChangesNothing) {
    PaintCorner(arena, {"RI"});
    hooks.Clear();
    hooks.modified = false;
    PlaceStamp(arena, CopyStamp(arena.Grid(), {0, 0, 1, 0}), {0, 0});
    EXPECT_EQ(hooks.reports, 0);
    EXPECT_FALSE(hooks.modified);
}

TEST_F(StampTest, FillBoxSetsTheBoxOnTheGridAsOneOperation) {
    arena.FillArena(Ice);
    hooks.Clear();
    FillBox(arena, {-5, 60, 2, 70}, Lava);
    EXPECT_EQ(arena.Counts()[Lava], 3 * 5);
    EXPECT_EQ(arena.Cell(2, 60), Lava);
    EXPECT_EQ(arena.Cell(3, 60), Ice);
    EXPECT_EQ(arena.Cell(2, 59), Ice);
    EXPECT_EQ(hooks.reports, 1);
    FillBox(arena, WholeArenaBox(), Lava);
    EXPECT_EQ(arena.Counts()[Lava], CellTotal);
    EXPECT_EQ(hooks.reports, 2);
}

} // namespace
} // namespace vorlath::test
