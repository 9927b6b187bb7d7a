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
    // hundreds of times; the squares are laid in two passes instead, along
    // the rows and then along the columns, each counting where runs begin and
    // end.
    const BrushSquare reach = SquareOnCell({0, 0}, brush);
    CellSet covered;
    if (reach.FirstColumn == 0 && reach.LastColumn == 0 && reach.FirstRow == 0 &&
        reach.LastRow == 0) {
        // A brush of one cell covers the cells themselves.
        for (const CellPos cell : cells)
            covered.Add(cell.Column, cell.Row);
        return covered.Mirrored(mirror);
    }
    constexpr int FirstRow = -MaxBrushSize;
    constexpr int Rows = GridSize + 2 * MaxBrushSize;
    std::array<std::array<int, GridSize + 1>, Rows> rowRuns{};
    // Only the rows and columns the shape reaches are walked.
    int lowestRow = Rows;
    int highestRow = -1;
    for (const CellPos cell : cells) {
        const int from = std::max(cell.Column + reach.FirstColumn, 0);
        const int to = std::min(cell.Column + reach.LastColumn, GridSize - 1);
        const int row = cell.Row - FirstRow;
        if (from > to || row < 0 || row >= Rows)
            continue;
        ++rowRuns[row][from];
        --rowRuns[row][to + 1];
        lowestRow = std::min(lowestRow, row);
        highestRow = std::max(highestRow, row);
    }
    if (highestRow < 0)
        return covered;
    std::array<std::array<int, GridSize + 1>, GridSize> columnRuns{};
    int firstColumn = GridSize;
    int lastColumn = -1;
    for (int row = lowestRow; row <= highestRow; ++row) {
        int open = 0;
        for (int column = 0; column < GridSize; ++column) {
            open += rowRuns[row][column];
            if (open == 0)
                continue;
            const int from = std::max(row + FirstRow + reach.FirstRow, 0);
            const int to = std::min(row + FirstRow + reach.LastRow, GridSize - 1);
            if (from > to)
                continue;
            ++columnRuns[column][from];
            --columnRuns[column][to + 1];
            firstColumn = std::min(firstColumn, column);
            lastColumn = std::max(lastColumn, column);
        }
    }
    const int firstCoveredRow = std::max(lowestRow + FirstRow + reach.FirstRow, 0);
    const int lastCoveredRow = std::min(highestRow + FirstRow + reach.LastRow, GridSize - 1);
    for (int column = firstColumn; column <= lastColumn; ++column) {
        int open = 0;
        for (int row = firstCoveredRow; row <= lastCoveredRow; ++row) {
            open += columnRuns[column][row];
            if (open != 0)
                covered.Add(column, row);
        }
    }
    return covered.Mirrored(mirror);
}

} // namespace vorlath
