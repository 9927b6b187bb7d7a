#include "arena/change_set.h"

#include <algorithm>

namespace vorlath {

void ChangeSet::Merge(const ChangeSet& later) {
    if (later.First_ > later.Last_)
        return;
    // Into an empty record (the first operation of a stroke or a load) a copy will do.
    if (First_ > Last_) {
        *this = later;
        return;
    }
    // Cell by cell as Record does it: a cell noted before keeps its old type.
    int changed = Changed_;
    for (int index = later.First_; index <= later.Last_; ++index) {
        const std::int8_t laterOld = later.Old_[index];
        const bool noted = laterOld != NotTouched;
        const std::int8_t wasOld = Old_[index];
        const std::int8_t wasNew = New_[index];
        const std::int8_t old = wasOld == NotTouched && noted ? laterOld : wasOld;
        const std::int8_t now = noted ? later.New_[index] : wasNew;
        Old_[index] = old;
        New_[index] = now;
        changed += Differs(old, now) - Differs(wasOld, wasNew);
    }
    Changed_ = changed;
    First_ = std::min(First_, later.First_);
    Last_ = std::max(Last_, later.Last_);
    LeftColumn_ = std::min(LeftColumn_, later.LeftColumn_);
    RightColumn_ = std::max(RightColumn_, later.RightColumn_);
}

void ChangeSet::Clear() {
    if (First_ > Last_)
        return;
    std::fill(Old_.begin() + First_, Old_.begin() + Last_ + 1, NotTouched);
    First_ = CellTotal;
    Last_ = -1;
    LeftColumn_ = GridSize;
    RightColumn_ = -1;
    Changed_ = 0;
}

} // namespace vorlath
