#pragma once

#include "arena/brush.h"
#include "arena/mirror.h"

namespace vorlath::test {

// Sets the brush the way the size track does, from a fresh start.
inline BrushSettings BrushOfSize(int size) {
    BrushSettings brush;
    brush.ChangeSize(size);
    return brush;
}

inline constexpr MirrorModes NoMirror{false, false};
inline constexpr MirrorModes LeftRight{true, false};
inline constexpr MirrorModes TopBottom{false, true};
inline constexpr MirrorModes FourWay{true, true};

} // namespace vorlath::test
