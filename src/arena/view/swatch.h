#pragma once

#include "arena/cell_type.h"

#include <QImage>

namespace vorlath {

// The side-by-side square swatch of a terrain type: its colour in a black
// 2-pixel frame, and a grey mark for the pillar types (a centred circle for
// LavaPillar, an ellipse reaching two pixels further left for PlatformPillar).
QImage DrawSwatch(CellType type, int side);

} // namespace vorlath
