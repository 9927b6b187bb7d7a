// Loads an arbitrary byte string as an arena file, through the same steps as
// Load after the file has been read, onto an editor that already holds a
// saved arena; then checks the grid, the counts, the warnings and the status.
#include "arena_invariants.h"
#include "document/arena_code.h"
#include "document/document.h"
#include "support/fake_document_window.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace {

using namespace vorlath;
using Window = test::FakeWindow;

// The item a style list shows for a stored style: none for a value it lacks.
int ShownItem(std::int32_t style, int items) {
    return style >= 0 && style < items ? style : -1;
}

const QString OldPath = QStringLiteral("/arenas/old.vrl");
const QString NewPath = QStringLiteral("/arenas/new.vrl");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Window window;
    Arena arena(window);
    Document document(arena, window);
    window.document = &document;

    // A saved arena with pillars, revives, styles and a description.
    document.Menu_NewClick();
    for (int i = 0; i < 20; ++i)
        arena.SetCell(i, 5, i % 2 ? PlatformPillar : Revive);
    document.Combo_TerrainStyleChange(3);
    window.memo = QStringLiteral("old arena");
    {
        ArenaRecord saved = document.Record();
        EncodeArena(arena, saved.Code());
        document.LoadArenaFromBytes(saved.Raw(), OldPath);
    }
    const ArenaGrid gridBefore = arena.Grid();
    const ArenaRecord::Bytes recordBefore = document.Record().Raw();
    const QString memoBefore = window.memo;

    document.LoadArenaFromBytes(std::span(data, size), NewPath);

    if (size < record_layout::RecordSize) {
        fuzz::Check(window.messages == std::vector<QString>{ReadFailedText + NewPath},
                    "a short file is not refused");
        fuzz::Check(arena.Grid() == gridBefore, "a refused load changed the grid");
        fuzz::Check(document.Record().Raw() == recordBefore, "a refused load changed the record");
        fuzz::Check(document.Status().Path == OldPath && !document.Status().Modified,
                    "a refused load changed the status");
        fuzz::Check(window.fileStatus == StatusSavedText && window.memo == memoBefore,
                    "a refused load changed the window");
    } else {
        fuzz::Check(window.messages.empty(), "a whole record was refused");
        fuzz::Check(
            std::equal(document.Record().Raw().begin(), document.Record().Raw().end(), data),
            "the record is not the file's first bytes");
        fuzz::Check(document.Status().Path == NewPath && document.Status().HasPath &&
                        !document.Status().Modified,
                    "a load did not make the file the document's");
        fuzz::Check(window.fileStatus == StatusSavedText && window.fileName == "File: " + NewPath,
                    "the status labels do not show a saved document");
        fuzz::Check(window.terrainItem ==
                            ShownItem(document.Record().TerrainStyle(), Window::TerrainItems) &&
                        window.pillarItem ==
                            ShownItem(document.Record().PillarStyle(), Window::PillarItems),
                    "the style lists do not show the file's styles");
    }
    fuzz::CheckArenaInvariants(arena);
    return 0;
}
