#pragma once

#include "arena/pointer_mapping.h"

#include <vector>

namespace vorlath {

// The straight line of cells from one cell to another, both included, in that
// order: one cell for each step along the longer axis, each next cell a side or
// a corner away from the one before, so that a brush of any size leaves no gap.
// Ties round the same way in both directions, so a line and its reverse hold
// the same cells.
std::vector<CellPos> CellLine(CellPos from, CellPos to);

} // namespace vorlath
