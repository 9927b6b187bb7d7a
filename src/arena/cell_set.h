#pragma once

#include "arena/grid.h"
#include "arena/mirror.h"
#include "arena/pointer_mapping.h"

#include <bitset>
#include <vector>

namespace vorlath {

// A set of cells of the grid. Cells off the grid are never in it.
class CellSet {
  public:
    // Adds the cell when it lies on the grid.
    void Add(int column, int row) {
        if (!IsOnGrid(column, row))
            return;
        Bits_.set(row * GridSize + column);
        FirstRow_ = row < FirstRow_ ? row : FirstRow_;
        LastRow_ = row > LastRow_ ? row : LastRow_;
        FirstColumn_ = column < FirstColumn_ ? column : FirstColumn_;
        LastColumn_ = column > LastColumn_ ? column : LastColumn_;
    }
    // Adds the cells of the box, bounds included, that lie on the grid.
    void AddBox(int firstColumn, int lastColumn, int firstRow, int lastRow);

    bool Has(int column, int row) const {
        return IsOnGrid(column, row) && Bits_.test(row * GridSize + column);
    }
    bool Empty() const { return Bits_.none(); }
    int Count() const { return static_cast<int>(Bits_.count()); }

    // These cells with their images in the mirrors.
    CellSet Mirrored(MirrorModes modes) const;

    // Calls visit(column, row) for each cell, rows from the bottom, each row
    // from the left.
    template <class Visit> void ForEach(Visit&& visit) const {
        for (int row = FirstRow_; row <= LastRow_; ++row)
            for (int column = FirstColumn_; column <= LastColumn_; ++column)
                if (Bits_[static_cast<std::size_t>(row * GridSize + column)])
                    visit(column, row);
    }
    // The cells in the same order.
    std::vector<CellPos> Cells() const;

    bool operator==(const CellSet& other) const { return Bits_ == other.Bits_; }

  private:
    // Indexed by row * 65 + column, which is row order.
    std::bitset<CellTotal> Bits_;
    // The rows and columns that hold cells, so that a few cells are visited
    // quickly.
    int FirstRow_ = GridSize;
    int LastRow_ = -1;
    int FirstColumn_ = GridSize;
    int LastColumn_ = -1;
};

} // namespace vorlath
