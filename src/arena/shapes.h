#pragma once

#include "arena/pointer_input.h"
#include "arena/pointer_mapping.h"

#include <optional>
#include <vector>

namespace vorlath {

// The shapes a drag draws: the press and the pointer are the two ends of a line,
// or two opposite corners of the box of a rectangle or an ellipse.
enum class ShapeKind { Line, Rectangle, FilledRectangle, Ellipse, FilledEllipse };

// The shape a tool drags; nothing for the tools that draw none.
std::optional<ShapeKind> ShapeOfTool(EditTool tool);

// The end a drag from from to to keeps while Shift is held: the corner of a
// square box for the rectangles and the ellipses (a circle), the side of the
// longer of the two distances giving it; for a line, the end of the nearest of
// the lines at 0, 45 and 90 degrees, a diagonal as long as the longer distance.
CellPos KeptEnd(ShapeKind kind, CellPos from, CellPos to);

// How far off the grid a shape's cells are kept: no brush square on a cell
// farther away reaches the grid.
inline constexpr int ShapeReach = 7;

// The cells of the shape from from to to, each once, rows from the bottom and
// each row from the left. Only cells within ShapeReach of the grid are given,
// so that a drag far off the image stays cheap.
// - Line: the gapless line of cells between the two.
// - Rectangle: the cells of the edge of the box, with no corner twice.
// - Filled rectangle: every cell of the box.
// - Filled ellipse: the cells whose centres lie inside the ellipse inscribed
//   in the box (its edge excluded).
// - Ellipse: the cells of the filled ellipse with a side neighbour outside it.
// Rectangles and ellipses are the same turned end for end and side for side,
// whichever corner the drag starts at.
std::vector<CellPos> ShapeCells(ShapeKind kind, CellPos from, CellPos to);

} // namespace vorlath
