#include "arena/pointer_tools.h"

namespace vorlath {

std::optional<CellType> TypeUnderPointer(const Arena& arena, int x, int y,
                                         const ImageGeometry& geometry) {
    const CellPos cell = CellAtPointer(x, y, geometry);
    if (!IsOnGrid(cell.Column, cell.Row) || !IsTerrainType(arena.Cell(cell.Column, cell.Row)))
        return std::nullopt;
    return arena.Cell(cell.Column, cell.Row);
}

std::optional<CellType> PointerTools::Press(Arena& arena, MouseButton button,
                                            PressModifiers modifiers, int x, int y,
                                            const PointerSettings& settings) {
    Picking_ = button == MouseButton::Middle || (button == MouseButton::Left && modifiers.Alt);
    DragAt_.reset();
    if (Picking_)
        return TypeUnderPointer(arena, x, y, settings.Geometry);
    if (!PaintsOnPointer(settings.Tool))
        return std::nullopt;

    const std::optional<CellType> type = ButtonType(button, settings.SelectedType);
    if (!type)
        return std::nullopt;
    if (modifiers.Shift && LastPainted_)
        ApplyBrushLine(arena, *LastPainted_, x, y, *type, settings.Brush, settings.Geometry,
                       settings.Mirror);
    else
        PressOnImage(arena, button, x, y, settings);
    LastPainted_ = CellAtPointer(x, y, settings.Geometry);
    DragAt_ = LastPainted_;
    return std::nullopt;
}

std::optional<CellPos> PointerTools::Move(Arena& arena, ButtonsHeld buttons, int x, int y,
                                          const PointerSettings& settings) {
    if (Picking_ && !buttons.Left && !buttons.Right)
        Picking_ = false;
    if (Picking_)
        buttons = ButtonsHeld{};
    const bool painting = (buttons.Left || buttons.Right) && PaintsOnPointer(settings.Tool);
    if (!painting) {
        DragAt_.reset();
        return MoveOverImage(arena, ButtonsHeld{}, x, y, settings);
    }
    const CellPos at = CellAtPointer(x, y, settings.Geometry);
    const std::optional<CellPos> from = DragAt_;
    DragAt_ = at;
    if (!from || !IsInsideImage(x, y, settings.Geometry))
        return MoveOverImage(arena, buttons, x, y, settings);
    const CellType type = *HeldType(buttons, settings.SelectedType);
    ApplyBrushStep(arena, *from, x, y, type, settings.Brush, settings.Geometry, settings.Mirror);
    LastPainted_ = at;
    return at;
}

} // namespace vorlath
