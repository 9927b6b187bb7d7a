#include "arena/brush.h"

#include "arena/cell_line.h"

#include <algorithm>
#include <bitset>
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

void ApplyBrushLine(Arena& arena, CellPos from, int x, int y, CellType type,
                    const BrushSettings& brush, const ImageGeometry& geometry, MirrorModes mirror) {
    const CellPos to = CellAtPointer(x, y, geometry);
    const BrushSquare last = BrushSquareAt(x, y, brush, geometry);
    std::vector<BrushSquare> squares;
    for (const CellPos cell : CellLine(from, to))
        squares.push_back(MovedSquare(last, cell.Column - to.Column, cell.Row - to.Row));
    PaintSquares(arena, squares, type, mirror);
}

void PaintSquares(Arena& arena, std::span<const BrushSquare> squares, CellType type,
                  MirrorModes mirror) {
    // Squares and their images overlap; each covered cell is set once.
    std::bitset<CellTotal> covered;
    int firstRow = GridSize;
    int lastRow = -1;
    const auto cover = [&](const BrushSquare& square) {
        const int fromColumn = std::max(square.FirstColumn, 0);
        const int toColumn = std::min(square.LastColumn, GridSize - 1);
        const int fromRow = std::max(square.FirstRow, 0);
        const int toRow = std::min(square.LastRow, GridSize - 1);
        for (int row = fromRow; row <= toRow; ++row)
            for (int column = fromColumn; column <= toColumn; ++column)
                covered.set(row * GridSize + column);
        if (fromColumn <= toColumn && fromRow <= toRow) {
            firstRow = std::min(firstRow, fromRow);
            lastRow = std::max(lastRow, toRow);
        }
    };
    for (const BrushSquare& square : squares)
        ForEachMirrorImage(mirror, [&](bool acrossColumns, bool acrossRows) {
            cover(MirroredSquare(square, acrossColumns, acrossRows));
        });
    arena.Operation([&] {
        for (int row = firstRow; row <= lastRow; ++row)
            for (int column = 0; column < GridSize; ++column)
                if (covered.test(row * GridSize + column))
                    arena.SetCell(column, row, type);
    });
}

} // namespace vorlath
