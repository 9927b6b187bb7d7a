#pragma once

namespace vorlath {

// A box of cells, both corners included; Left <= Right, Bottom <= Top. Row 0 is
// the bottom row. It may reach off the grid.
struct CellBox {
    int Left = 0;
    int Bottom = 0;
    int Right = 0;
    int Top = 0;
    bool operator==(const CellBox&) const = default;

    int Width() const { return Right - Left + 1; }
    int Height() const { return Top - Bottom + 1; }
    bool Contains(int column, int row) const {
        return column >= Left && column <= Right && row >= Bottom && row <= Top;
    }
};

} // namespace vorlath
