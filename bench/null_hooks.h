#pragma once

#include "arena/arena_hooks.h"

namespace vorlath::bench {

// A view that draws nothing, so that the logic alone is measured.
class NullHooks final : public ArenaHooks {
  public:
    void ArenaChanged(const ChangeSet&) override {}
};

} // namespace vorlath::bench
