#include "document/format/arena_code.h"

#include <cassert>

namespace vorlath {

namespace {
constexpr int CodeBase = 32;

// Code bytes are read as signed 8-bit values whatever the signedness of char.
int SignedByte(std::uint8_t byte) {
    return byte < 128 ? byte : byte - 256;
}

struct CodeDigits {
    int First;
    int Second;
};

// Truncating division: a negative value gives digits of 0 or below.
CodeDigits ReadCharacter(std::uint8_t character) {
    const int value = SignedByte(character) - CodeBase;
    return {value / 10, value % 10};
}
} // namespace

void CodeCursor::Advance() {
    if (PastGrid())
        return;
    if (++Column == GridSize) {
        Column = 0;
        ++Row;
    }
}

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
    CodeCursor cursor;
    const auto take = [&](int digit) {
        if (cursor.PastGrid())
            return true;
        if (!IsTerrainType(digit))
            return false;
        (*grid)[cursor.Column][cursor.Row] = digit;
        cursor.Advance();
        return true;
    };
    for (int i = 0; i < CodeLength; ++i) {
        const CodeDigits digits = ReadCharacter(code[i]);
        if (!take(digits.First) || !take(digits.Second))
            return std::nullopt;
    }
    return grid;
}

} // namespace vorlath
