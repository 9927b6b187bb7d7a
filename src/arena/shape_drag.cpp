#include "arena/shape_drag.h"

#include <algorithm>
#include <array>

namespace vorlath {

BrushSquare SquareOnCell(CellPos cell, const BrushSettings& brush) {
    const int radius = brush.BrushRadius;
    const int below = radius >= 1 && brush.EvenSize ? radius - 1 : radius;
    return {cell.Column - below, cell.Column + radius, cell.Row - below, cell.Row + radius};
}

CellSet ShapeCover(const std::vector<CellPos>& cells, const BrushSettings& brush,
                   MirrorModes mirror) {
    // A square on every cell of a large filled shape would set the same cells
    // hundreds of times; the squares are laid in two passes instead: each
    // cell's row is widened by the square's width, then each row of the grid
    // takes the widened rows within the square's height of it.
    const BrushSquare reach = SquareOnCell({0, 0}, brush);
    // Rows within a square's reach of the grid, the grid's rows included.
    constexpr int FirstRow = -MaxBrushSize;
    constexpr int Rows = GridSize + 2 * MaxBrushSize;
    std::array<RowBits, Rows> widened{};
    int lowest = Rows;
    int highest = -1;
    for (const CellPos cell : cells) {
        const int row = cell.Row - FirstRow;
        if (row < 0 || row >= Rows)
            continue;
        const RowBits columns =
            ColumnSpan(cell.Column + reach.FirstColumn, cell.Column + reach.LastColumn);
        if (columns == 0)
            continue;
        widened[static_cast<std::size_t>(row)] |= columns;
        lowest = std::min(lowest, row);
        highest = std::max(highest, row);
    }
    CellSet covered;
    // A cell in row y covers rows y + reach.FirstRow to y + reach.LastRow.
    const int firstCovered = std::max(lowest + FirstRow + reach.FirstRow, 0);
    const int lastCovered = std::min(highest + FirstRow + reach.LastRow, GridSize - 1);
    for (int row = firstCovered; row <= lastCovered; ++row) {
        RowBits columns = 0;
        const int from = std::max(row - reach.LastRow - FirstRow, lowest);
        const int to = std::min(row - reach.FirstRow - FirstRow, highest);
        for (int source = from; source <= to; ++source)
            columns |= widened[static_cast<std::size_t>(source)];
        covered.AddToRow(row, columns);
    }
    return covered.Mirrored(mirror);
}

} // namespace vorlath
