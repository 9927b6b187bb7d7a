#pragma once

#include "arena/arena.h"
#include "arena/cell_box.h"
#include "arena/mirror.h"
#include "arena/pointer_mapping.h"

#include <vector>

namespace vorlath {

// A rectangle of cells lifted from the arena (or read from a picture) to be
// placed again, whole or turned. Its row 0 is its bottom row, as on the arena.
// Width and Height are 1 to 65, or both 0 for no cells.
struct Stamp {
    int Width = 0;
    int Height = 0;
    // Rows from the bottom, each from the left: Cells[row * Width + column].
    std::vector<CellType> Cells;

    bool Empty() const { return Width == 0 || Height == 0; }
    CellType At(int column, int row) const { return Cells[row * Width + column]; }
    bool operator==(const Stamp&) const = default;
};

// The box of the whole arena.
constexpr CellBox WholeArenaBox() {
    return {0, 0, GridSize - 1, GridSize - 1};
}

// box cut down to the grid; its Width() is 0 or less when nothing is left.
CellBox ClippedToGrid(const CellBox& box);

// The cells of the part of box that lies on the grid; empty when none does.
Stamp CopyStamp(const ArenaGrid& grid, const CellBox& box);

// The stamp mirrored left-right (X), top-bottom (Y), and turned a quarter
// clockwise (Z) or counter-clockwise (Shift+Z) as seen on screen.
Stamp FlippedLeftRight(const Stamp& stamp);
Stamp FlippedTopBottom(const Stamp& stamp);
Stamp TurnedClockwise(const Stamp& stamp);
Stamp TurnedCounterClockwise(const Stamp& stamp);

// The cells the stamp covers with its top-left cell at topLeft; it may reach
// off the grid.
CellBox StampBox(const Stamp& stamp, CellPos topLeft);

// Places the stamp with its top-left cell at topLeft, as one operation, and
// at each mirror place its reflection, so that the result is symmetric. Cells
// off the grid are dropped. Where places overlap, the stamp itself wins over
// its images, then the left-right image, then the top-bottom one.
void PlaceStamp(Arena& arena, const Stamp& stamp, CellPos topLeft, MirrorModes mirror = {});

// Every cell to its type in grid, as one operation (an image taken in as the
// arena).
void SetAllCells(Arena& arena, const ArenaGrid& grid);

// Every cell of box that lies on the grid to type, as one operation: Cut and
// Delete fill the selection with Lava.
void FillBox(Arena& arena, const CellBox& box, CellType type);

} // namespace vorlath
