#include "arena/view/arena_drawing.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cstring>

namespace vorlath {

namespace {

// A row with more runs than this is put together in a row bitmap first and
// drawn in one go: below it, one copy a run is cheaper than two copies of the
// pixels; above it, the painter's cost for each run takes over (a detailed
// arena has thousands of runs).
constexpr int RunsDrawnOneByOne = 12;

// The cell size the arena is shown at: a copy of a size known here is a few
// moves instead of a call, and a detailed row makes 650 of them.
constexpr int ShownCellPixels = ImageGeometry{}.CellPixels;

// A stretch of cells of one type along a row.
struct Run {
    int Column = 0;
    int Count = 0;
    CellType Type = Unset;
};
using RowRuns = std::array<Run, RunsDrawnOneByOne>;

// Finds the runs among the cells firstColumn to lastColumn of row in one pass;
// the number of them, or 0 when there are more than runs holds.
int FindRuns(const ArenaGrid& grid, int row, int firstColumn, int lastColumn, RowRuns& runs) {
    int found = 0;
    for (int column = firstColumn; column <= lastColumn; ++column) {
        const CellType type = grid[column][row];
        if (found > 0 && runs[found - 1].Type == type) {
            ++runs[found - 1].Count;
            continue;
        }
        if (found == static_cast<int>(runs.size()))
            return 0;
        runs[found++] = {column, 1, type};
    }
    return found;
}

void DrawRuns(QPainter& painter, const CellPictures& pictures, int p, bool bordersOn, int row,
              const RowRuns& runs, int count) {
    const int y = (GridSize - 1 - row) * p;
    for (int i = 0; i < count; ++i) {
        const Run& run = runs[i];
        const QRect area(run.Column * p, y, run.Count * p, p);
        if (IsTerrainType(run.Type))
            painter.drawImage(area.topLeft(), pictures.Strip(run.Type, bordersOn),
                              QRect(0, 0, area.width(), p));
        else
            painter.fillRect(area, Qt::white);
    }
}

// Copies the picture of each cell into rowBitmap (as wide as the cells, one
// cell high), then draws it.
void DrawComposedRow(QPainter& painter, const CellPictures& pictures, int p, const ArenaGrid& grid,
                     bool bordersOn, int row, int firstColumn, int lastColumn, QImage& rowBitmap) {
    static_assert(CellPictures::Format == QImage::Format_RGB32);
    const QRgb white = qRgb(255, 255, 255);
    const std::size_t cellBytes = static_cast<std::size_t>(p) * sizeof(QRgb);
    for (int line = 0; line < p; ++line) {
        std::array<const QRgb*, TerrainTypeCount> pictureLines;
        for (CellType type = 0; type < TerrainTypeCount; ++type)
            pictureLines[type] =
                reinterpret_cast<const QRgb*>(pictures.Strip(type, bordersOn).constScanLine(line));
        auto* target = reinterpret_cast<QRgb*>(rowBitmap.scanLine(line));
        for (int column = firstColumn; column <= lastColumn; ++column, target += p) {
            const CellType type = grid[column][row];
            if (IsTerrainType(type) && p == ShownCellPixels)
                std::memcpy(target, pictureLines[type], ShownCellPixels * sizeof(QRgb));
            else if (IsTerrainType(type))
                std::memcpy(target, pictureLines[type], cellBytes);
            else
                std::fill_n(target, p, white);
        }
    }
    painter.drawImage(QPoint(firstColumn * p, (GridSize - 1 - row) * p), rowBitmap);
}

} // namespace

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
    QImage rowBitmap;
    RowRuns runs;
    for (int row = topRow; row >= bottomRow; --row) {
        if (const int count = FindRuns(grid, row, firstColumn, lastColumn, runs)) {
            DrawRuns(painter, pictures, p, bordersOn, row, runs, count);
            continue;
        }
        if (rowBitmap.isNull())
            rowBitmap = QImage((lastColumn - firstColumn + 1) * p, p, CellPictures::Format);
        DrawComposedRow(painter, pictures, p, grid, bordersOn, row, firstColumn, lastColumn,
                        rowBitmap);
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
