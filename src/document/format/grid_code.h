#pragma once

#include "arena/grid.h"

#include <cstdint>
#include <span>

namespace vorlath {

// EncodeArena for a copy of the grid, so that a copy taken on one thread can
// be encoded on another.
void EncodeGrid(const ArenaGrid& grid, std::span<std::uint8_t> code);

} // namespace vorlath
