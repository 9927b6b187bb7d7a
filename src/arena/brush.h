#pragma once

#include "arena/arena.h"
#include "arena/pointer_mapping.h"

namespace vorlath {

inline constexpr int MinBrushSize = 1;
inline constexpr int MaxBrushSize = 15;

// The square brush as the size track sets it.
struct BrushSettings {
    // The size halved and rounded down; 0 for size 1.
    int BrushRadius = 0;
    // The size is even; consulted only while BrushRadius is 1 or more.
    bool EvenSize = false;

    // The rule of the size track: size 1 sets the radius to 0 and leaves the
    // even-size flag as it was; any other size sets both.
    void ChangeSize(int size);
};

// Columns and rows of the brush square, bounds included, before clipping.
struct BrushSquare {
    int FirstColumn = 0;
    int LastColumn = 0;
    int FirstRow = 0;
    int LastRow = 0;
    bool operator==(const BrushSquare&) const = default;
};

// The square painted at pixel (x, y): odd sizes centre on the cell under the
// pointer, even sizes on the grid corner nearest to it.
BrushSquare BrushSquareAt(int x, int y, const BrushSettings& brush, const ImageGeometry& geometry);

// Gives every cell of the brush square that lies on the grid to SetCell with
// type, as one operation. Cells off the grid are skipped silently.
void ApplyBrush(Arena& arena, int x, int y, CellType type, const BrushSettings& brush,
                const ImageGeometry& geometry);

} // namespace vorlath
