#pragma once

#include "arena/arena_hooks.h"

namespace vorlath::bench {

// A view that draws nothing, so that the logic alone is measured.
class NullHooks final : public ArenaHooks {
  public:
    void MarkModified() override {}
    void SetPillarWarningText(std::string_view) override {}
    void SetReviveWarningText(std::string_view) override {}
    void DrawCell(int, int) override {}
};

} // namespace vorlath::bench
