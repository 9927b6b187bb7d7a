#pragma once

namespace vorlath {

class ChangeSet;

// What changes of the arena reach outside it: the document's modified status
// and the view. The main window implements it; tests record it.
class ArenaHooks {
  public:
    virtual ~ArenaHooks() = default;

    // The document's modified rule, at the first change of every operation.
    virtual void MarkModified() = 0;
    // Once at the end of every operation that changed a cell: the cells it
    // changed. The grid, the counts and the warnings already stand as the
    // operation left them.
    virtual void ArenaChanged(const ChangeSet& changes) = 0;
};

} // namespace vorlath
