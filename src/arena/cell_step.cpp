#include "arena/cell_step.h"

namespace vorlath {

CellStep::CellStep(const ChangeSet& changes) {
    const int count = changes.Size();
    // Three bytes a cell as long as that is less than one byte for each grid cell.
    const bool perGridCell = 3 * count >= CellTotal;
    if (perGridCell) {
        Types_.assign(CellTotal, Untouched);
    } else {
        Indices_.reserve(count);
        Types_.reserve(count);
    }
    changes.ForEachChangedIndex([&](int index, CellType old, CellType now) {
        if (perGridCell) {
            Types_[index] = Pack(old, now);
        } else {
            Indices_.push_back(static_cast<std::uint16_t>(index));
            Types_.push_back(Pack(old, now));
        }
    });
    Count_ = count;
}

void CellStep::Replay(Arena& arena, bool forward) const {
    const auto set = [&](int index, std::uint8_t types) {
        const CellType type = forward ? (types & 0x0F) : (types >> 4);
        arena.SetCell(index % GridSize, index / GridSize, type);
    };
    arena.Operation([&] {
        if (Indices_.empty()) {
            for (int index = 0; index < static_cast<int>(Types_.size()); ++index)
                if (Types_[index] != Untouched)
                    set(index, Types_[index]);
        } else {
            for (std::size_t i = 0; i < Indices_.size(); ++i)
                set(Indices_[i], Types_[i]);
        }
    });
}

} // namespace vorlath
