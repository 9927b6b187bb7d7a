#include "arena/brush.h"

#include <algorithm>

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

void ApplyBrush(Arena& arena, int x, int y, CellType type, const BrushSettings& brush,
                const ImageGeometry& geometry) {
    const BrushSquare square = BrushSquareAt(x, y, brush, geometry);
    const int firstColumn = std::max(square.FirstColumn, 0);
    const int lastColumn = std::min(square.LastColumn, GridSize - 1);
    const int firstRow = std::max(square.FirstRow, 0);
    const int lastRow = std::min(square.LastRow, GridSize - 1);
    arena.Operation([&] {
        for (int row = firstRow; row <= lastRow; ++row)
            for (int column = firstColumn; column <= lastColumn; ++column)
                arena.SetCell(column, row, type);
    });
}

} // namespace vorlath
