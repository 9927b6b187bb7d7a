#pragma once

#include "arena/cell_type.h"

#include <array>
#include <cstdint>

namespace vorlath {

inline constexpr int GridSize = 65;
inline constexpr int CellTotal = GridSize * GridSize;

// Addressed [column][row]; column 0 is the left edge, row 0 the bottom edge.
using ArenaGrid = std::array<std::array<CellType, GridSize>, GridSize>;

// How many cells hold each terrain type, indexed by CellType 0 to 6.
using TypeCounts = std::array<std::int32_t, TerrainTypeCount>;

constexpr bool IsOnGrid(int column, int row) {
    return column >= 0 && column < GridSize && row >= 0 && row < GridSize;
}

} // namespace vorlath
