#pragma once

#include "arena/cell_type.h"

#include <QColor>

#include <array>

namespace vorlath {

// Fill colour of each terrain type, indexed by CellType.
inline const std::array<QColor, TerrainTypeCount>& Palette() {
    static const std::array<QColor, TerrainTypeCount> colours{
        QColor(128, 0, 0),    // Lava
        QColor(128, 0, 0),    // LavaPillar
        QColor(86, 100, 107), // Platform
        QColor(86, 100, 107), // PlatformPillar
        QColor(0, 128, 0),    // Revive
        QColor(28, 130, 255), // Ice
        QColor(231, 231, 0),  // Special
    };
    return colours;
}

inline const QColor PillarMarkColour(128, 128, 128);
inline const QColor OutlineColour(0, 0, 0);

} // namespace vorlath
