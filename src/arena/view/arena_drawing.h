#pragma once

#include "arena/change_set.h"
#include "arena/grid.h"
#include "arena/pointer_mapping.h"
#include "arena/view/cell_pictures.h"

#include <QImage>
#include <QRect>

namespace vorlath {

// Drawing cells into the arena image, in row order, each run of neighbours of
// one type in one go. Each returns the pixels it drew.

// The cells a change set holds, as they are after it.
QRect DrawChangedCells(QImage& image, const CellPictures& pictures, const ImageGeometry& geometry,
                       const ChangeSet& changes, bool bordersOn);

// Every cell of the grid; cells that hold no terrain type yet are left out.
QRect DrawAllCells(QImage& image, const CellPictures& pictures, const ImageGeometry& geometry,
                   const ArenaGrid& grid, bool bordersOn);

} // namespace vorlath
