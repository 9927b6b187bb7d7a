#pragma once

#include "arena/arena.h"
#include "arena/mirror.h"
#include "arena/pointer_mapping.h"

namespace vorlath {

// Gives type to the region around the start cell, as one operation: the start
// cell and every cell joined to it by side-sharing cells of the start cell's
// old type. Cells touching the region only at a corner stay apart. A start cell
// off the grid, an old type equal to type, or a type that is no terrain type
// changes nothing. Allocates nothing.
void FloodFillCell(Arena& arena, int column, int row, CellType type);

// FloodFillCell from the cell under pixel (x, y), then again from each of its
// mirror places with the type found there when its turn comes, all as one
// operation.
void FloodFill(Arena& arena, int x, int y, CellType type, const ImageGeometry& geometry,
               MirrorModes mirror = {});

} // namespace vorlath
