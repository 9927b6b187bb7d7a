#pragma once

#include "arena/grid.h"

namespace vorlath::test {

// Counts the cells of each terrain type from scratch, to check an arena's
// running counts against. A cell that holds no terrain type is not counted.
inline TypeCounts Recount(const ArenaGrid& grid) {
    TypeCounts counts{};
    for (const auto& column : grid)
        for (const CellType type : column)
            if (IsTerrainType(type))
                ++counts[type];
    return counts;
}

} // namespace vorlath::test
