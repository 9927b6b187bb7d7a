#pragma once

#include "arena/arena.h"
#include "arena/change_set.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vorlath {

// The cells of one undo step with their types before and after it, kept
// compactly: three bytes a cell for a few cells, one byte a cell of the grid
// for many. A whole-arena step takes 4225 bytes.
class CellStep {
  public:
    CellStep() = default;
    // Keeps the cells that ended the operations of changes with another type.
    // Throws std::bad_alloc when no memory can be had; nothing is kept then.
    explicit CellStep(const ChangeSet& changes);

    bool Empty() const { return Count_ == 0; }
    // The memory the step holds, for the history's limit.
    std::size_t Bytes() const {
        return Indices_.capacity() * sizeof(Indices_[0]) + Types_.capacity();
    }

    // Gives every cell its type from before the step, or from after it, through
    // SetCell in row order, as one operation: the counts, the warnings and the
    // view follow as for any edit.
    void Undo(Arena& arena) const { Replay(arena, false); }
    void Redo(Arena& arena) const { Replay(arena, true); }
    // Redo when forward, otherwise Undo.
    void Replay(Arena& arena, bool forward) const;

  private:
    // Old type in the high four bits, new type in the low four.
    static std::uint8_t Pack(CellType old, CellType now) {
        return static_cast<std::uint8_t>(old << 4 | now);
    }
    // In a step kept per grid cell: a cell the step leaves alone. Old and new
    // types never agree in a kept cell, so this packs no change.
    static constexpr std::uint8_t Untouched = 0;

    int Count_ = 0;
    // Few cells: the grid index (row * 65 + column) of each, in row order, and
    // its types at the same place of Types_. Many cells: no indices, and Types_
    // holds every grid cell.
    std::vector<std::uint16_t> Indices_;
    std::vector<std::uint8_t> Types_;
};

} // namespace vorlath
