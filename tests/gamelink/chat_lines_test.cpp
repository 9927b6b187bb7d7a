#include "gamelink/chat_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorlath {
namespace {

constexpr int CodeLength = 2113;

std::vector<std::uint8_t> CodeOf(char character) {
    return std::vector<std::uint8_t>(CodeLength, static_cast<std::uint8_t>(character));
}

// A code whose characters are all different from their neighbours, so that a
// character out of place shows.
std::vector<std::uint8_t> VariedCode() {
    std::vector<std::uint8_t> code(CodeLength);
    for (int i = 0; i < CodeLength; ++i)
        code[i] = static_cast<std::uint8_t>(32 + (i * 7) % 67);
    return code;
}

TEST(ChatLinesTest, AllLavaArenaWithRandomStyles) {
    ChatLines lines;
    BuildChatLines(lines, CodeOf(' '), 0, 0);
    EXPECT_EQ(lines.LineCount, 20);
    EXPECT_EQ(lines.NextLine, 0);
    EXPECT_EQ(lines.Slots[0], "< VRL - Started (version 2.1) >");
    EXPECT_EQ(lines.Slots[1], "-#VRreset00");
    for (int slot = 2; slot <= 17; ++slot)
        EXPECT_EQ(lines.Slots[slot], "-t" + std::string(125, ' ')) << slot;
    EXPECT_EQ(lines.Slots[18], "-t" + std::string(113, ' '));
    EXPECT_EQ(lines.Slots[19], "< VRL - Complete >");
    for (int slot = 20; slot < ChatSlotCount; ++slot)
        EXPECT_TRUE(lines.Slots[slot].empty()) << slot;
}

TEST(ChatLinesTest, DataLinesCarryTheCodeInOrderAndJoinBackToIt) {
    const auto code = VariedCode();
    ChatLines lines;
    BuildChatLines(lines, code, 1, 2);
    EXPECT_EQ(lines.Slots[2][2], code[0]);
    EXPECT_EQ(lines.Slots[3][2], code[125]);
    EXPECT_EQ(lines.Slots[18].back(), code.back());

    std::string joined;
    for (int slot = 2; slot <= 18; ++slot) {
        ASSERT_EQ(lines.Slots[slot].substr(0, 2), "-t");
        ASSERT_LE(lines.Slots[slot].size(), static_cast<std::size_t>(MaxChatLineLength));
        joined += lines.Slots[slot].substr(2);
    }
    EXPECT_EQ(joined, std::string(code.begin(), code.end()));
}

TEST(ChatLinesTest, StylesAreWrittenWithAllTheirDigitsAndSign) {
    const struct {
        std::int32_t terrain;
        std::int32_t pillar;
        const char* line;
    } cases[] = {
        {2, 3, "-#VRreset23"},
        {12, -1, "-#VRreset12-1"},
        {7, 0, "-#VRreset70"},
        {INT32_MIN, INT32_MAX, "-#VRreset-21474836482147483647"},
    };
    ChatLines lines;
    for (const auto& c : cases) {
        BuildChatLines(lines, CodeOf('$'), c.terrain, c.pillar);
        EXPECT_EQ(lines.Slots[1], c.line);
        EXPECT_EQ(lines.LineCount, 20);
    }
}

TEST(ChatLinesTest, RebuildingStartsOverFromTheFirstLine) {
    ChatLines lines;
    BuildChatLines(lines, VariedCode(), 0, 0);
    const auto first = lines.Slots;
    lines.NextLine = 11;
    BuildChatLines(lines, VariedCode(), 0, 0);
    EXPECT_EQ(lines.Slots, first);
    EXPECT_EQ(lines.NextLine, 0);
}

TEST(ChatLinesTest, CodesOfOtherLengthsNeverFillASlotBeyondTheLast) {
    ChatLines lines;
    BuildChatLines(lines, std::vector<std::uint8_t>(250, 'b'), 0, 0);
    EXPECT_EQ(lines.LineCount, 5) << "a multiple of 125 leaves no short line";
    EXPECT_EQ(lines.Slots[4], "< VRL - Complete >");

    BuildChatLines(lines, std::vector<std::uint8_t>(10000, 'b'), 0, 0);
    EXPECT_EQ(lines.LineCount, ChatSlotCount);
    EXPECT_EQ(lines.Slots[ChatSlotCount - 1], "< VRL - Complete >");
}

} // namespace
} // namespace vorlath
