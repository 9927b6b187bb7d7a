#pragma once

#include "arena/grid.h"

#include <bit>
#include <cstdint>

namespace vorlath {

// One row of the grid as bits, the cell in column c at bit c. The 65 columns
// need more than 64 bits; g++ (and MinGW's) gives a 128-bit integer.
__extension__ typedef unsigned __int128 RowBits;

// The columns first to last, both included, clipped to the grid; none when
// first > last.
constexpr RowBits ColumnSpan(int first, int last) {
    first = first < 0 ? 0 : first;
    last = last >= GridSize ? GridSize - 1 : last;
    if (first > last)
        return 0;
    const RowBits upTo = (RowBits{1} << (last + 1)) - 1;
    return upTo & ~((RowBits{1} << first) - 1);
}

constexpr RowBits ColumnBit(int column) {
    return RowBits{1} << column;
}

constexpr bool HasColumn(RowBits bits, int column) {
    return ((bits >> column) & 1) != 0;
}

// The row seen in the mirror across the grid's middle column: column c goes
// to column 64 - c.
constexpr RowBits MirroredRow(RowBits bits) {
    std::uint64_t low = static_cast<std::uint64_t>(bits);
    // Reverse the 64 low bits: swap neighbours, pairs, nibbles, then bytes.
    low = ((low >> 1) & 0x5555555555555555u) | ((low & 0x5555555555555555u) << 1);
    low = ((low >> 2) & 0x3333333333333333u) | ((low & 0x3333333333333333u) << 2);
    low = ((low >> 4) & 0x0F0F0F0F0F0F0F0Fu) | ((low & 0x0F0F0F0F0F0F0F0Fu) << 4);
    low = __builtin_bswap64(low);
    // Column c < 64 is now at bit 63 - c and belongs at 64 - c; column 64
    // goes to column 0.
    return (RowBits{low} << 1) | ((bits >> 64) & 1);
}

// The lowest column in a row that holds any.
inline int LowestColumn(RowBits bits) {
    const auto low = static_cast<std::uint64_t>(bits);
    return low != 0 ? std::countr_zero(low)
                    : 64 + std::countr_zero(static_cast<std::uint64_t>(bits >> 64));
}

inline int ColumnCount(RowBits bits) {
    return std::popcount(static_cast<std::uint64_t>(bits)) +
           std::popcount(static_cast<std::uint64_t>(bits >> 64));
}

// Calls visit(first, last) for each run of columns in the row, from the left.
template <class Visit> void ForEachRun(RowBits bits, Visit&& visit) {
    while (bits != 0) {
        const int first = LowestColumn(bits);
        // The run ends below the lowest column clear above it.
        const RowBits from = bits | ((RowBits{1} << first) - 1);
        const int end = ~from == 0 ? 128 : LowestColumn(~from);
        visit(first, end - 1);
        bits &= ~((end >= 128 ? ~RowBits{0} : (RowBits{1} << end) - 1));
    }
}

} // namespace vorlath
