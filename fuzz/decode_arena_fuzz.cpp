// Decodes an arbitrary code area and, when it is taken, puts the grid onto an
// arena that already holds an arena; then checks the grid, the counts and the
// change set it reported.
#include "arena_invariants.h"
#include "document/format/arena_code.h"
#include "document/format/arena_record.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

using namespace vorlath;

// Keeps every change set reported, merged into one.
class KeptChanges final : public ArenaHooks {
  public:
    void ArenaChanged(const ChangeSet& changes) override { Kept.Merge(changes); }
    ChangeSet Kept;
};

int Digit(const ArenaRecord& record, int cell) {
    return fuzz::CodeDigit(record.Code().data(), cell);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    KeptChanges view;
    Arena arena(view);
    arena.FillArena(Lava);
    // Some pillars and revives to start from, so both warnings get moved.
    for (int i = 0; i < 20; ++i)
        arena.SetCell(i, 3, i % 2 ? LavaPillar : Revive);
    const ArenaGrid before = arena.Grid();
    view.Kept.Clear();

    ArenaRecord record;
    std::copy_n(data, std::min(size, record.Code().size()), record.Code().begin());
    const std::optional<ArenaGrid> decoded = DecodeArena(record.Code());
    if (decoded)
        arena.ReplaceGrid(*decoded);
    fuzz::CheckArenaInvariants(arena);
    int differing = 0;
    for (int column = 0; column < GridSize; ++column)
        for (int row = 0; row < GridSize; ++row)
            differing += arena.Cell(column, row) != before[column][row];
    view.Kept.ForEachInRowOrder([&](const ChangeSet::CellChange& change) {
        fuzz::Check(change.Old == before[change.Column][change.Row] &&
                        change.New == arena.Cell(change.Column, change.Row),
                    "a reported change differs from the grid");
    });
    fuzz::Check(view.Kept.Size() == differing, "changed cells went unreported");

    bool allValid = true;
    for (int cell = 0; cell < CellTotal; ++cell) {
        const int column = cell % GridSize;
        const int row = cell / GridSize;
        const int digit = Digit(record, cell);
        const bool valid = IsTerrainType(digit);
        allValid &= valid;
        if (decoded)
            fuzz::Check(arena.Cell(column, row) == digit, "a cell does not hold its digit");
    }
    fuzz::Check(decoded.has_value() == allValid, "the decode disagrees with the digits");
    if (!decoded)
        fuzz::Check(arena.Grid() == before && view.Kept.Empty(), "a refused code changed cells");

    if (allValid) {
        ArenaRecord encoded;
        EncodeArena(arena.Grid(), encoded.Code());
        for (int i = 0; i < CodeLength - 1; ++i)
            fuzz::Check(encoded.Code()[i] == record.Code()[i], "a valid code does not encode back");
        fuzz::Check(encoded.Code()[CodeLength - 1] == 32 + 10 * Digit(record, CellTotal - 1),
                    "the last character does not encode back");
    }
    return 0;
}
