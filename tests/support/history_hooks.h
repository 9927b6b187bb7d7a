#pragma once

#include "arena/arena.h"
#include "document/document.h"
#include "document/edit_history.h"

namespace vorlath::test {

// The arena's hooks as the window wires them with the history: every change
// runs the document's modified rule and goes to the history.
class HistoryHooks : public ArenaHooks {
  public:
    void MarkModified() override { document->MarkModified(); }
    void ArenaChanged(const ChangeSet& changes) override { history->ArenaChanged(changes); }

    Document* document = nullptr;
    EditHistory* history = nullptr;
};

} // namespace vorlath::test
