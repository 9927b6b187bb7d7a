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
        ApplyBrush(arena, x, y, type, settings.Brush, settings.Geometry);
    else
        FloodFill(arena, x, y, type, settings.Geometry);
}

std::string MoveOverImage(Arena& arena, ButtonsHeld buttons, int x, int y,
                          const PointerSettings& settings) {
    if (!IsInsideImage(x, y, settings.Geometry))
        return std::string(PosOutsideText);

    std::string text = PosText(CellAtPointer(x, y, settings.Geometry));
    // The brush paints on a move whichever tool is chosen.
    if (buttons.Left)
        ApplyBrush(arena, x, y, settings.SelectedType, settings.Brush, settings.Geometry);
    else if (buttons.Right)
        ApplyBrush(arena, x, y, Lava, settings.Brush, settings.Geometry);
    return text;
}

std::string PosText(CellPos cell) {
    return "Pos = (" + std::to_string(cell.Column) + "," + std::to_string(cell.Row) + ")";
}

} // namespace vorlath
