// Builds chat lines from an arbitrary code and two arbitrary style numbers and
// checks the line count, the lengths and the texts.
#include "gamelink/chat_lines.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void Check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

std::int32_t TakeInt(const std::uint8_t*& data, std::size_t& size) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4 && size > 0; ++i, ++data, --size)
        value |= std::uint32_t{*data} << (8 * i);
    return static_cast<std::int32_t>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorlath;
    constexpr std::size_t codeLength = 2113;
    const std::int32_t terrain = TakeInt(data, size);
    const std::int32_t pillar = TakeInt(data, size);
    // The code is never zero and always 2113 characters long; fill the rest with spaces.
    std::uint8_t code[codeLength];
    std::memset(code, ' ', codeLength);
    for (std::size_t i = 0; i < size && i < codeLength; ++i)
        code[i] = data[i] ? data[i] : ' ';

    ChatLines lines;
    lines.NextLine = 7;
    BuildChatLines(lines, code, terrain, pillar);
    Check(lines.LineCount == 20, "a transfer is not 20 lines");
    Check(lines.NextLine == 0, "the next line is not the first");
    Check(lines.Slots[1] == "-#VRreset" + std::to_string(terrain) + std::to_string(pillar),
          "the reset command is not exact");
    std::string joined;
    for (int slot = 0; slot < ChatSlotCount; ++slot) {
        const std::string& line = lines.Slots[slot];
        if (slot >= lines.LineCount) {
            Check(line.empty(), "a slot beyond the last line is filled");
            continue;
        }
        if (slot != 1)
            Check(line.size() <= MaxChatLineLength, "a line is longer than 127 characters");
        if (slot >= 2 && slot <= 18) {
            Check(line.compare(0, 2, "-t") == 0, "a data line does not start with -t");
            joined += line.substr(2);
        }
    }
    Check(joined == std::string(reinterpret_cast<const char*>(code), codeLength),
          "the data lines do not join back to the code");
    return 0;
}
