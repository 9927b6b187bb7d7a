#pragma once

namespace vorlath {

// Size of the arena image: CellPixels per cell side, ImageSide = 65 * CellPixels.
struct ImageGeometry {
    int CellPixels = 10;
    int ImageSide = 650;
};

// A cell address; it may lie off the grid.
struct CellPos {
    int Column = 0;
    int Row = 0;
    bool operator==(const CellPos&) const = default;
};

// The cell under pixel (x, y) of the arena image, y growing downward. Rows count
// from the bottom edge, so pixel row 0 selects row 65, off the grid. Divisions
// truncate toward zero; the result is not clipped.
CellPos CellAtPointer(int x, int y, const ImageGeometry& geometry);

// True for 0 <= x <= ImageSide and 0 <= y <= ImageSide, both bounds included.
bool IsInsideImage(int x, int y, const ImageGeometry& geometry);

} // namespace vorlath
