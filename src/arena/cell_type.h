#pragma once

#include <cstdint>

namespace vorlath {

// Terrain code of one cell. The values are stored in arena files and sent to
// the game, so they never change.
using CellType = std::int32_t;

inline constexpr CellType Lava = 0;
inline constexpr CellType LavaPillar = 1;
inline constexpr CellType Platform = 2;
inline constexpr CellType PlatformPillar = 3;
inline constexpr CellType Revive = 4;
inline constexpr CellType Ice = 5;
inline constexpr CellType Special = 6;
// Held by every cell from start-up until the first New; never stored by SetCell.
inline constexpr CellType Unset = 8;

inline constexpr int TerrainTypeCount = 7;

constexpr bool IsTerrainType(CellType type) {
    return type >= Lava && type <= Special;
}

constexpr bool IsPillarType(CellType type) {
    return type == LavaPillar || type == PlatformPillar;
}

} // namespace vorlath
