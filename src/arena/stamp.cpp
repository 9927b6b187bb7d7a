#include "arena/stamp.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace vorlath {

namespace {

// A stamp of the size given, its cells still to be written.
Stamp BlankStamp(int width, int height) {
    return {width, height, std::vector<CellType>(static_cast<std::size_t>(width * height), Lava)};
}

// Rebuilds the stamp as width x height cells, each read from the original
// cell that source(column, row) names.
template <class Source> Stamp Remapped(const Stamp& stamp, int width, int height, Source source) {
    Stamp result = BlankStamp(width, height);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            const CellPos from = source(column, row);
            result.Cells[row * width + column] = stamp.At(from.Column, from.Row);
        }
    return result;
}

} // namespace

CellBox ClippedToGrid(const CellBox& box) {
    return {std::max(box.Left, 0), std::max(box.Bottom, 0), std::min(box.Right, GridSize - 1),
            std::min(box.Top, GridSize - 1)};
}

Stamp CopyStamp(const ArenaGrid& grid, const CellBox& box) {
    const CellBox on = ClippedToGrid(box);
    if (on.Width() <= 0 || on.Height() <= 0)
        return {};
    Stamp stamp = BlankStamp(on.Width(), on.Height());
    for (int row = 0; row < on.Height(); ++row)
        for (int column = 0; column < on.Width(); ++column)
            stamp.Cells[row * on.Width() + column] = grid[on.Left + column][on.Bottom + row];
    return stamp;
}

Stamp FlippedLeftRight(const Stamp& stamp) {
    const int w = stamp.Width;
    return Remapped(stamp, w, stamp.Height, [w](int column, int row) {
        return CellPos{w - 1 - column, row};
    });
}

Stamp FlippedTopBottom(const Stamp& stamp) {
    const int h = stamp.Height;
    return Remapped(stamp, stamp.Width, h, [h](int column, int row) {
        return CellPos{column, h - 1 - row};
    });
}

// Rows count upward, so a quarter turn clockwise on screen takes the cell at
// (column, row) of the original to (row, Width - 1 - column).
Stamp TurnedClockwise(const Stamp& stamp) {
    const int w = stamp.Width;
    return Remapped(stamp, stamp.Height, w, [w](int column, int row) {
        return CellPos{w - 1 - row, column};
    });
}

Stamp TurnedCounterClockwise(const Stamp& stamp) {
    const int h = stamp.Height;
    return Remapped(stamp, h, stamp.Width, [h](int column, int row) {
        return CellPos{row, h - 1 - column};
    });
}

CellBox StampBox(const Stamp& stamp, CellPos topLeft) {
    return {topLeft.Column, topLeft.Row - stamp.Height + 1, topLeft.Column + stamp.Width - 1,
            topLeft.Row};
}

void PlaceStamp(Arena& arena, const Stamp& stamp, CellPos topLeft, MirrorModes mirror) {
    if (stamp.Empty())
        return;
    // The type each covered cell ends with, by grid index; the first place
    // that covers a cell decides it.
    constexpr std::int8_t Uncovered = -1;
    std::array<std::int8_t, CellTotal> target;
    target.fill(Uncovered);
    const CellBox box = StampBox(stamp, topLeft);
    int firstRow = GridSize;
    int lastRow = -1;
    ForEachMirrorImage(mirror, [&](bool acrossColumns, bool acrossRows) {
        for (int row = 0; row < stamp.Height; ++row) {
            const int arenaRow = acrossRows ? MirrorIndex(box.Bottom + row) : box.Bottom + row;
            if (arenaRow < 0 || arenaRow >= GridSize)
                continue;
            for (int column = 0; column < stamp.Width; ++column) {
                const int arenaColumn =
                    acrossColumns ? MirrorIndex(box.Left + column) : box.Left + column;
                if (arenaColumn < 0 || arenaColumn >= GridSize)
                    continue;
                std::int8_t& cell = target[arenaRow * GridSize + arenaColumn];
                if (cell == Uncovered)
                    cell = static_cast<std::int8_t>(stamp.At(column, row));
            }
            firstRow = std::min(firstRow, arenaRow);
            lastRow = std::max(lastRow, arenaRow);
        }
    });
    arena.Operation([&] {
        for (int row = firstRow; row <= lastRow; ++row)
            for (int column = 0; column < GridSize; ++column)
                if (target[row * GridSize + column] != Uncovered)
                    arena.SetCell(column, row, target[row * GridSize + column]);
    });
}

void SetAllCells(Arena& arena, const ArenaGrid& grid) {
    PlaceStamp(arena, CopyStamp(grid, WholeArenaBox()), {0, GridSize - 1});
}

void FillBox(Arena& arena, const CellBox& box, CellType type) {
    const CellBox on = ClippedToGrid(box);
    arena.Operation([&] {
        for (int row = on.Bottom; row <= on.Top; ++row)
            for (int column = on.Left; column <= on.Right; ++column)
                arena.SetCell(column, row, type);
    });
}

} // namespace vorlath
