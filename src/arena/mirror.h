#pragma once

#include "arena/pointer_mapping.h"

#include <array>

namespace vorlath {

// Mirror painting: which axes an action is reflected in. Column c mirrors to
// 64 - c (left-right), row r to 64 - r (top-bottom); both give four-way symmetry.
struct MirrorModes {
    bool LeftRight = false;
    bool TopBottom = false;
    bool operator==(const MirrorModes&) const = default;
};

// A cell and its mirror images, each place once.
struct MirrorPlaces {
    std::array<CellPos, 4> Cells{};
    int Count = 0;

    const CellPos* begin() const { return Cells.data(); }
    const CellPos* end() const { return Cells.data() + Count; }
};

// The column or the row a column or a row mirrors to; cells off the grid
// mirror too, to the other side.
constexpr int MirrorIndex(int index) {
    return 64 - index;
}

// Calls visit(acrossColumns, acrossRows) for the original, (false, false),
// then for each image the modes ask for: left-right, top-bottom, and the
// opposite corner when both are on.
template <class Visit> void ForEachMirrorImage(MirrorModes modes, Visit&& visit) {
    visit(false, false);
    if (modes.LeftRight)
        visit(true, false);
    if (modes.TopBottom)
        visit(false, true);
    if (modes.LeftRight && modes.TopBottom)
        visit(true, true);
}

// The cell first, then its left-right image, its top-bottom image and the
// opposite corner, as the modes ask; a place that repeats one before it (a cell
// on an axis) is left out.
MirrorPlaces MirrorPlacesOf(CellPos cell, MirrorModes modes);

} // namespace vorlath
