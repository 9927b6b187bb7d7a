#pragma once

namespace vorlath {

class ChangeSet;

// What changes of the arena reach outside it: the edit history and the
// editor listen; tests record it.
class ArenaHooks {
  public:
    virtual ~ArenaHooks() = default;

    // Once at the end of every operation that changed a cell: the cells it
    // changed. The grid, the counts and the warnings already stand as the
    // operation left them.
    virtual void ArenaChanged(const ChangeSet& changes) = 0;
};

} // namespace vorlath
