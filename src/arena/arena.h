#pragma once

#include "arena/arena_hooks.h"
#include "arena/cell_type.h"
#include "arena/change_set.h"
#include "arena/grid.h"

#include <utility>
#include <vector>

namespace vorlath {

// The pillar warning shows while more pillars than this stand on the arena.
inline constexpr int PillarLimit = 15;

// The arena being edited: the grid and the per-type counts. SetCell is the
// only way a cell changes. Cells change in operations (a brush square, a flood
// fill, a whole-arena fill, a load ...): an operation collects the cells it
// changes, and when it ends each of the hooks is told once.
class Arena {
  public:
    // Every cell starts Unset and every count at 0, as before the first New.
    Arena() { SetAllUnset(); }
    explicit Arena(ArenaHooks& hooks) : Arena() { AddHooks(hooks); }
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    // Hooks are told in the order they were added; each stays until removed.
    void AddHooks(ArenaHooks& hooks) { Hooks_.push_back(&hooks); }
    void RemoveHooks(ArenaHooks& hooks);

    // Stores type (0 to 6) in the cell and keeps the counts in step. Other
    // types, and cells off the grid, are ignored. Outside an open operation the
    // call is an operation of its own.
    void SetCell(int column, int row, CellType type);

    // Every cell to type, as one operation.
    void FillArena(CellType type);
    // Every cell to its type in grid, as one operation (a load); cells of grid
    // that hold no terrain type are left as they are.
    void ReplaceGrid(const ArenaGrid& grid);

    // Runs edit as one operation: every cell it changes, also through nested
    // operations, is reported together when it returns or throws.
    template <class Edit> void Operation(Edit&& edit);
    // The same, for an operation that spans several calls. Operations opened
    // inside an open one merge into it; the outermost end reports.
    void BeginOperation() { ++OpenOperations_; }
    void EndOperation();

    CellType Cell(int column, int row) const { return Grid_[column][row]; }
    const ArenaGrid& Grid() const { return Grid_; }
    const TypeCounts& Counts() const { return Counts_; }
    int PillarCount() const { return Counts_[LavaPillar] + Counts_[PlatformPillar]; }
    // The two warnings, worked out from the counts.
    bool TooManyPillars() const { return PillarCount() > PillarLimit; }
    bool NoReviveArea() const { return Counts_[Revive] == 0; }

  private:
    // SetCell's change of a cell that holds old, inside an open operation.
    void ChangeCell(int column, int row, CellType old, CellType type);
    // The same outside one: an operation of its own.
    void SetCellAlone(int column, int row, CellType old, CellType type);
    void SetAllUnset();

    std::vector<ArenaHooks*> Hooks_;
    ArenaGrid Grid_;
    TypeCounts Counts_{};
    int OpenOperations_ = 0;
    ChangeSet Changes_;
};

// Inline, as a decode or a fill calls it for every cell of the grid.
inline void Arena::SetCell(int column, int row, CellType type) {
    if (!IsTerrainType(type) || !IsOnGrid(column, row))
        return;
    const CellType old = Grid_[column][row];
    if (old == type)
        return;
    if (OpenOperations_ == 0)
        SetCellAlone(column, row, old, type);
    else
        ChangeCell(column, row, old, type);
}

inline void Arena::ChangeCell(int column, int row, CellType old, CellType type) {
    if (IsTerrainType(old))
        --Counts_[old];
    ++Counts_[type];
    Grid_[column][row] = type;
    Changes_.Record(column, row, old, type);
}

template <class Edit> void Arena::Operation(Edit&& edit) {
    BeginOperation();
    try {
        std::forward<Edit>(edit)();
    } catch (...) {
        // Whatever changed before the failure is reported all the same.
        EndOperation();
        throw;
    }
    EndOperation();
}

} // namespace vorlath
