#include "arena/arena.h"

#include "arena/warnings.h"

namespace vorlath {

Arena::Arena(ArenaHooks& hooks) : Hooks_(hooks) {
    for (auto& column : Grid_)
        column.fill(Unset);
}

void Arena::SetCell(int column, int row, CellType type) {
    if (!IsTerrainType(type) || !IsOnGrid(column, row))
        return;

    const CellType old = Grid_[column][row];
    if (old != type) {
        if (IsTerrainType(old))
            --Counts_[old];
        ++Counts_[type];
        Hooks_.MarkModified();
        UpdatePillarWarning();
        UpdateReviveWarning();
    }
    Grid_[column][row] = type;
    Hooks_.DrawCell(column, row);
}

void Arena::FillArena(CellType type) {
    for (int row = 0; row < GridSize; ++row)
        for (int column = 0; column < GridSize; ++column)
            SetCell(column, row, type);
}

void Arena::UpdatePillarWarning() {
    const int pillars = PillarCount();
    if (pillars > PillarLimit) {
        // Set on every change while above the limit, so the number follows the count.
        PillarWarningShown_ = true;
        PillarWarningBuffer buffer;
        Hooks_.SetPillarWarningText(FormatPillarWarning(pillars, buffer));
    } else if (PillarWarningShown_) {
        PillarWarningShown_ = false;
        Hooks_.SetPillarWarningText({});
    }
}

void Arena::UpdateReviveWarning() {
    const bool anyRevive = Counts_[Revive] > 0;
    if (anyRevive && ReviveWarningShown_) {
        ReviveWarningShown_ = false;
        Hooks_.SetReviveWarningText({});
    } else if (!anyRevive && !ReviveWarningShown_) {
        ReviveWarningShown_ = true;
        Hooks_.SetReviveWarningText(NoReviveWarningText);
    }
}

} // namespace vorlath
