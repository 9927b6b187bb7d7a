#pragma once

#include "arena/cell_set.h"
#include "arena/pointer_input.h"
#include "arena/pointer_mapping.h"

namespace vorlath {

// The cells to outline under the pointer at pixel (x, y) while no button is
// down: with the brush, the cells a press there would paint, its mirror images
// included; with the other tools, the one cell under the pointer. None off the
// image, and only cells on the grid.
CellSet PressOutline(int x, int y, const PointerSettings& settings);

} // namespace vorlath
