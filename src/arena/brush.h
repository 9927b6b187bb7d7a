#pragma once

#include "arena/arena.h"
#include "arena/cell_set.h"
#include "arena/mirror.h"
#include "arena/pointer_mapping.h"

#include <span>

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

// The same square moved by whole cells.
BrushSquare MovedSquare(const BrushSquare& square, int columns, int rows);

// The square reflected across the middle column, the middle row, or both.
BrushSquare MirroredSquare(const BrushSquare& square, bool acrossColumns, bool acrossRows);

// Gives every cell of the brush square that lies on the grid, and of its mirror
// images, to SetCell with type, as one operation. Cells off the grid are skipped
// silently.
void ApplyBrush(Arena& arena, int x, int y, CellType type, const BrushSettings& brush,
                const ImageGeometry& geometry, MirrorModes mirror = {});

// Brush squares along the straight line of cells from the cell from to the cell
// under pixel (x, y), and their mirror images, as one operation. Each square
// lies on its line cell as the square at (x, y) lies on the cell under it, so
// the last one is the square a press at (x, y) paints.
void ApplyBrushLine(Arena& arena, CellPos from, int x, int y, CellType type,
                    const BrushSettings& brush, const ImageGeometry& geometry,
                    MirrorModes mirror = {});

// One step of a drag from the cell from, painted by the step before: the squares
// of ApplyBrushLine but the first, as one operation. From the cell under
// (x, y) or one beside it (corners included) that is the square at (x, y)
// alone, as ApplyBrush paints it.
void ApplyBrushStep(Arena& arena, CellPos from, int x, int y, CellType type,
                    const BrushSettings& brush, const ImageGeometry& geometry,
                    MirrorModes mirror = {});

// The cells on the grid that the squares and their mirror images cover.
CellSet SquaresCover(std::span<const BrushSquare> squares, MirrorModes mirror);

// Gives every cell of cells to SetCell with type, in row order, as one
// operation.
void PaintCells(Arena& arena, const CellSet& cells, CellType type);

// Gives every cell that lies on the grid in any of the squares or their mirror
// images to SetCell with type, once, in row order, as one operation.
void PaintSquares(Arena& arena, std::span<const BrushSquare> squares, CellType type,
                  MirrorModes mirror);

} // namespace vorlath
