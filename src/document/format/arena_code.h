#pragma once

#include "arena/arena.h"
#include "document/format/arena_record.h"

#include <array>
#include <cstdint>
#include <span>

namespace vorlath {

// The arena as text: 2113 characters at the start of the code area, each
// holding two cells as 32 + 10 * first + second, cells in row order from the
// bottom-left corner. The last character's second digit belongs to no cell.
inline constexpr int CodeLength = 2113;
static_assert(2 * CodeLength == CellTotal + 1);

// Walks the cells in code order: along a row, then up to the next one. Once
// past the last cell it stays where it is.
struct CodeCursor {
    int Column = 0;
    int Row = 0;

    bool PastGrid() const { return Column >= GridSize || Row >= GridSize; }
    void Advance();
};

// The cell under the cursor, then advances; Lava once past the grid.
CellType ReadCellAtCursor(const Arena& arena, CodeCursor& cursor);

// Gives value to the cell under the cursor through SetCell, then advances, also
// when SetCell ignores the value. Past the grid the value is dropped.
void SetCellAtCursor(Arena& arena, CodeCursor& cursor, int value);

// The code alone, for whoever needs it apart from a record.
using ArenaCodeBuffer = std::array<std::uint8_t, CodeLength>;

// Overwrites characters 0 to 2112 of code (at least that long) from the grid;
// anything after them is untouched.
void EncodeArena(const Arena& arena, std::span<std::uint8_t> code);

// Sets the grid from characters 0 to 2112 of code, cell by cell through
// SetCell, as one operation.
// Digits that are no terrain type leave their cells as they are.
void DecodeArena(Arena& arena, std::span<const std::uint8_t> code);

// True when every digit of characters 0 to 2112 of code that belongs to a cell
// is a terrain type as DecodeArena reads it, so that decoding sets every cell.
bool IsWholeArenaCode(std::span<const std::uint8_t> code);

} // namespace vorlath
