#include "arena/flood_fill.h"

#include <list>

namespace vorlath {

void FloodFillCell(Arena& arena, int column, int row, CellType type) {
    // SetCell would ignore a type that is no terrain type, so the region would
    // never shrink and the queue would grow without end.
    if (!IsOnGrid(column, row) || !IsTerrainType(type))
        return;
    const CellType old = arena.Cell(column, row);
    if (old == type)
        return;

    std::list<CellPos> queue{{column, row}};
    while (!queue.empty()) {
        const CellPos cell = queue.front();
        queue.pop_front();
        arena.SetCell(cell.Column, cell.Row, type);
        const CellPos neighbours[] = {{cell.Column + 1, cell.Row},
                                      {cell.Column - 1, cell.Row},
                                      {cell.Column, cell.Row + 1},
                                      {cell.Column, cell.Row - 1}};
        for (const CellPos& next : neighbours) {
            // Compared with the start cell's old type, never with the cell reached from.
            if (IsOnGrid(next.Column, next.Row) && arena.Cell(next.Column, next.Row) == old) {
                // Changed at once, so that no other cell queues it again.
                arena.SetCell(next.Column, next.Row, type);
                queue.push_back(next);
            }
        }
    }
}

void FloodFill(Arena& arena, int x, int y, CellType type, const ImageGeometry& geometry) {
    const CellPos start = CellAtPointer(x, y, geometry);
    FloodFillCell(arena, start.Column, start.Row, type);
}

} // namespace vorlath
