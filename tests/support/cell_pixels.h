#pragma once

namespace vorlath::test {

// The pixel in the middle of a cell of the 650 x 650 arena image, whose row 0
// is at the bottom.
inline int X(int column) {
    return 10 * column + 5;
}
inline int Y(int row) {
    return 645 - 10 * row;
}

} // namespace vorlath::test
