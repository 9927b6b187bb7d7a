#pragma once

#include "arena/arena.h"
#include "arena/pointer_mapping.h"

namespace vorlath {

// Gives type to the region around the start cell: the start cell and every
// cell joined to it by side-sharing cells of the start cell's old type. Cells
// change through SetCell in breadth-first order (neighbours right, left, up,
// down); each cell but the start one is set when queued and again, as a
// redraw, when taken out, so a region of n cells makes 2n - 1 SetCell calls.
// A start cell off the grid, an old type equal to type, or a type that is no
// terrain type changes nothing. The queue is a std::list whose nodes are
// recycled within the call. Throws std::bad_alloc if the queue cannot grow;
// cells changed until then keep their new type.
void FloodFillCell(Arena& arena, int column, int row, CellType type);

// FloodFillCell from the cell under pixel (x, y).
void FloodFill(Arena& arena, int x, int y, CellType type, const ImageGeometry& geometry);

} // namespace vorlath
