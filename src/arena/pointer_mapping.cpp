#include "arena/pointer_mapping.h"

namespace vorlath {

CellPos CellAtPointer(int x, int y, const ImageGeometry& geometry) {
    return {x / geometry.CellPixels, (geometry.ImageSide - y) / geometry.CellPixels};
}

bool IsInsideImage(int x, int y, const ImageGeometry& geometry) {
    return x >= 0 && x <= geometry.ImageSide && y >= 0 && y <= geometry.ImageSide;
}

} // namespace vorlath
