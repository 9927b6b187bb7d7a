#include "arena/arena.h"

namespace vorlath {

Arena::Arena(ArenaHooks& hooks) : Hooks_(hooks) {
    for (auto& column : Grid_)
        column.fill(Unset);
}

void Arena::SetCellAlone(int column, int row, CellType old, CellType type) {
    Operation([&] { ChangeCell(column, row, old, type); });
}

void Arena::FirstChange() {
    MarkedModified_ = true;
    Hooks_.MarkModified();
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
