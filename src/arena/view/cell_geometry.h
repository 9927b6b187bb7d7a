#pragma once

#include "arena/grid.h"

#include <QRect>

namespace vorlath {

// How cells lie on the arena image: square cells of CellPixels, row 0 at the bottom.
struct CellGeometry {
    int CellPixels = 10;
    int ImageSide = GridSize * 10;

    // From the width the layout gives the image; the image is then made ImageSide square.
    static CellGeometry FromImageWidth(int width) {
        const int pixels = width / GridSize;
        return {pixels, GridSize * pixels};
    }

    QRect CellRect(int column, int row) const {
        return {column * CellPixels, (GridSize - 1 - row) * CellPixels, CellPixels, CellPixels};
    }
};

} // namespace vorlath
