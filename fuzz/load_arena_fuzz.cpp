// Loads an arbitrary byte string as an arena file, through the same steps as
// Load after the file has been read, onto an editor that already holds a
// saved arena; then checks the grid, the counts, the record and the status.
#include "arena_invariants.h"
#include "document/document.h"
#include "document/format/arena_code.h"
#include "support/document_hooks.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace {

using namespace vorlath;

const QString OldPath = QStringLiteral("/arenas/old.vrl");
const QString NewPath = QStringLiteral("/arenas/new.vrl");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    test::DocumentHooks hooks;
    Arena arena(hooks);
    Document document(arena);
    hooks.document = &document;

    // A saved arena with pillars, revives, styles and a description.
    document.New();
    for (int i = 0; i < 20; ++i)
        arena.SetCell(i, 5, i % 2 ? PlatformPillar : Revive);
    document.ChangeTerrainStyle(3);
    document.ChangeDescription(QStringLiteral("old arena"));
    {
        ArenaRecord saved = document.Record();
        EncodeArena(arena, saved.Code());
        document.LoadArenaFromBytes(saved.Raw(), OldPath);
    }
    const ArenaGrid gridBefore = arena.Grid();
    const ArenaRecord::Bytes recordBefore = document.Record().Raw();
    const QString descriptionBefore = document.Description();

    const bool loaded = document.LoadArenaFromBytes(std::span(data, size), NewPath);

    if (size < record_layout::RecordSize) {
        fuzz::Check(!loaded, "a short file is not refused");
        fuzz::Check(arena.Grid() == gridBefore, "a refused load changed the grid");
        fuzz::Check(document.Record().Raw() == recordBefore, "a refused load changed the record");
        fuzz::Check(document.Status().Path == OldPath && !document.Status().Modified,
                    "a refused load changed the status");
        fuzz::Check(document.Description() == descriptionBefore,
                    "a refused load changed the description");
    } else {
        fuzz::Check(loaded, "a whole record was refused");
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
