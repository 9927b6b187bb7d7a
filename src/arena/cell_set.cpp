#include "arena/cell_set.h"

#include <algorithm>

namespace vorlath {

void CellSet::AddBox(int firstColumn, int lastColumn, int firstRow, int lastRow) {
    const RowBits columns = ColumnSpan(firstColumn, lastColumn);
    if (columns == 0)
        return;
    for (int row = std::max(firstRow, 0); row <= std::min(lastRow, GridSize - 1); ++row)
        AddToRow(row, columns);
}

int CellSet::Count() const {
    int count = 0;
    for (int row = FirstRow_; row <= LastRow_; ++row)
        count += ColumnCount(Rows_[static_cast<std::size_t>(row)]);
    return count;
}

CellSet CellSet::Mirrored(MirrorModes modes) const {
    CellSet images = *this;
    if (Empty())
        return images;
    if (modes.LeftRight)
        for (int row = FirstRow_; row <= LastRow_; ++row)
            images.Rows_[static_cast<std::size_t>(row)] |=
                MirroredRow(Rows_[static_cast<std::size_t>(row)]);
    if (modes.TopBottom) {
        // The images across the columns go across the rows too, which gives
        // the opposite corner.
        const CellSet across = images;
        for (int row = FirstRow_; row <= LastRow_; ++row)
            images.AddToRow(MirrorIndex(row), across.Rows_[static_cast<std::size_t>(row)]);
    }
    return images;
}

std::vector<CellPos> CellSet::Cells() const {
    std::vector<CellPos> cells;
    cells.reserve(static_cast<std::size_t>(Count()));
    ForEach([&cells](int column, int row) { cells.push_back({column, row}); });
    return cells;
}

} // namespace vorlath
