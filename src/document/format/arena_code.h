#pragma once

#include "arena/grid.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace vorlath {

// The arena as text: 2113 characters at the start of the code area, each
// holding two cells as 32 + 10 * first + second, cells in row order from the
// bottom-left corner. The last character's second digit belongs to no cell.
inline constexpr int CodeLength = 2113;
static_assert(2 * CodeLength == CellTotal + 1);

// The code alone, for whoever needs it apart from a record.
using ArenaCodeBuffer = std::array<std::uint8_t, CodeLength>;

// Overwrites characters 0 to 2112 of code (at least that long) from grid;
// anything after them is untouched. Cells that hold no terrain type are
// written as they are.
void EncodeArena(const ArenaGrid& grid, std::span<std::uint8_t> code);
ArenaCodeBuffer EncodeArena(const ArenaGrid& grid);

// The grid that characters 0 to 2112 of code (at least that long) hold, read
// in one walk; nothing when a digit that belongs to a cell is no terrain type,
// so that a damaged code never leaves a cell of another arena behind. The
// digit that belongs to no cell is not read.
std::optional<ArenaGrid> DecodeArena(std::span<const std::uint8_t> code);

} // namespace vorlath
