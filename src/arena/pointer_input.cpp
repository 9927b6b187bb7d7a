#include "arena/pointer_input.h"

#include "arena/flood_fill.h"

namespace vorlath {

void PressOnImage(Arena& arena, MouseButton button, int x, int y, const PointerSettings& settings) {
    CellType type;
    if (button == MouseButton::Left)
        type = settings.SelectedType;
    else if (button == MouseButton::Right)
        type = Lava;
    else
        return;

    if (settings.Tool == EditTool::Brush)
        ApplyBrush(arena, x, y, type, settings.Brush, settings.Geometry, settings.Mirror);
    else if (settings.Tool == EditTool::FloodFill)
        FloodFill(arena, x, y, type, settings.Geometry, settings.Mirror);
}

std::optional<CellPos> MoveOverImage(Arena& arena, ButtonsHeld buttons, int x, int y,
                                     const PointerSettings& settings) {
    if (!IsInsideImage(x, y, settings.Geometry))
        return std::nullopt;
    // The position read-out follows the pointer with every tool; the brush
    // paints on a move with either painting tool.
    const bool paints = PaintsOnPointer(settings.Tool);
    if (paints && buttons.Left)
        ApplyBrush(arena, x, y, settings.SelectedType, settings.Brush, settings.Geometry,
                   settings.Mirror);
    else if (paints && buttons.Right)
        ApplyBrush(arena, x, y, Lava, settings.Brush, settings.Geometry, settings.Mirror);
    return CellAtPointer(x, y, settings.Geometry);
}

} // namespace vorlath
