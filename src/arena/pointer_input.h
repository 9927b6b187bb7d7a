#pragma once

#include "arena/arena.h"
#include "arena/brush.h"
#include "arena/pointer_mapping.h"

#include <string>
#include <string_view>

namespace vorlath {

enum class MouseButton { Left, Right, Middle };

// The buttons held during a move; only these two matter.
struct ButtonsHeld {
    bool Left = false;
    bool Right = false;
};

enum class EditTool { Brush, FloodFill };

// What a pointer event on the arena image is painted with, read by the window
// at every event.
struct PointerSettings {
    EditTool Tool = EditTool::Brush;
    CellType SelectedType = Platform;
    BrushSettings Brush;
    ImageGeometry Geometry;
};

// A press on the arena image: the chosen tool at (x, y), with SelectedType for
// the left button and Lava for the right one; the middle button does nothing.
// Positions off the image are left to the tools, which skip cells off the grid.
void PressOnImage(Arena& arena, MouseButton button, int x, int y, const PointerSettings& settings);

// A move over the arena image; returns the new text of the position label.
// Inside the image (both bounds included) the text is "Pos = (c,r)" for the
// cell under the pointer, and a brush square is painted whichever tool is
// chosen: SelectedType with the left button held, otherwise Lava with the right
// one. Outside the text is "Pos" and nothing is painted.
std::string MoveOverImage(Arena& arena, ButtonsHeld buttons, int x, int y,
                          const PointerSettings& settings);

// The text of the position label for a cell: "Pos = (c,r)".
std::string PosText(CellPos cell);

inline constexpr std::string_view PosOutsideText = "Pos";

} // namespace vorlath
