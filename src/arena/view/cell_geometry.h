#pragma once

#include "arena/grid.h"
#include "arena/pointer_mapping.h"

#include <QRect>

namespace vorlath {

// The geometry for the width the layout gives the arena image: whole cells of
// width / 65 pixels; the image is then made ImageSide square.
inline ImageGeometry GeometryForImageWidth(int width) {
    const int cellPixels = width / GridSize;
    return {cellPixels, GridSize * cellPixels};
}

// The pixels of a cell on the arena image; row 0 is the bottom row.
inline QRect CellRect(const ImageGeometry& geometry, int column, int row) {
    const int p = geometry.CellPixels;
    return {column * p, (GridSize - 1 - row) * p, p, p};
}

} // namespace vorlath
