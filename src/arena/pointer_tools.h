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
    // changes. With the brush or the flood fill, Shift with the left or right
    // button paints brush squares along the line from the cell last painted to
    // the cell under the pointer; with nothing painted yet it is an ordinary
    // press. Anything else is PressOnImage, which leaves the other tools to
    // their own rules.
    std::optional<CellType> Press(Arena& arena, MouseButton button, PressModifiers modifiers, int x,
                                  int y, const PointerSettings& settings);

    // MoveOverImage, joined to the press or move before it in the same drag:
    // when the pointer has gone further than the next cell, brush squares
    // (and their mirror images) fill the line of cells between, as a Shift
    // line does, so that a quick drag leaves no gaps. A move to the next cell
    // or within one paints the square at the pointer alone. A move that
    // paints ends at the cell under the pointer. After a pick, moves paint
    // nothing until one comes with no button held or the next press, so that
    // the hand that picked does not smear the arena.
    std::optional<CellPos> Move(Arena& arena, ButtonsHeld buttons, int x, int y,
                                const PointerSettings& settings);

    // The cell under the pointer at the last press or move that painted; it
    // may lie off the grid, where the square around it reaches onto the grid.
    std::optional<CellPos> LastPainted() const { return LastPainted_; }
    // Another arena is in place: a line no longer starts anywhere.
    void ForgetLastPainted() { LastPainted_.reset(); }

  private:
    std::optional<CellPos> LastPainted_;
    // The cell under the pointer at the last event of the drag under way,
    // off the image too, where the next move's line starts.
    std::optional<CellPos> DragAt_;
    bool Picking_ = false;
};

} // namespace vorlath
