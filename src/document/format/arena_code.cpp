#include "document/format/arena_code.h"

#include "document/format/grid_code.h"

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

CellType ReadCellAtCursor(const Arena& arena, CodeCursor& cursor) {
    if (cursor.PastGrid())
        return Lava;
    const CellType type = arena.Cell(cursor.Column, cursor.Row);
    cursor.Advance();
    return type;
}

void SetCellAtCursor(Arena& arena, CodeCursor& cursor, int value) {
    if (cursor.PastGrid())
        return;
    arena.SetCell(cursor.Column, cursor.Row, value);
    cursor.Advance();
}

void EncodeArena(const Arena& arena, std::span<std::uint8_t> code) {
    EncodeGrid(arena.Grid(), code);
}

void EncodeGrid(const ArenaGrid& grid, std::span<std::uint8_t> code) {
    assert(code.size() >= CodeLength);
    // The cells in code order (row by row from the bottom), the one past the
    // grid Lava.
    const auto cell = [&grid](int index) {
        return index < CellTotal ? grid[index % GridSize][index / GridSize] : Lava;
    };
    for (int i = 0; i < CodeLength; ++i)
        code[i] = static_cast<std::uint8_t>(CodeBase + 10 * cell(2 * i) + cell(2 * i + 1));
}

void DecodeArena(Arena& arena, std::span<const std::uint8_t> code) {
    assert(code.size() >= CodeLength);
    arena.Operation([&] {
        CodeCursor cursor;
        for (int i = 0; i < CodeLength; ++i) {
            // SetCell ignores the digits that are no terrain type.
            const CodeDigits digits = ReadCharacter(code[i]);
            SetCellAtCursor(arena, cursor, digits.First);
            SetCellAtCursor(arena, cursor, digits.Second);
        }
    });
}

bool IsWholeArenaCode(std::span<const std::uint8_t> code) {
    assert(code.size() >= CodeLength);
    // The same walk as decoding, so that both agree on which digit is whose.
    CodeCursor cursor;
    const auto setsItsCell = [&cursor](int digit) {
        if (cursor.PastGrid())
            return true;
        cursor.Advance();
        return IsTerrainType(digit);
    };
    for (int i = 0; i < CodeLength; ++i) {
        const CodeDigits digits = ReadCharacter(code[i]);
        if (!setsItsCell(digits.First) || !setsItsCell(digits.Second))
            return false;
    }
    return true;
}

} // namespace vorlath
