#pragma once

#include "arena/cell_type.h"
#include "arena/grid.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace vorlath {

// The cells one operation changed, each once, with its type before the
// operation and after it. The arena fills it while the operation runs and hands
// it to its hooks when the operation ends; it is also the record an undo step
// keeps.
class ChangeSet {
  public:
    struct CellChange {
        int Column = 0;
        int Row = 0;
        CellType Old = Unset;
        CellType New = Unset;
        bool operator==(const CellChange&) const = default;
    };

    ChangeSet() { Old_.fill(NotTouched); }

    // No cell ends the operation with another type than it began with.
    bool Empty() const { return Changed_ == 0; }
    // How many cells end the operation with another type.
    int Size() const { return Changed_; }

    // The columns and rows of the smallest box that holds every cell noted;
    // Right < Left when none was.
    struct Box {
        int Left = GridSize;
        int Right = -1;
        int Bottom = GridSize;
        int Top = -1;
    };
    Box NotedBox() const {
        return {LeftColumn_, RightColumn_, First_ / GridSize, Last_ < 0 ? -1 : Last_ / GridSize};
    }

    // Calls visit(CellChange) for each cell whose type differs from its type
    // before the operation, rows from the bottom, each row from the left.
    template <class Visit> void ForEachInRowOrder(Visit&& visit) const {
        ForEachChangedIndex([&visit](int index, CellType old, CellType now) {
            visit(CellChange{index % GridSize, index / GridSize, old, now});
        });
    }

    // The same by grid index (row * 65 + column): visit(index, old, now).
    template <class Visit> void ForEachChangedIndex(Visit&& visit) const {
        for (int index = First_; index <= Last_; ++index)
            if (Old_[index] != NotTouched && Old_[index] != New_[index])
                visit(index, static_cast<CellType>(Old_[index]),
                      static_cast<CellType>(New_[index]));
    }

    // Writes pack(old, now) for each cell whose type differs from its type
    // before the operation, and none for every other cell, into byIndex (by
    // grid index, CellTotal of them).
    template <class Pack>
    void PackEveryCell(std::uint8_t* byIndex, std::uint8_t none, Pack&& pack) const {
        std::fill(byIndex, byIndex + CellTotal, none);
        for (int index = First_; index <= Last_; ++index)
            byIndex[index] =
                Differs(Old_[index], New_[index]) ? pack(Old_[index], New_[index]) : none;
    }

    // Notes that a cell went from old to now; a cell noted before keeps the
    // type it had when the operation began.
    void Record(int column, int row, CellType old, CellType now) {
        const int index = row * GridSize + column;
        if (Old_[index] == NotTouched) {
            Old_[index] = static_cast<std::int8_t>(old);
            Changed_ += old != now;
            if (index < First_)
                First_ = index;
            if (index > Last_)
                Last_ = index;
            if (column < LeftColumn_)
                LeftColumn_ = column;
            if (column > RightColumn_)
                RightColumn_ = column;
        } else {
            Changed_ += Differs(Old_[index], now) - Differs(Old_[index], New_[index]);
        }
        New_[index] = static_cast<std::int8_t>(now);
    }

    // Folds the changes of a later operation into this record, so that several
    // operations (the drag steps of one stroke) make one: each cell keeps its
    // type from before the first of them.
    void Merge(const ChangeSet& later);

    // Forgets every cell, for the next operation.
    void Clear();

  private:
    static constexpr std::int8_t NotTouched = -1;

    // 1 for a noted cell whose type is not the one it began with, else 0;
    // without branches, so that merging a whole grid stays a straight loop.
    static int Differs(std::int8_t old, std::int8_t now) {
        return (old != NotTouched) & (old != now);
    }

    // Indexed by row * 65 + column, which is row order.
    std::array<std::int8_t, CellTotal> Old_;
    std::array<std::int8_t, CellTotal> New_{};
    // The range of indices noted, so that small operations stay cheap.
    int First_ = CellTotal;
    int Last_ = -1;
    int LeftColumn_ = GridSize;
    int RightColumn_ = -1;
    // How many noted cells differ from their type before the operation.
    int Changed_ = 0;
};

} // namespace vorlath
