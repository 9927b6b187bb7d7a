#pragma once

#include "arena/arena_hooks.h"
#include "arena/cell_type.h"
#include "arena/grid.h"

namespace vorlath {

// The arena being edited: the grid, the per-type counts and the two warnings.
// SetCell is the only way a cell changes; it keeps everything else in step.
class Arena {
  public:
    // Every cell starts Unset and every count at 0, as before the first New.
    explicit Arena(ArenaHooks& hooks);

    // Stores type (0 to 6) in the cell, keeping counts, warnings and the
    // modified status in step, then draws the cell. Other types, and cells off
    // the grid, are ignored without any effect. A cell given its own type is
    // only redrawn.
    void SetCell(int column, int row, CellType type);

    // SetCell for every cell, row by row from the bottom, each row left to right.
    void FillArena(CellType type);

    CellType Cell(int column, int row) const { return Grid_[column][row]; }
    const ArenaGrid& Grid() const { return Grid_; }
    const TypeCounts& Counts() const { return Counts_; }
    int PillarCount() const { return Counts_[LavaPillar] + Counts_[PlatformPillar]; }
    bool PillarWarningShown() const { return PillarWarningShown_; }
    bool ReviveWarningShown() const { return ReviveWarningShown_; }

  private:
    void UpdatePillarWarning();
    void UpdateReviveWarning();

    ArenaHooks& Hooks_;
    ArenaGrid Grid_;
    TypeCounts Counts_{};
    bool PillarWarningShown_ = false;
    bool ReviveWarningShown_ = false;
};

} // namespace vorlath
