#include "document/format/arena_code.h"

#include <array>
#include <cassert>

namespace vorlath {

namespace {
constexpr int CodeBase = 32;

// Code bytes are read as signed 8-bit values whatever the signedness of char.
constexpr int SignedByte(std::uint8_t byte) {
    return byte < 128 ? byte : byte - 256;
}

struct CodeDigits {
    int First = 0;
    int Second = 0;
};

// Truncating division: a negative value gives digits of 0 or below.
constexpr CodeDigits ReadCharacter(std::uint8_t character) {
    const int value = SignedByte(character) - CodeBase;
    return {value / 10, value % 10};
}

// The digits of every byte, worked out once.
constexpr std::array<CodeDigits, 256> DigitsOfBytes = [] {
    std::array<CodeDigits, 256> digits{};
    for (int byte = 0; byte < 256; ++byte)
        digits[byte] = ReadCharacter(static_cast<std::uint8_t>(byte));
    return digits;
}();
} // namespace

void EncodeArena(const ArenaGrid& grid, std::span<std::uint8_t> code) {
    assert(code.size() >= CodeLength);
    // The cells in code order (row by row from the bottom), the one past the
    // grid Lava.
    const auto cell = [&grid](int index) {
        return index < CellTotal ? grid[index % GridSize][index / GridSize] : Lava;
    };
    for (int i = 0; i < CodeLength; ++i)
        code[i] = static_cast<std::uint8_t>(CodeBase + 10 * cell(2 * i) + cell(2 * i + 1));
}

ArenaCodeBuffer EncodeArena(const ArenaGrid& grid) {
    ArenaCodeBuffer code;
    EncodeArena(grid, code);
    return code;
}

std::optional<ArenaGrid> DecodeArena(std::span<const std::uint8_t> code) {
    assert(code.size() >= CodeLength);
    std::optional<ArenaGrid> grid(std::in_place);
    // Cells in code order, along a row and then up to the next; the last
    // character's second digit lies past the grid.
    int column = 0;
    int row = 0;
    const auto take = [&](int digit) {
        (*grid)[column][row] = digit;
        if (++column == GridSize) {
            column = 0;
            ++row;
        }
    };
    for (int i = 0; i < CodeLength; ++i) {
        const CodeDigits digits = DigitsOfBytes[code[i]];
        const bool last = i == CodeLength - 1;
        if (!IsTerrainType(digits.First) || (!last && !IsTerrainType(digits.Second)))
            return std::nullopt;
        take(digits.First);
        if (!last)
            take(digits.Second);
    }
    return grid;
}

} // namespace vorlath
