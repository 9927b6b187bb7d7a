#include "arena/flood_fill.h"

#include <array>

namespace vorlath {

void FloodFillCell(Arena& arena, int column, int row, CellType type) {
    // SetCell would ignore a type that is no terrain type, so the region would
    // never shrink and the search would not end.
    if (!IsOnGrid(column, row) || !IsTerrainType(type))
        return;
    const CellType old = arena.Cell(column, row);
    if (old == type)
        return;

    arena.Operation([&] {
        // Every cell is queued once at most, as it changes when it is queued.
        std::array<CellPos, CellTotal> queue;
        int front = 0;
        int back = 0;
        // Compared with the start cell's old type, never with the cell reached
        // from; a cell changed no longer holds it, so it is not queued again.
        const auto visit = [&](int nextColumn, int nextRow) {
            if (IsOnGrid(nextColumn, nextRow) && arena.Cell(nextColumn, nextRow) == old) {
                arena.SetCell(nextColumn, nextRow, type);
                queue[back++] = {nextColumn, nextRow};
            }
        };
        visit(column, row);
        while (front < back) {
            const CellPos cell = queue[front++];
            visit(cell.Column + 1, cell.Row);
            visit(cell.Column - 1, cell.Row);
            visit(cell.Column, cell.Row + 1);
            visit(cell.Column, cell.Row - 1);
        }
    });
}

void FloodFill(Arena& arena, int x, int y, CellType type, const ImageGeometry& geometry,
               MirrorModes mirror) {
    const CellPos start = CellAtPointer(x, y, geometry);
    // A mirror place the fill has already reached holds type by then and is left.
    arena.Operation([&] {
        for (const CellPos place : MirrorPlacesOf(start, mirror))
            FloodFillCell(arena, place.Column, place.Row, type);
    });
}

} // namespace vorlath
