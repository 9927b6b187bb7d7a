#include "arena/cell_line.h"

#include <algorithm>
#include <cstdlib>

namespace vorlath {

namespace {

// The nearest whole number to numerator / denominator (denominator > 0), halves
// rounded up, whatever the signs.
int RoundedQuotient(int numerator, int denominator) {
    const int twice = 2 * numerator + denominator;
    const int quotient = twice / (2 * denominator);
    // Division truncates toward zero; floor is wanted.
    return (twice % (2 * denominator) != 0 && twice < 0) ? quotient - 1 : quotient;
}

} // namespace

std::vector<CellPos> CellLine(CellPos from, CellPos to) {
    const int columns = to.Column - from.Column;
    const int rows = to.Row - from.Row;
    const int steps = std::max(std::abs(columns), std::abs(rows));
    std::vector<CellPos> line;
    line.reserve(steps + 1);
    if (steps == 0) {
        line.push_back(from);
        return line;
    }
    // Each cell is the one nearest the exact line at its step, worked out in
    // integers from the start so that rounding never drifts. Rounding is done
    // from the lower-left cell of the two, so the reverse line is the same.
    const bool reversed = columns < 0 || (columns == 0 && rows < 0);
    const CellPos low = reversed ? to : from;
    const int lowColumns = reversed ? -columns : columns;
    const int lowRows = reversed ? -rows : rows;
    for (int step = 0; step <= steps; ++step) {
        const int along = reversed ? steps - step : step;
        line.push_back({low.Column + RoundedQuotient(along * lowColumns, steps),
                        low.Row + RoundedQuotient(along * lowRows, steps)});
    }
    return line;
}

} // namespace vorlath
