#include "arena/press_outline.h"

#include "arena/brush.h"

namespace vorlath {

CellSet PressOutline(int x, int y, const PointerSettings& settings) {
    if (!IsInsideImage(x, y, settings.Geometry))
        return {};
    if (settings.Tool == EditTool::Brush) {
        const BrushSquare square = BrushSquareAt(x, y, settings.Brush, settings.Geometry);
        return SquaresCover({&square, 1}, settings.Mirror);
    }
    const CellPos cell = CellAtPointer(x, y, settings.Geometry);
    CellSet outline;
    outline.Add(cell.Column, cell.Row);
    return outline;
}

} // namespace vorlath
