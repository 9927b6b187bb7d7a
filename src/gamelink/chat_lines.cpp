#include "gamelink/chat_lines.h"

#include <charconv>
#include <cstring>

namespace vorlath {

namespace {

// A line is the text before the first zero byte of its buffer.
std::string_view LineText(const char* buffer, std::size_t size) {
    return {buffer, ::strnlen(buffer, size)};
}

void AppendNumber(std::string& text, std::int32_t value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

} // namespace

void BuildChatLines(ChatLines& lines, std::span<const std::uint8_t> code, std::int32_t terrainStyle,
                    std::int32_t pillarStyle, std::string_view startBanner,
                    std::string_view endBanner) {
    for (auto& slot : lines.Slots)
        slot.clear();

    lines.Slots[0].assign(startBanner);
    std::string& reset = lines.Slots[1];
    reset.assign(ResetCommand);
    AppendNumber(reset, terrainStyle);
    AppendNumber(reset, pillarStyle);
    lines.LineCount = 2;

    // The last slot is kept for the end banner, whatever the length of code.
    constexpr int lastDataSlot = ChatSlotCount - 2;
    char buffer[MaxChatLineLength + 1] = {};
    std::memcpy(buffer, DataLinePrefix.data(), DataLinePrefix.size());
    const std::size_t start = DataLinePrefix.size();
    std::size_t position = start;
    for (const std::uint8_t character : code) {
        if (lines.LineCount > lastDataSlot)
            break;
        buffer[position++] = static_cast<char>(character);
        if (position == MaxChatLineLength) {
            lines.Slots[lines.LineCount++].assign(LineText(buffer, MaxChatLineLength));
            position = start;
        }
    }
    if (position > start && lines.LineCount <= lastDataSlot) {
        std::memset(buffer + position, 0, MaxChatLineLength - position);
        lines.Slots[lines.LineCount++].assign(LineText(buffer, MaxChatLineLength));
    }

    lines.Slots[lines.LineCount++].assign(endBanner);
    lines.NextLine = 0;
}

} // namespace vorlath
