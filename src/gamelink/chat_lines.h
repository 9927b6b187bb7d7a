#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vorlath {

// The game reads the arena from these chat lines; their texts and lengths are
// the wire format towards the game map.
inline constexpr std::string_view StartBanner = "< VRL - Started (version 2.1) >";
inline constexpr std::string_view EndBanner = "< VRL - Complete >";
inline constexpr std::string_view AbortBanner = "< VRL - Aborted >";

inline constexpr int ChatSlotCount = 25;
// Longest chat line the game takes; a data line is "-t" and 125 code characters.
inline constexpr int MaxChatLineLength = 127;
inline constexpr std::string_view DataLinePrefix = "-t";
inline constexpr std::string_view ResetCommand = "-#VRreset";

// The lines of one transfer, typed from slot 0 on.
struct ChatLines {
    std::array<std::string, ChatSlotCount> Slots;
    std::int32_t NextLine = 0;
    std::int32_t LineCount = 0;

    bool HasNextLine() const { return NextLine < LineCount; }
    const std::string& CurrentLine() const { return Slots[NextLine]; }
};

// Fills lines for one transfer: the start banner, the reset command with both
// styles, the code cut into data lines of at most 127 characters, the end
// banner. For the 2113-character arena code that is 20 lines. NextLine becomes 0.
void BuildChatLines(ChatLines& lines, std::span<const std::uint8_t> code, std::int32_t terrainStyle,
                    std::int32_t pillarStyle, std::string_view startBanner = StartBanner,
                    std::string_view endBanner = EndBanner);

} // namespace vorlath
