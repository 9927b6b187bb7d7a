#include "arena/change_set.h"

#include <algorithm>

namespace vorlath {

bool ChangeSet::Empty() const {
    for (int index = First_; index <= Last_; ++index)
        if (Old_[index] != NotTouched && Old_[index] != New_[index])
            return false;
    return true;
}

int ChangeSet::Size() const {
    int size = 0;
    ForEachInRowOrder([&size](const CellChange&) { ++size; });
    return size;
}

void ChangeSet::Merge(const ChangeSet& later) {
    for (int index = later.First_; index <= later.Last_; ++index)
        if (later.Old_[index] != NotTouched)
            Record(index % GridSize, index / GridSize, later.Old_[index], later.New_[index]);
}

void ChangeSet::Clear() {
    if (First_ > Last_)
        return;
    std::fill(Old_.begin() + First_, Old_.begin() + Last_ + 1, NotTouched);
    First_ = CellTotal;
    Last_ = -1;
    LeftColumn_ = GridSize;
    RightColumn_ = -1;
}

} // namespace vorlath
