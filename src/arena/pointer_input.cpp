#include "arena/pointer_input.h"

#include "arena/flood_fill.h"

namespace vorlath {

void PressOnImage(Arena& arena, MouseButton button, int x, int y, const PointerSettings& settings) {
    const std::optional<CellType> type = ButtonType(button, settings.SelectedType);
    if (!type)
        return;
    if (settings.Tool == EditTool::Brush)
        ApplyBrush(arena, x, y, *type, settings.Brush, settings.Geometry, settings.Mirror);
    else if (settings.Tool == EditTool::FloodFill)
        FloodFill(arena, x, y, *type, settings.Geometry, settings.Mirror);
}

std::optional<CellPos> MoveOverImage(Arena& arena, ButtonsHeld buttons, int x, int y,
                                     const PointerSettings& settings) {
    if (!IsInsideImage(x, y, settings.Geometry))
        return std::nullopt;
    // The position read-out follows the pointer with every tool; the brush
    // paints on a move with either painting tool.
    if (!PaintsOnPointer(settings.Tool))
        return CellAtPointer(x, y, settings.Geometry);
    if (const std::optional<CellType> type = HeldType(buttons, settings.SelectedType))
        ApplyBrush(arena, x, y, *type, settings.Brush, settings.Geometry, settings.Mirror);
    return CellAtPointer(x, y, settings.Geometry);
}

} // namespace vorlath
