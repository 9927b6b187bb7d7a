// The straight line of cells between two cells.
#include "arena/cell_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace vorlath::test {
namespace {

TEST(CellLineTest, RunsFromTheFirstCellToTheLast) {
    struct Case {
        const char* name;
        CellPos from, to;
        std::vector<CellPos> cells;
    };
    const Case cases[] = {
        {"single cell", {7, 9}, {7, 9}, {{7, 9}}},
        {"horizontal", {2, 5}, {6, 5}, {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}},
        {"leftward", {6, 5}, {3, 5}, {{6, 5}, {5, 5}, {4, 5}, {3, 5}}},
        {"vertical down", {0, 3}, {0, 0}, {{0, 3}, {0, 2}, {0, 1}, {0, 0}}},
        {"diagonal", {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {"steep", {0, 0}, {2, 6}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}, {2, 6}}},
        {"shallow", {0, 0}, {4, 1}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}},
        {"off the grid", {3, 65}, {3, 63}, {{3, 65}, {3, 64}, {3, 63}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CellLine(c.from, c.to), c.cells) << c.name;
}

// Every pair of cells of a 13 x 13 patch, corners of the grid included.
TEST(CellLineTest, HasNoGapsAndTheSameCellsBothWays) {
    std::vector<CellPos> cells;
    for (int column : {0, 1, 2, 5, 9, 31, 32, 33, 40, 57, 62, 63, 64})
        for (int row : {0, 1, 3, 8, 20, 32, 44, 63, 64})
            cells.push_back({column, row});
    for (const CellPos from : cells) {
        for (const CellPos to : cells) {
            const std::vector<CellPos> line = CellLine(from, to);
            const int steps =
                std::max(std::abs(to.Column - from.Column), std::abs(to.Row - from.Row));
            ASSERT_EQ(static_cast<int>(line.size()), steps + 1);
            ASSERT_EQ(line.front(), from);
            ASSERT_EQ(line.back(), to);
            for (std::size_t i = 1; i < line.size(); ++i) {
                ASSERT_LE(std::abs(line[i].Column - line[i - 1].Column), 1);
                ASSERT_LE(std::abs(line[i].Row - line[i - 1].Row), 1);
                ASSERT_FALSE(line[i] == line[i - 1]);
            }
            std::vector<CellPos> back = CellLine(to, from);
            std::reverse(back.begin(), back.end());
            ASSERT_EQ(back, line) << from.Column << "," << from.Row << " to " << to.Column << ","
                                  << to.Row;
        }
    }
}

} // namespace
} // namespace vorlath::test
