#pragma once

#include "arena/arena.h"
#include "arena/brush.h"
#include "arena/cell_set.h"
#include "arena/mirror.h"
#include "arena/shapes.h"

#include <vector>

namespace vorlath {

// The square a brush lays on each cell of a shape: centred on it for odd
// sizes; for even sizes the cell is the lower left of the four in the middle,
// as with a press in the middle of the cell.
BrushSquare SquareOnCell(CellPos cell, const BrushSettings& brush);

// The cells on the grid that brush squares on cells cover, with their mirror
// images. The cells may lie off the grid.
CellSet ShapeCover(const std::vector<CellPos>& cells, const BrushSettings& brush,
                   MirrorModes mirror);

// A shape being dragged with one of the shape tools: from the cell pressed to
// the cell under the pointer, in the type of the button pressed. Nothing is
// painted until the drag ends in Paint.
class ShapeDrag {
  public:
    ShapeDrag(ShapeKind kind, CellPos press, CellType type)
        : Kind_(kind), From_(press), To_(press), Type_(type) {}

    // The pointer is over cell; with keep (Shift held) the shape keeps a square
    // box, or a line at 0, 45 or 90 degrees.
    void MoveTo(CellPos cell, bool keep) { To_ = keep ? KeptEnd(Kind_, From_, cell) : cell; }

    ShapeKind Kind() const { return Kind_; }
    CellPos From() const { return From_; }
    CellPos To() const { return To_; }
    CellType Type() const { return Type_; }

    // The cells Paint would give the type, for a preview; nothing changes.
    CellSet Cover(const BrushSettings& brush, MirrorModes mirror) const {
        return ShapeCover(ShapeCells(Kind_, From_, To_), brush, mirror);
    }
    // Paints the shape with brush squares and their mirror images, as one
    // operation.
    void Paint(Arena& arena, const BrushSettings& brush, MirrorModes mirror) const {
        PaintCells(arena, Cover(brush, mirror), Type_);
    }

  private:
    ShapeKind Kind_;
    CellPos From_;
    CellPos To_;
    CellType Type_;
};

} // namespace vorlath
