// Loads an arbitrary byte string as an arena file, through the same steps as
// Load after the file has been read, onto an editor that already holds a
// saved arena; then checks that a short or damaged file changed nothing, and
// that any other took over the grid, the counts, the record and the status.
#include "arena_invariants.h"
#include "document/arena_editor.h"
#include "document/format/arena_code.h"
#include "document/format/description_text.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace {

using namespace vorlath;

const QString OldPath = QStringLiteral("/arenas/old.vrl");
const QString NewPath = QStringLiteral("/arenas/new.vrl");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ArenaEditor document;
    Arena& arena = document.EditableArena();

    // A saved arena with pillars, revives, styles and a description.
    document.New();
    for (int i = 0; i < 20; ++i)
        arena.SetCell(i, 5, i % 2 ? PlatformPillar : Revive);
    document.ChangeTerrainStyle(3);
    document.ChangeDescription(QStringLiteral("old arena"));
    {
        ArenaRecord saved = document.Record();
        EncodeArena(arena.Grid(), saved.Code());
        StoreDescription(u"old arena", saved.Description());
        document.LoadArenaFromBytes(saved.Raw(), OldPath);
    }
    const ArenaGrid gridBefore = arena.Grid();
    const ArenaRecord::Bytes recordBefore = document.Record().Raw();
    const QString descriptionBefore = document.Description();

    const bool loaded = document.LoadArenaFromBytes(std::span(data, size), NewPath);

    // A file is refused when it is short or when a digit that belongs to a
    // cell is no terrain type.
    bool damaged = false;
    if (size >= record_layout::RecordSize)
        for (int cell = 0; cell < CellTotal; ++cell)
            damaged |= !IsTerrainType(fuzz::CodeDigit(data + record_layout::CodeAreaOffset, cell));

    if (size < record_layout::RecordSize || damaged) {
        fuzz::Check(!loaded, "a short or damaged file is not refused");
        fuzz::Check(arena.Grid() == gridBefore, "a refused load changed the grid");
        fuzz::Check(document.Record().Raw() == recordBefore, "a refused load changed the record");
        fuzz::Check(document.Status().Path == OldPath && !document.Status().Modified,
                    "a refused load changed the status");
        fuzz::Check(document.Description() == descriptionBefore && !document.DescriptionEdited(),
                    "a refused load changed the description");
    } else {
        fuzz::Check(loaded, "a whole, undamaged record was refused");
        for (int cell = 0; cell < CellTotal; ++cell)
            fuzz::Check(arena.Cell(cell % GridSize, cell / GridSize) ==
                            fuzz::CodeDigit(data + record_layout::CodeAreaOffset, cell),
                        "a cell does not hold the file's digit");
        fuzz::Check(!document.DescriptionEdited(), "a loaded description counts as edited");
        fuzz::Check(
            std::equal(document.Record().Raw().begin(), document.Record().Raw().end(), data),
            "the record is not the file's first bytes");
        fuzz::Check(document.Status().Path == NewPath && document.Status().HasPath &&
                        !document.Status().Modified,
                    "a load did not make the file the document's");
        fuzz::Check(document.TerrainStyle() == document.Record().TerrainStyle() &&
                        document.PillarStyle() == document.Record().PillarStyle(),
                    "the styles are not the file's");
    }
    fuzz::CheckArenaInvariants(arena);
    return 0;
}
