#pragma once

#include <string_view>

namespace vorlath {

// What a cell change reaches outside the grid: the document's modified status,
// the two warning labels under the arena and the arena image. The main window
// implements it; tests record it.
class ArenaHooks {
  public:
    virtual ~ArenaHooks() = default;

    // The document's modified rule: the first change of a saved document marks it.
    virtual void MarkModified() = 0;
    // Replace the whole text of the pillar warning label.
    virtual void SetPillarWarningText(std::string_view text) = 0;
    // Replace the whole text of the revive warning label.
    virtual void SetReviveWarningText(std::string_view text) = 0;
    // Draw one cell from the grid as it now stands.
    virtual void DrawCell(int column, int row) = 0;
};

} // namespace vorlath
