#include "arena/flood_fill.h"

#include "arena/node_recycler.h"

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

    // Nodes taken out are handed to the next cells queued, instead of going
    // back to the heap one by one.
    NodeRecycler nodes;
    std::pmr::list<CellPos> queue(&nodes);
    // Compared with the start cell's old type, never with the cell reached from;
    // a qualifying cell is changed at once, so that no other cell queues it again.
    const auto visit = [&](int nextColumn, int nextRow) {
        if (IsOnGrid(nextColumn, nextRow) && arena.Cell(nextColumn, nextRow) == old) {
            arena.SetCell(nextColumn, nextRow, type);
            queue.push_back({nextColumn, nextRow});
        }
    };
    queue.push_back({column, row});
    while (!queue.empty()) {
        const CellPos cell = queue.front();
        queue.pop_front();
        arena.SetCell(cell.Column, cell.Row, type);
        visit(cell.Column + 1, cell.Row);
        visit(cell.Column - 1, cell.Row);
        visit(cell.Column, cell.Row + 1);
        visit(cell.Column, cell.Row - 1);
    }
}

void FloodFill(Arena& arena, int x, int y, CellType type, const ImageGeometry& geometry) {
    const CellPos start = CellAtPointer(x, y, geometry);
    FloodFillCell(arena, start.Column, start.Row, type);
}

} // namespace vorlath
