#include "arena/cell_set.h"

#include <algorithm>

namespace vorlath {

void CellSet::AddBox(int firstColumn, int lastColumn, int firstRow, int lastRow) {
    const int fromColumn = std::max(firstColumn, 0);
    const int toColumn = std::min(lastColumn, GridSize - 1);
    const int fromRow = std::max(firstRow, 0);
    const int toRow = std::min(lastRow, GridSize - 1);
    if (fromColumn > toColumn || fromRow > toRow)
        return;
    for (int row = fromRow; row <= toRow; ++row)
        for (int column = fromColumn; column <= toColumn; ++column)
            Bits_.set(row * GridSize + column);
    FirstRow_ = std::min(FirstRow_, fromRow);
    LastRow_ = std::max(LastRow_, toRow);
    FirstColumn_ = std::min(FirstColumn_, fromColumn);
    LastColumn_ = std::max(LastColumn_, toColumn);
}

CellSet CellSet::Mirrored(MirrorModes modes) const {
    CellSet images = *this;
    if (!modes.LeftRight && !modes.TopBottom)
        return images;
    ForEach([&](int column, int row) {
        ForEachMirrorImage(modes, [&](bool acrossColumns, bool acrossRows) {
            images.Bits_.set((acrossRows ? MirrorIndex(row) : row) * GridSize +
                             (acrossColumns ? MirrorIndex(column) : column));
        });
    });
    if (modes.TopBottom) {
        images.FirstRow_ = std::min(FirstRow_, MirrorIndex(LastRow_));
        images.LastRow_ = std::max(LastRow_, MirrorIndex(FirstRow_));
    }
    if (modes.LeftRight) {
        images.FirstColumn_ = std::min(FirstColumn_, MirrorIndex(LastColumn_));
        images.LastColumn_ = std::max(LastColumn_, MirrorIndex(FirstColumn_));
    }
    return images;
}

std::vector<CellPos> CellSet::Cells() const {
    std::vector<CellPos> cells;
    cells.reserve(Bits_.count());
    ForEach([&cells](int column, int row) { cells.push_back({column, row}); });
    return cells;
}

} // namespace vorlath
