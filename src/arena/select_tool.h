#pragma once

#include "arena/cell_box.h"
#include "arena/pointer_mapping.h"
#include "arena/stamp.h"

#include <optional>

namespace vorlath {

// The selection of cells and the held stamp, from one pointer event to the
// next. It changes no cell: a placing is handed back for the window to run as
// one step of its own.
class SelectTool {
  public:
    // A left press on cell with the Select tool. Outside the selection it
    // starts a new one of that one cell; inside, the selection stays until the
    // pointer moves on to another cell, which starts a new one from there.
    // With a stamp held, the result is where it is to be placed (its top-left
    // cell at cell), and the selection stays as it is.
    std::optional<CellPos> SelectPress(CellPos cell);
    // A move with the left button held after SelectPress: the selection
    // stretches from the pressed cell to cell, cut to the grid.
    void SelectDrag(CellPos cell);
    // The left button released.
    void SelectRelease();

    // A left or right press with another tool: one outside the selection
    // clears it.
    void PressWithOtherTool(CellPos cell);

    // The selection, cut to the grid; nothing when none is made.
    const std::optional<CellBox>& Selection() const { return Selection_; }
    void ClearSelection();
    void SelectAll();
    // What Copy copies: the selection, or the whole arena without one.
    CellBox CopyBox() const { return Selection_.value_or(WholeArenaBox()); }

    // The stamp that follows the pointer; each left press places it.
    const std::optional<Stamp>& Held() const { return Held_; }
    void Hold(Stamp stamp);
    void Drop();
    // Each does nothing without a stamp held.
    void FlipLeftRight();
    void FlipTopBottom();
    void TurnClockwise();
    void TurnCounterClockwise();

  private:
    std::optional<CellBox> Selection_;
    // The cell a Select press was made on, until the button is released.
    std::optional<CellPos> Anchor_;
    // The selection follows the pointer from the anchor.
    bool Stretching_ = false;
    std::optional<Stamp> Held_;
};

} // namespace vorlath
