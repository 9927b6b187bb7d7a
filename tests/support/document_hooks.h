#pragma once

#include "arena/arena.h"
#include "document/document.h"

namespace vorlath::test {

// The arena's hooks as the window wires them for the document: every change
// runs the document's modified rule. Counts the cells reported changed.
class DocumentHooks : public ArenaHooks {
  public:
    void MarkModified() override { document->MarkModified(); }
    void ArenaChanged(const ChangeSet& changes) override { changedCells += changes.Size(); }

    Document* document = nullptr;
    int changedCells = 0;
};

} // namespace vorlath::test
