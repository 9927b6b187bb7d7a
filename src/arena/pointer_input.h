#pragma once

#include "arena/arena.h"
#include "arena/brush.h"
#include "arena/mirror.h"
#include "arena/pointer_mapping.h"

#include <optional>

namespace vorlath {

enum class MouseButton { Left, Right, Middle };

// The buttons held during a move; only these two matter.
struct ButtonsHeld {
    bool Left = false;
    bool Right = false;
};

// The tools of the tool choice. Presses and moves of the pointer paint with the
// first two; the others act through their own rules (a drag that previews a
// shape, a selection and a held stamp) and paint nothing here.
enum class EditTool {
    Brush,
    FloodFill,
    Select,
    Line,
    Rectangle,
    FilledRectangle,
    Ellipse,
    FilledEllipse
};

// Whether presses and moves paint with tool as the brush and the flood fill do.
constexpr bool PaintsOnPointer(EditTool tool) {
    return tool == EditTool::Brush || tool == EditTool::FloodFill;
}

// The type a press of button paints: SelectedType with the left button, Lava
// with the right one; nothing with the middle one. The one place the buttons
// get their types.
constexpr std::optional<CellType> ButtonType(MouseButton button, CellType selectedType) {
    if (button == MouseButton::Left)
        return selectedType;
    if (button == MouseButton::Right)
        return Lava;
    return std::nullopt;
}

// The type a move paints: the left button's while it is held, otherwise the
// right one's; nothing with neither.
constexpr std::optional<CellType> HeldType(ButtonsHeld buttons, CellType selectedType) {
    if (buttons.Left)
        return ButtonType(MouseButton::Left, selectedType);
    if (buttons.Right)
        return ButtonType(MouseButton::Right, selectedType);
    return std::nullopt;
}

// What a pointer event on the arena image is painted with, read by the window
// at every event.
struct PointerSettings {
    EditTool Tool = EditTool::Brush;
    CellType SelectedType = Platform;
    BrushSettings Brush;
    ImageGeometry Geometry;
    // Every square and fill is repeated at its mirror places.
    MirrorModes Mirror;
};

// A press on the arena image: the chosen tool at (x, y), with SelectedType for
// the left button and Lava for the right one; the middle button does nothing.
// Positions off the image are left to the tools, which skip cells off the grid.
void PressOnImage(Arena& arena, MouseButton button, int x, int y, const PointerSettings& settings);

// A move over the arena image. Inside the image (both bounds included) a brush
// square is painted with either painting tool: SelectedType with the left
// button held, otherwise Lava with the right one; the result is the cell under
// the pointer, whichever tool is chosen, which may lie off the grid. Outside
// nothing is painted and the result is empty.
std::optional<CellPos> MoveOverImage(Arena& arena, ButtonsHeld buttons, int x, int y,
                                     const PointerSettings& settings);

} // namespace vorlath
