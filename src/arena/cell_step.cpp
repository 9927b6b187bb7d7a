#include "arena/cell_step.h"

namespace vorlath {

CellStep::CellStep(const ChangeSet& changes) {
    const int count = changes.Size();
    // Three bytes a cell as long as that is less than one byte for each grid cell.
    if (3 * count >= CellTotal) {
        Types_.resize(CellTotal);
        changes.PackEveryCell(Types_.data(), Untouched,
                              [](CellType old, CellType now) { return Pack(old, now); });
    } else {
        Indices_.reserve(count);
        Types_.reserve(count);
        changes.ForEachChangedIndex([&](int index, CellType old, CellType now) {
            Indices_.push_back(static_cast<std::uint16_t>(index));
            Types_.push_back(Pack(old, now));
        });
    }
    Count_ = count;
}

void CellStep::Replay(Arena& arena, bool forward) const {
    const auto typeOf = [forward](std::uint8_t types) -> CellType {
        return forward ? (types & 0x0F) : (types >> 4);
    };
    arena.Operation([&] {
        if (Indices_.empty() && !Types_.empty()) {
            std::size_t index = 0;
            for (int row = 0; row < GridSize; ++row)
                for (int column = 0; column < GridSize; ++column, ++index)
                    if (Types_[index] != Untouched)
                        arena.SetCell(column, row, typeOf(Types_[index]));
        } else {
            for (std::size_t i = 0; i < Indices_.size(); ++i)
                arena.SetCell(Indices_[i] % GridSize, Indices_[i] / GridSize, typeOf(Types_[i]));
        }
    });
}

} // namespace vorlath
