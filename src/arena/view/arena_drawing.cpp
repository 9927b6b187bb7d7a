#include "arena/view/arena_drawing.h"

#include "arena/view/cell_geometry.h"

#include <QPainter>

namespace vorlath {

void DrawCells(QPainter& painter, const CellPictures& pictures, const ImageGeometry& geometry,
               const ArenaGrid& grid, bool bordersOn, const QRect& area) {
    const int p = geometry.CellPixels;
    const QRect cells = area & QRect(0, 0, GridSize * p, GridSize * p);
    if (cells.isEmpty())
        return;
    const int firstColumn = cells.left() / p;
    const int lastColumn = cells.right() / p;
    // Image lines grow downward, rows upward.
    const int topRow = GridSize - 1 - cells.top() / p;
    const int bottomRow = GridSize - 1 - cells.bottom() / p;
    for (int row = topRow; row >= bottomRow; --row) {
        const int y = (GridSize - 1 - row) * p;
        for (int column = firstColumn; column <= lastColumn;) {
            const CellType type = grid[column][row];
            int count = 1;
            while (column + count <= lastColumn && grid[column + count][row] == type)
                ++count;
            const QRect run(column * p, y, count * p, p);
            if (IsTerrainType(type))
                painter.drawImage(run.topLeft(), pictures.Strip(type, bordersOn),
                                  QRect(0, 0, run.width(), p));
            else
                painter.fillRect(run, Qt::white);
            column += count;
        }
    }
}

QImage DrawArena(const CellPictures& pictures, const ImageGeometry& geometry, const ArenaGrid& grid,
                 bool bordersOn) {
    QImage image(geometry.ImageSide, geometry.ImageSide, CellPictures::Format);
    QPainter painter(&image);
    DrawCells(painter, pictures, geometry, grid, bordersOn, image.rect());
    return image;
}

QRect ChangedPixels(const ImageGeometry& geometry, const ChangeSet& changes) {
    // The box may hold cells noted and then set back; they draw as they are.
    const ChangeSet::Box box = changes.NotedBox();
    if (box.Right < box.Left)
        return {};
    return CellRect(geometry, box.Left, box.Top) | CellRect(geometry, box.Right, box.Bottom);
}

} // namespace vorlath
