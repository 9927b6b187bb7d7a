#include "document/format/arena_code.h"

#include <cassert>

namespace vorlath {

namespace {
constexpr int CodeBase = 32;

// Code bytes are read as signed 8-bit values whatever the signedness of char.
int SignedByte(std::uint8_t byte) {
    return byte < 128 ? byte : byte - 256;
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
    assert(code.size() >= CodeLength);
    CodeCursor cursor;
    for (int i = 0; i < CodeLength; ++i) {
        const int first = ReadCellAtCursor(arena, cursor);
        const int second = ReadCellAtCursor(arena, cursor);
        code[i] = static_cast<std::uint8_t>(CodeBase + 10 * first + second);
    }
}

void DecodeArena(Arena& arena, std::span<const std::uint8_t> code) {
    assert(code.size() >= CodeLength);
    arena.Operation([&] {
        CodeCursor cursor;
        for (int i = 0; i < CodeLength; ++i) {
            // Truncating division: a negative value gives digits of 0 or below, which SetCell
            // ignores.
            const int value = SignedByte(code[i]) - CodeBase;
            SetCellAtCursor(arena, cursor, value / 10);
            SetCellAtCursor(arena, cursor, value % 10);
        }
    });
}

} // namespace vorlath
