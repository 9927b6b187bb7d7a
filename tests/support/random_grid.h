#pragma once

#include "arena/grid.h"

#include <random>

namespace vorlath::test {

// A grid of terrain types drawn at random from seed: every cell a type, most
// rows of many short runs.
inline ArenaGrid RandomGrid(unsigned seed) {
    std::mt19937 random(seed);
    ArenaGrid grid;
    for (auto& column : grid)
        for (CellType& cell : column)
            cell = static_cast<CellType>(random() % TerrainTypeCount);
    return grid;
}

} // namespace vorlath::test
