#pragma once

#include "arena/arena.h"
#include "arena/pointer_input.h"

#include <optional>

namespace vorlath {

// The keys held with a press on the arena image.
struct PressModifiers {
    bool Shift = false;
    bool Alt = false;
};

// The type of the cell under pixel (x, y); nothing off the grid or on a cell
// that holds no terrain type yet.
std::optional<CellType> TypeUnderPointer(const Arena& arena, int x, int y,
                                         const ImageGeometry& geometry);

// The pointer tools from one event on the arena image to the next: they keep
// the cell last painted, where a straight line starts.
class PointerTools {
  public:
    // A press. The middle button, or Alt with the left one, picks: the result is
    // the type under the pointer, for the window to select, and no cell
    // changes. Shift with the left or right button paints brush squares along
    // the line from the cell last painted to the cell under the pointer,
    // whichever tool is chosen; with nothing painted yet it is an ordinary
    // press. Anything else is PressOnImage.
    std::optional<CellType> Press(Arena& arena, MouseButton button, PressModifiers modifiers, int x,
                                  int y, const PointerSettings& settings);

    // MoveOverImage; a move that paints ends at the cell under the pointer.
    // After a pick, moves paint nothing until one comes with no button held or
    // the next press, so that the hand that picked does not smear the arena.
    std::optional<CellPos> Move(Arena& arena, ButtonsHeld buttons, int x, int y,
                                const PointerSettings& settings);

    // The cell under the pointer at the last press or move that painted; it
    // may lie off the grid, where the square around it reaches onto the grid.
    std::optional<CellPos> LastPainted() const { return LastPainted_; }
    // Another arena is in place: a line no longer starts anywhere.
    void ForgetLastPainted() { LastPainted_.reset(); }

  private:
    std::optional<CellPos> LastPainted_;
    bool Picking_ = false;
};

} // namespace vorlath
