#pragma once

namespace vorlath {

// Pixels and cells of the arena image, both ways.

// Size of the arena image: CellPixels per cell side, ImageSide = 65 * CellPixels.
struct ImageGeometry {
    int CellPixels = 10;
    int ImageSide = 650;
    bool operator==(const ImageGeometry&) const = default;
};

// A cell address; it may lie off the grid.
struct CellPos {
    int Column = 0;
    int Row = 0;
    bool operator==(const CellPos&) const = default;
};

// A box of pixels: its top-left pixel and its size.
struct PixelBox {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const PixelBox&) const = default;
};

// The cell under pixel (x, y) of the arena image, y growing downward. Rows count
// from the bottom edge, so pixel row 0 selects row 65, off the grid. Divisions
// truncate toward zero; the result is not clipped.
CellPos CellAtPointer(int x, int y, const ImageGeometry& geometry);

// True for 0 <= x <= ImageSide and 0 <= y <= ImageSide, both bounds included.
bool IsInsideImage(int x, int y, const ImageGeometry& geometry);

// The geometry for the width the layout gives the arena image: whole cells of
// width / 65 pixels; the image is then made ImageSide square.
ImageGeometry GeometryForImageWidth(int width);

// The pixels of a cell on the arena image; row 0 is the bottom row.
PixelBox CellBoxOf(const ImageGeometry& geometry, int column, int row);

// The zoom steps, in percent; 100 shows cells of 10 logical pixels.
inline constexpr int ZoomSteps[] = {40, 50, 60, 80, 100, 120, 150, 200, 300, 400};
inline constexpr int ActualSizeZoom = 100;
bool IsZoomStep(int percent);

// How the arena is shown in its view, and how a pointer position there maps to
// a pixel of the shown image. At 100 % the image is in logical pixels, 10 a
// cell, and the pointer maps as it always has (the top pixel row of a cell
// selects the row above). At any other zoom the image is in device pixels,
// each cell a whole number of them, and every logical pixel maps to the cell
// drawn under its first device pixel.
struct ZoomedImage {
    int ZoomPercent = ActualSizeZoom;
    // Device pixels per logical pixel.
    double PixelRatio = 1;

    // Whether the image is in logical pixels (100 %) or in device pixels.
    bool Logical() const { return ZoomPercent == ActualSizeZoom; }
    // The shown image's geometry, in its own pixels.
    ImageGeometry Geometry() const;
    // Pixels of the shown image per logical pixel.
    double ImagePixelsPerLogical() const { return Logical() ? 1.0 : PixelRatio; }
    // The image pixel that a logical pixel of the view shows, with the image
    // scrolled by scroll image pixels; for the pointer, the tools' position
    // (so that the cell rules of the tools give the cell drawn there).
    int ImageX(int logicalX, int scrollX) const;
    int ImageY(int logicalY, int scrollY) const;
    // The pointer position for the tools, which read it with Geometry().
    int ToolY(int logicalY, int scrollY) const;
};

} // namespace vorlath
