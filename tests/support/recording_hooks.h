#pragma once

#include "arena/arena.h"
#include "arena/pointer_mapping.h"

#include <vector>

namespace vorlath::test {

// Keeps what the arena reports: the cells each operation changed, and whether
// any operation changed a cell since modified was last cleared.
class RecordingHooks : public ArenaHooks {
  public:
    using Change = ChangeSet::CellChange;

    void ArenaChanged(const ChangeSet& changes) override {
        modified = true;
        ++reports;
        box = changes.NotedBox();
        changes.ForEachInRowOrder([this](const Change& change) { changed.push_back(change); });
    }

    // The cells reported since the last Clear, each with its position only.
    std::vector<CellPos> ChangedCells() const {
        std::vector<CellPos> cells;
        for (const Change& change : changed)
            cells.push_back({change.Column, change.Row});
        return cells;
    }
    void Clear() {
        changed.clear();
        reports = 0;
    }

    std::vector<Change> changed;
    int reports = 0;
    // The box round the cells the last report noted.
    ChangeSet::Box box;
    bool modified = false;
};

} // namespace vorlath::test
