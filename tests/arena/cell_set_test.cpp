// The cell set keeps each row as bits; these tests hold it, and the brush
// cover built on it, against a plain set of cells.
#include "arena/cell_set.h"
#include "arena/shape_drag.h"
#include "support/painting_settings.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>
#include <vector>

namespace vorlath::test {
namespace {

// Cells as (row, column), so that the set's order is the cell set's order.
using Model = std::set<std::pair<int, int>>;

void AddToModel(Model& model, int column, int row) {
    if (IsOnGrid(column, row))
        model.insert({row, column});
}

Model MirroredModel(const Model& model, MirrorModes modes) {
    Model images;
    for (const auto& cell : model) {
        const int row = cell.first;
        const int column = cell.second;
        ForEachMirrorImage(modes, [&](bool acrossColumns, bool acrossRows) {
            images.insert({acrossRows ? MirrorIndex(row) : row,
                           acrossColumns ? MirrorIndex(column) : column});
        });
    }
    return images;
}

void ExpectSame(const CellSet& set, const Model& model, const char* what) {
    std::vector<CellPos> expected;
    for (const auto& [row, column] : model)
        expected.push_back({column, row});
    EXPECT_EQ(set.Cells(), expected) << what;
    EXPECT_EQ(set.Count(), static_cast<int>(model.size())) << what;
    EXPECT_EQ(set.Empty(), model.empty()) << what;
    for (int row = -1; row <= GridSize; ++row)
        for (int column = -1; column <= GridSize; ++column)
            ASSERT_EQ(set.Has(column, row), model.count({row, column}) == 1)
                << what << " at " << column << "," << row;
}

constexpr MirrorModes AllModes[] = {NoMirror, LeftRight, TopBottom, FourWay};

TEST(CellSetTest, HoldsWhatIsAddedOnTheGridAndItsMirrorImages) {
    std::mt19937 random(7);
    // Reaching past the grid on every side, the last column (64) included.
    std::uniform_int_distribution<int> place(-20, GridSize + 20);
    for (int trial = 0; trial < 60; ++trial) {
        CellSet set;
        Model model;
        for (int step = 0; step < trial % 6; ++step) {
            const int a = place(random), b = place(random), c = place(random), d = place(random);
            if (step % 2 == 0) {
                set.Add(a, b);
                AddToModel(model, a, b);
            } else {
                set.AddBox(std::min(a, b), std::max(a, b), std::min(c, d), std::max(c, d));
                for (int row = std::min(c, d); row <= std::max(c, d); ++row)
                    for (int column = std::min(a, b); column <= std::max(a, b); ++column)
                        AddToModel(model, column, row);
            }
        }
        ExpectSame(set, model, "added");
        for (const MirrorModes modes : AllModes)
            ExpectSame(set.Mirrored(modes), MirroredModel(model, modes), "mirrored");
    }
    CellSet edges;
    edges.AddBox(GridSize - 1, GridSize + 3, 0, 0);
    edges.Add(0, GridSize - 1);
    ExpectSame(edges.Mirrored(FourWay), {{0, 0}, {0, 64}, {64, 0}, {64, 64}},
               "the corners' images");
}

TEST(CellSetTest, ABrushCoverIsEverySquareOnTheCellsAndTheirImages) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> place(-12, GridSize + 12);
    for (int size = 1; size <= MaxBrushSize; ++size) {
        const BrushSettings brush = BrushOfSize(size);
        std::vector<CellPos> cells;
        for (int i = 0; i < 1 + size % 4 * 5; ++i)
            cells.push_back({place(random), place(random)});
        Model model;
        for (const CellPos cell : cells) {
            const BrushSquare square = SquareOnCell(cell, brush);
            for (int row = square.FirstRow; row <= square.LastRow; ++row)
                for (int column = square.FirstColumn; column <= square.LastColumn; ++column)
                    AddToModel(model, column, row);
        }
        for (const MirrorModes modes : AllModes)
            ExpectSame(ShapeCover(cells, brush, modes), MirroredModel(model, modes), "cover");
    }
    EXPECT_TRUE(ShapeCover({}, BrushOfSize(5), FourWay).Empty());
}

} // namespace
} // namespace vorlath::test
