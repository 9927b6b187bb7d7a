#pragma once

#include "arena/pointer_mapping.h"

#include <QLatin1String>
#include <QString>

namespace vorlath {

// The texts the main window shows for the editor's state, in one place.

// Label_Pos: "Pos = (c,r)" for the cell under the pointer, "Pos" off the image.
QString PosText(CellPos cell);
inline constexpr QLatin1String PosOutsideText("Pos");

// Label_BrushSize: "Brush size: " and the size.
QString BrushSizeText(int size);

// The warnings under the arena.
QString PillarWarningText(int pillarCount);
inline constexpr QLatin1String NoReviveWarningText("No revive areas defined.");

} // namespace vorlath
