#pragma once

#include "arena/change_set.h"
#include "arena/grid.h"
#include "arena/pointer_mapping.h"
#include "arena/view/cell_pictures.h"

#include <QImage>
#include <QRect>

class QPainter;

namespace vorlath {

// The arena image is drawn from the grid whenever it is painted: each cell its
// picture, each run of neighbours of one type in a row in one go, or, in a row
// of many runs, the whole row put together first. A run whose picture is of
// one colour (no borders, no pillar) is filled, over all the rows next to it
// that have the same runs. Cells that hold no terrain type yet are white.

// The pixels of a cell on the arena image; row 0 is the bottom row.
inline QRect CellRect(const ImageGeometry& geometry, int column, int row) {
    const PixelBox box = CellBoxOf(geometry, column, row);
    return {box.Left, box.Top, box.Width, box.Height};
}

// Draws, with painter (its origin at the image's top-left pixel), the cells of
// grid that cover area of the image.
void DrawCells(QPainter& painter, const CellPictures& pictures, const ImageGeometry& geometry,
               const ArenaGrid& grid, bool bordersOn, const QRect& area);

// The whole arena image.
QImage DrawArena(const CellPictures& pictures, const ImageGeometry& geometry, const ArenaGrid& grid,
                 bool bordersOn);

// The pixels of the smallest box that holds the cells of a change set;
// empty when none changed.
QRect ChangedPixels(const ImageGeometry& geometry, const ChangeSet& changes);

} // namespace vorlath
