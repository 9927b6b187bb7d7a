#include "arena/brush.h"

#include "arena/cell_line.h"

#include <algorithm>
#include <vector>

namespace vorlath {

void BrushSettings::ChangeSize(int size) {
    if (size == 1) {
        BrushRadius = 0;
        return;
    }
    EvenSize = size % 2 == 0;
    BrushRadius = size / 2;
}

BrushSquare BrushSquareAt(int x, int y, const BrushSettings& brush, const ImageGeometry& geometry) {
    const int radius = brush.BrushRadius;
    if (radius >= 1 && brush.EvenSize) {
        // Rounding instead of truncating finds the grid line nearest the pointer.
        const int half = geometry.CellPixels / 2;
        const int lineColumn = (x + half) / geometry.CellPixels;
        const int lineRow = (geometry.ImageSide - y + half) / geometry.CellPixels;
        return {lineColumn - radius, lineColumn + radius - 1, lineRow - radius,
                lineRow + radius - 1};
    }
    const CellPos centre = CellAtPointer(x, y, geometry);
    return {centre.Column - radius, centre.Column + radius, centre.Row - radius,
            centre.Row + radius};
}

BrushSquare MovedSquare(const BrushSquare& square, int columns, int rows) {
    return {square.FirstColumn + columns, square.LastColumn + columns, square.FirstRow + rows,
            square.LastRow + rows};
}

BrushSquare MirroredSquare(const BrushSquare& square, bool acrossColumns, bool acrossRows) {
    BrushSquare mirrored = square;
    if (acrossColumns) {
        mirrored.FirstColumn = MirrorIndex(square.LastColumn);
        mirrored.LastColumn = MirrorIndex(square.FirstColumn);
    }
    if (acrossRows) {
        mirrored.FirstRow = MirrorIndex(square.LastRow);
        mirrored.LastRow = MirrorIndex(square.FirstRow);
    }
    return mirrored;
}

void ApplyBrush(Arena& arena, int x, int y, CellType type, const BrushSettings& brush,
                const ImageGeometry& geometry, MirrorModes mirror) {
    const BrushSquare square = BrushSquareAt(x, y, brush, geometry);
    PaintSquares(arena, {&square, 1}, type, mirror);
}

namespace {

// The squares along the line from from to the cell under (x, y), each lying on
// its cell as the square at (x, y) lies on the cell under it.
std::vector<BrushSquare> LineSquares(CellPos from, int x, int y, const BrushSettings& brush,
                                     const ImageGeometry& geometry) {
    const CellPos to = CellAtPointer(x, y, geometry);
    const BrushSquare last = BrushSquareAt(x, y, brush, geometry);
    std::vector<BrushSquare> squares;
    for (const CellPos cell : CellLine(from, to))
        squares.push_back(MovedSquare(last, cell.Column - to.Column, cell.Row - to.Row));
    return squares;
}

} // namespace

void ApplyBrushLine(Arena& arena, CellPos from, int x, int y, CellType type,
                    const BrushSettings& brush, const ImageGeometry& geometry, MirrorModes mirror) {
    PaintSquares(arena, LineSquares(from, x, y, brush, geometry), type, mirror);
}

void ApplyBrushStep(Arena& arena, CellPos from, int x, int y, CellType type,
                    const BrushSettings& brush, const ImageGeometry& geometry, MirrorModes mirror) {
    const std::vector<BrushSquare> squares = LineSquares(from, x, y, brush, geometry);
    // The first square is the step before's, whose square may have lain on
    // its cell differently (an even size, the pointer on the other half of a
    // cell); it is not painted again.
    const std::span<const BrushSquare> step =
        squares.size() > 1 ? std::span(squares).subspan(1) : std::span(squares);
    PaintSquares(arena, step, type, mirror);
}

CellSet SquaresCover(std::span<const BrushSquare> squares, MirrorModes mirror) {
    CellSet covered;
    for (const BrushSquare& square : squares)
        ForEachMirrorImage(mirror, [&](bool acrossColumns, bool acrossRows) {
            const BrushSquare image = MirroredSquare(square, acrossColumns, acrossRows);
            covered.AddBox(image.FirstColumn, image.LastColumn, image.FirstRow, image.LastRow);
        });
    return covered;
}

void PaintCells(Arena& arena, const CellSet& cells, CellType type) {
    arena.Operation(
        [&] { cells.ForEach([&](int column, int row) { arena.SetCell(column, row, type); }); });
}

void PaintSquares(Arena& arena, std::span<const BrushSquare> squares, CellType type,
                  MirrorModes mirror) {
    // Squares and their images overlap; each covered cell is set once.
    PaintCells(arena, SquaresCover(squares, mirror), type);
}

} // namespace vorlath
