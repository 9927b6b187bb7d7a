#include "document/format/arena_code.h"
#include "document/format/arena_record.h"
#include "support/arena_fixture.h"

#include <random>
#include <string>

namespace vorlath::test {
namespace {

class ArenaCodeTest : public ArenaFixture {
  protected:
    std::string Encoded() {
        EncodeArena(arena.Grid(), record.Code());
        return std::string(record.Code().begin(), record.Code().begin() + CodeLength);
    }

    ArenaRecord record;
};

std::string Spaces(int count) {
    return std::string(count, ' ');
}

TEST_F(ArenaCodeTest, UniformArenasEncodeToOneRepeatedCharacter) {
    EXPECT_EQ(Encoded(), Spaces(CodeLength));
    arena.FillArena(Special);
    EXPECT_EQ(Encoded(), std::string(CodeLength - 1, 'b') + char(92));
}

struct SingleCell {
    int column;
    int row;
    CellType type;
    int position;
    int character;
};

TEST_F(ArenaCodeTest, ASingleCellLandsOnItsDigit) {
    const SingleCell cases[] = {
        {1, 0, Revive, 0, 36},     // units digit of character 0
        {0, 1, Platform, 32, 34},  // rows of odd length: row 1 starts mid-character
        {64, 0, Platform, 32, 52}, // tens digit of the same character
        {64, 64, Ice, 2112, 82},   // the last cell; the units digit is always 0
        {0, 0, Special, 0, 92},
    };
    for (const auto& c : cases) {
        arena.FillArena(Lava);
        arena.SetCell(c.column, c.row, c.type);
        std::string expected = Spaces(CodeLength);
        expected[c.position] = static_cast<char>(c.character);
        EXPECT_EQ(Encoded(), expected) << c.column << "," << c.row;
    }
}

TEST_F(ArenaCodeTest, EncodingOnlyReadsTheGridAndLeavesTheTailOfTheArea) {
    for (std::size_t i = CodeLength; i < record.Code().size(); ++i)
        record.Code()[i] = static_cast<std::uint8_t>(i);
    hooks.Clear();
    arena.SetCell(3, 3, Revive);
    hooks.Clear();
    Encoded();
    EXPECT_TRUE(hooks.changed.empty());
    for (std::size_t i = CodeLength; i < record.Code().size(); ++i)
        EXPECT_EQ(record.Code()[i], static_cast<std::uint8_t>(i));
}

TEST_F(ArenaCodeTest, RandomArenaRoundTrips) {
    std::mt19937 random(2113);
    for (int column = 0; column < GridSize; ++column)
        for (int row = 0; row < GridSize; ++row)
            arena.SetCell(column, row, static_cast<CellType>(random() % TerrainTypeCount));
    const ArenaGrid grid = arena.Grid();
    const TypeCounts counts = arena.Counts();
    const std::string code = Encoded();

    // Decode, and put the grid onto a different arena.
    const std::optional<ArenaGrid> decoded = DecodeArena(record.Code());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, grid);
    arena.FillArena(Platform);
    hooks.Clear();
    arena.ReplaceGrid(*decoded);
    EXPECT_EQ(hooks.reports, 1);
    EXPECT_EQ(arena.Grid(), grid);
    EXPECT_EQ(arena.Counts(), counts);
    EXPECT_EQ(static_cast<int>(hooks.changed.size()), CellTotal - counts[Platform]);
    EXPECT_EQ(Encoded(), code);
}

TEST_F(ArenaCodeTest, PuttingBackTheArenasOwnCodeChangesNothing) {
    arena.SetCell(7, 7, Revive);
    EncodeArena(arena.Grid(), record.Code());
    hooks.modified = false;
    hooks.Clear();
    arena.ReplaceGrid(*DecodeArena(record.Code()));
    EXPECT_FALSE(hooks.modified);
    EXPECT_TRUE(hooks.changed.empty());
}

// What one character at position 0 decodes to in cells (0,0) and (1,0) of an
// all-Platform code; a digit that is no terrain type refuses the whole code.
struct DecodedPair {
    std::uint8_t byte;
    bool whole;
    CellType first = Lava;
    CellType second = Lava;
};

TEST_F(ArenaCodeTest, CharactersDecodeAsSignedBytesAndInvalidDigitsRefuseTheCode) {
    const DecodedPair cases[] = {
        {32, true, Lava, Lava},
        {57, true, Platform, Ice},
        {98, true, Special, Special},
        {126, false},
        {31, false},
        {22, false},
        {0, false},
        {200, false},
    };
    arena.FillArena(Platform);
    for (const auto& c : cases) {
        EncodeArena(arena.Grid(), record.Code());
        record.Code()[0] = c.byte;
        const std::optional<ArenaGrid> grid = DecodeArena(record.Code());
        ASSERT_EQ(grid.has_value(), c.whole) << int(c.byte);
        if (!grid)
            continue;
        EXPECT_EQ((*grid)[0][0], c.first) << int(c.byte);
        EXPECT_EQ((*grid)[1][0], c.second) << int(c.byte);
        EXPECT_EQ((*grid)[2][0], Platform) << "later cells keep their own digits";
    }
}

TEST_F(ArenaCodeTest, TheUnitsDigitOfTheLastCharacterBelongsToNoCell) {
    EncodeArena(arena.Grid(), record.Code());
    record.Code()[CodeLength - 1] = 32 + 10 * Ice + Special;
    const std::optional<ArenaGrid> grid = DecodeArena(record.Code());
    ASSERT_TRUE(grid);
    EXPECT_EQ((*grid)[64][64], Ice);
    EXPECT_EQ((*grid)[1][0], Lava);
}

// One character changed in the code of an all-Lava arena.
struct CodeCheck {
    int position;
    std::uint8_t byte;
    bool whole;
};

TEST_F(ArenaCodeTest, ACodeIsWholeWhenEveryDigitOfACellIsATerrainType) {
    const CodeCheck cases[] = {
        {0, 32, true},
        {0, 98, true},
        {1000, 32 + 10 * Ice + Special, true},
        {0, 32 + 70, false},
        {0, 32 + 7, false},
        {1000, 32 + 9, false},
        {7, 31, false},
        {7, 22, false},
        {7, 0, false},
        {7, 0xC8, false},
        {7, 0xFF, false},
        {2111, 32 + 7, false},
        {2112, 32 + 70, false},
        {2112, 32 + 60 + 9, true}, // its second digit is no cell's
        {2112, 23, true},          // 23 - 32 = -9, whose first digit truncates to 0
        {2112, 22, false},         // -10: a first digit of -1
        {2112, 101, true},
        {2112, 102, false},
    };
    for (const auto& c : cases) {
        EncodeArena(arena.Grid(), record.Code());
        EXPECT_TRUE(DecodeArena(record.Code()));
        record.Code()[c.position] = c.byte;
        const std::optional<ArenaGrid> grid = DecodeArena(record.Code());
        EXPECT_EQ(grid.has_value(), c.whole) << c.position << ": " << int(c.byte);
        // Every cell of a code taken gets a terrain type.
        if (!grid)
            continue;
        for (const auto& column : *grid)
            for (CellType type : column)
                ASSERT_TRUE(IsTerrainType(type)) << c.position << ": " << int(c.byte);
    }
    EXPECT_FALSE(DecodeArena(ArenaRecord().Code()));
}

} // namespace
} // namespace vorlath::test
