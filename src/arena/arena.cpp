#include "arena/arena.h"

namespace vorlath {

Arena::Arena(ArenaHooks& hooks) : Hooks_(hooks) {
    for (auto& column : Grid_)
        column.fill(Unset);
}

void Arena::SetCell(int column, int row, CellType type) {
    if (!IsTerrainType(type) || !IsOnGrid(column, row))
        return;
    const CellType old = Grid_[column][row];
    if (old == type)
        return;

    BeginOperation();
    if (IsTerrainType(old))
        --Counts_[old];
    ++Counts_[type];
    Grid_[column][row] = type;
    Changes_.Record(column, row, old, type);
    if (!MarkedModified_) {
        MarkedModified_ = true;
        try {
            Hooks_.MarkModified();
        } catch (...) {
            EndOperation();
            throw;
        }
    }
    EndOperation();
}

void Arena::FillArena(CellType type) {
    Operation([&] {
        for (int row = 0; row < GridSize; ++row)
            for (int column = 0; column < GridSize; ++column)
                SetCell(column, row, type);
    });
}

void Arena::EndOperation() {
    if (--OpenOperations_ > 0)
        return;
    MarkedModified_ = false;
    if (Changes_.Empty()) {
        Changes_.Clear();
        return;
    }
    // Cleared also when the hooks throw, so that the next operation starts empty.
    struct ClearAfter {
        ChangeSet& Changes;
        ~ClearAfter() { Changes.Clear(); }
    } clearAfter{Changes_};
    Hooks_.ArenaChanged(Changes_);
}

} // namespace vorlath
