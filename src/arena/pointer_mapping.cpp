#include "arena/pointer_mapping.h"

#include "arena/grid.h"

#include <algorithm>
#include <cmath>

namespace vorlath {

CellPos CellAtPointer(int x, int y, const ImageGeometry& geometry) {
    return {x / geometry.CellPixels, (geometry.ImageSide - y) / geometry.CellPixels};
}

bool IsInsideImage(int x, int y, const ImageGeometry& geometry) {
    return x >= 0 && x <= geometry.ImageSide && y >= 0 && y <= geometry.ImageSide;
}

ImageGeometry GeometryForImageWidth(int width) {
    const int cellPixels = width / GridSize;
    return {cellPixels, GridSize * cellPixels};
}

PixelBox CellBoxOf(const ImageGeometry& geometry, int column, int row) {
    const int p = geometry.CellPixels;
    return {column * p, (GridSize - 1 - row) * p, p, p};
}

bool IsZoomStep(int percent) {
    return std::find(std::begin(ZoomSteps), std::end(ZoomSteps), percent) != std::end(ZoomSteps);
}

ImageGeometry ZoomedImage::Geometry() const {
    if (Logical())
        return {};
    // A cell of ZoomPercent / 10 logical pixels, rounded to whole device pixels.
    const int cellPixels =
        std::max(1, static_cast<int>(std::lround(ZoomPercent * PixelRatio / 10.0)));
    return {cellPixels, GridSize * cellPixels};
}

namespace {
// The first device pixel of a logical pixel: the device pixels that belong to
// logical pixel L are those from L * ratio (rounded up) to before (L + 1) * ratio.
int FirstDevicePixel(int logical, double ratio) {
    return static_cast<int>(std::ceil(logical * ratio - 1e-9));
}
} // namespace

int ZoomedImage::ImageX(int logicalX, int scrollX) const {
    return (Logical() ? logicalX : FirstDevicePixel(logicalX, PixelRatio)) + scrollX;
}

int ZoomedImage::ImageY(int logicalY, int scrollY) const {
    return (Logical() ? logicalY : FirstDevicePixel(logicalY, PixelRatio)) + scrollY;
}

int ZoomedImage::ToolY(int logicalY, int scrollY) const {
    // The tools count rows from the image's bottom edge, so that their top
    // pixel row selects the row above; one pixel down makes every pixel row
    // select the row drawn on it.
    return ImageY(logicalY, scrollY) + (Logical() ? 0 : 1);
}

} // namespace vorlath
