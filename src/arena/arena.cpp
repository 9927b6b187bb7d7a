#include "arena/arena.h"

#include <algorithm>

namespace vorlath {

void Arena::SetAllUnset() {
    for (auto& column : Grid_)
        column.fill(Unset);
}

void Arena::RemoveHooks(ArenaHooks& hooks) {
    Hooks_.erase(std::remove(Hooks_.begin(), Hooks_.end(), &hooks), Hooks_.end());
}

void Arena::SetCellAlone(int column, int row, CellType old, CellType type) {
    Operation([&] { ChangeCell(column, row, old, type); });
}

void Arena::FillArena(CellType type) {
    Operation([&] {
        for (int row = 0; row < GridSize; ++row)
            for (int column = 0; column < GridSize; ++column)
                SetCell(column, row, type);
    });
}

void Arena::ReplaceGrid(const ArenaGrid& grid) {
    // Column by column, as both grids lie in memory; the order cells change
    // in within one operation is not seen.
    Operation([&] {
        for (int column = 0; column < GridSize; ++column)
            for (int row = 0; row < GridSize; ++row) {
                const CellType type = grid[column][row];
                const CellType old = Grid_[column][row];
                if (type != old && IsTerrainType(type))
                    ChangeCell(column, row, old, type);
            }
    });
}

void Arena::EndOperation() {
    if (--OpenOperations_ > 0)
        return;
    if (Changes_.Empty()) {
        Changes_.Clear();
        return;
    }
    // Cleared also when the hooks throw, so that the next operation starts empty.
    struct ClearAfter {
        ChangeSet& Changes;
        ~ClearAfter() { Changes.Clear(); }
    } clearAfter{Changes_};
    for (ArenaHooks* hooks : Hooks_)
        hooks->ArenaChanged(Changes_);
}

} // namespace vorlath
