#pragma once

#include "arena/grid.h"
#include "arena/mirror.h"
#include "arena/pointer_mapping.h"
#include "arena/row_bits.h"

#include <array>
#include <vector>

namespace vorlath {

// A set of cells of the grid. Cells off the grid are never in it.
class CellSet {
  public:
    // Adds the cell when it lies on the grid.
    void Add(int column, int row) {
        if (IsOnGrid(column, row))
            AddToRow(row, ColumnBit(column));
    }
    // Adds the cells of the box, bounds included, that lie on the grid.
    void AddBox(int firstColumn, int lastColumn, int firstRow, int lastRow);
    // Adds the cells of a row given as bits (columns off the grid are never set).
    void AddToRow(int row, RowBits columns) {
        columns &= ColumnSpan(0, GridSize - 1);
        if (columns == 0)
            return;
        Rows_[static_cast<std::size_t>(row)] |= columns;
        FirstRow_ = row < FirstRow_ ? row : FirstRow_;
        LastRow_ = row > LastRow_ ? row : LastRow_;
    }

    // Adds every cell of other.
    void AddAll(const CellSet& other) {
        for (int row = other.FirstRow_; row <= other.LastRow_; ++row)
            AddToRow(row, other.Row(row));
    }

    bool Has(int column, int row) const {
        return IsOnGrid(column, row) && HasColumn(Rows_[static_cast<std::size_t>(row)], column);
    }
    bool Empty() const { return LastRow_ < FirstRow_; }
    int Count() const;
    // The cells of one row as bits.
    RowBits Row(int row) const { return Rows_[static_cast<std::size_t>(row)]; }
    // The lowest and highest rows that hold cells; Last < First when empty.
    int FirstRow() const { return FirstRow_; }
    int LastRow() const { return LastRow_; }

    // These cells with their images in the mirrors.
    CellSet Mirrored(MirrorModes modes) const;

    // Calls visit(column, row) for each cell, rows from the bottom, each row
    // from the left.
    template <class Visit> void ForEach(Visit&& visit) const {
        for (int row = FirstRow_; row <= LastRow_; ++row)
            for (RowBits bits = Rows_[static_cast<std::size_t>(row)]; bits != 0; bits &= bits - 1)
                visit(LowestColumn(bits), row);
    }
    // The cells in the same order.
    std::vector<CellPos> Cells() const;

    bool operator==(const CellSet& other) const { return Rows_ == other.Rows_; }

  private:
    std::array<RowBits, GridSize> Rows_{};
    // The rows that hold cells, so that a few cells are visited quickly.
    int FirstRow_ = GridSize;
    int LastRow_ = -1;
};

} // namespace vorlath
