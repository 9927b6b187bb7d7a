#pragma once

#include "arena/stamp.h"

namespace vorlath::test {

// A stamp whose cells count through the terrain types in row order, so that a
// cell out of place shows.
inline Stamp CountingStamp(int width, int height) {
    Stamp stamp{width, height, {}};
    for (int i = 0; i < width * height; ++i)
        stamp.Cells.push_back(i % TerrainTypeCount);
    return stamp;
}

} // namespace vorlath::test
