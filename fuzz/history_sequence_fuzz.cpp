// Random sequences of edits, New, loads, saves, undo and redo, with files
// reached through names that alias each other and allocations that fail
// along the way. After every operation the editor must show what a reference
// that keeps each state whole shows, and SAVED only when the file's bytes are
// what a save would write now.
#include "arena/pointer_input.h"
#include "arena_invariants.h"
#include "document/document.h"
#include "document/edit_history.h"
#include "document/format/arena_code.h"
#include "document/format/description_text.h"
#include "support/history_reference.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {
// The allocation that fails: this many more succeed first; 0 for none.
int AllocationsBeforeFailure = 0;
} // namespace

void* operator new(std::size_t size) {
    if (AllocationsBeforeFailure > 0 && --AllocationsBeforeFailure == 0)
        throw std::bad_alloc();
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
// The fuzzer's own allocations come this way too: they never fail here.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return std::malloc(size ? size : 1);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

using namespace vorlath;

QString Folder;
// Names of two files, a and b, in every form a path can take; the last one
// lies in a folder that does not exist.
std::vector<QString> Names;
QByteArray FixtureA, FixtureB;

QByteArray FixtureOf(CellType type, int terrain, const char16_t* description) {
    Arena arena;
    Document document(arena);
    document.New();
    for (int column = 0; column < GridSize; column += 2)
        arena.SetCell(column, 9, type);
    ArenaRecord record = document.Record();
    record.SetTerrainStyle(terrain);
    EncodeArena(arena.Grid(), record.Code());
    StoreDescription(description, record.Description());
    return QByteArray(reinterpret_cast<const char*>(record.Raw().data()),
                      static_cast<qsizetype>(record.Raw().size()));
}

void WriteFixture(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        fuzz::Fail("the fixture cannot be written");
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a save would write now.
QByteArray SavedBytes(const Arena& arena, const Document& document) {
    ArenaRecord record = document.Record();
    EncodeArena(arena.Grid(), record.Code());
    if (document.DescriptionEdited()) {
        const QString& text = document.Description();
        StoreDescription(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                             static_cast<std::size_t>(text.size())),
                         record.Description());
    }
    return QByteArray(reinterpret_cast<const char*>(record.Raw().data()),
                      static_cast<qsizetype>(record.Raw().size()));
}

// The file a path reaches, for the reference.
QString FileKey(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : canonical;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QByteArray scratch = QDir::tempPath().toLocal8Bit() + "/vorlath-history-XXXXXX";
    if (!::mkdtemp(scratch.data()))
        fuzz::Fail("no scratch folder");
    Folder = QString::fromLocal8Bit(scratch);
    QDir::setCurrent(Folder);
    QDir(Folder).mkdir("sub");
    FixtureA = FixtureOf(Revive, 2, u"file a");
    FixtureB = FixtureOf(Ice, 4, u"file b");
    WriteFixture(Folder + "/a.vrl", FixtureA);
    WriteFixture(Folder + "/b.vrl", FixtureB);
    QFile::link(Folder + "/a.vrl", Folder + "/link-a.vrl");
    QFile::link("sub/../b.vrl", Folder + "/link-b.vrl");
    std::atexit([] { QDir(Folder).removeRecursively(); });
    Names = {"a.vrl",      "./a.vrl", "sub/../a.vrl",      Folder + "/a.vrl", Folder + "//a.vrl",
             "link-a.vrl", "b.vrl",   Folder + "/./b.vrl", "link-b.vrl",      "gone/c.vrl"};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    WriteFixture(Folder + "/a.vrl", FixtureA);
    WriteFixture(Folder + "/b.vrl", FixtureB);

    // The history listens to the arena for itself.
    Arena arena;
    Document document(arena);
    constexpr int MaxSteps = 6;
    EditHistory history(arena, document, EditHistory::Limits{MaxSteps, 16u << 20});
    bool dropped = false;
    history.OnDroppedForMemory = [&] { dropped = true; };
    document.New();
    history.Clear();
    test::Reference reference(MaxSteps, FileKey);
    reference.Start(arena.Grid());

    const ImageGeometry geometry;
    // One event as the window runs it: an escaping exception ends the event,
    // and the window goes on.
    const auto guarded = [&](auto&& event) {
        try {
            event();
            return true;
        } catch (const std::bad_alloc&) {
            return false;
        }
    };
    const auto styles = [&] { return std::pair(document.TerrainStyle(), document.PillarStyle()); };

    for (int step = 0; step < 24 && input.remaining_bytes() > 0; ++step) {
        dropped = false;
        // Some operations find the memory short somewhere inside.
        const int failAfter = input.ConsumeBool() ? input.ConsumeIntegralInRange(1, 40) : 0;
        const ArenaGrid gridBefore = arena.Grid();
        const DocumentState stateBefore = document.State();
        const bool couldUndo = history.CanUndo();
        const bool couldRedo = history.CanRedo();
        bool failed = false;
        const auto run = [&](auto&& event) {
            AllocationsBeforeFailure = failAfter;
            failed |= !guarded(event);
            AllocationsBeforeFailure = 0;
        };
        const auto name = [&] {
            return Names[input.ConsumeIntegralInRange<std::size_t>(0, Names.size() - 1)];
        };

        switch (input.ConsumeIntegralInRange(0, 8)) {
        case 0: { // a stroke: press, drags, release
            PointerSettings settings;
            settings.Tool = input.ConsumeBool() ? EditTool::FloodFill : EditTool::Brush;
            settings.SelectedType = input.ConsumeIntegralInRange(0, TerrainTypeCount - 1);
            settings.Brush.ChangeSize(input.ConsumeIntegralInRange(MinBrushSize, MaxBrushSize));
            const auto position = [&] {
                return input.ConsumeIntegralInRange(-5, geometry.ImageSide);
            };
            const bool left = input.ConsumeBool();
            const auto button = left ? MouseButton::Left : MouseButton::Right;
            run([&] { history.BeginStroke(); });
            run([&] { PressOnImage(arena, button, position(), position(), settings); });
            for (int drag = input.ConsumeIntegralInRange(0, 3); drag > 0; --drag)
                run([&] {
                    MoveOverImage(arena, ButtonsHeld{left, !left}, position(), position(),
                                  settings);
                });
            run([&] { history.EndStroke(); });
            reference.Edit(arena.Grid(), document.TerrainStyle(), document.PillarStyle());
            break;
        }
        case 1: // Reset or Fill All
            run([&] { arena.FillArena(input.ConsumeIntegralInRange(0, TerrainTypeCount - 1)); });
            reference.Edit(arena.Grid(), document.TerrainStyle(), document.PillarStyle());
            break;
        case 2: { // a style
            const bool terrain = input.ConsumeBool();
            const int index = input.ConsumeIntegralInRange(-1, 5);
            run([&] {
                history.ChangeStyles([&] {
                    if (terrain)
                        document.ChangeTerrainStyle(index);
                    else
                        document.ChangePillarStyle(index);
                });
            });
            reference.Edit(arena.Grid(), document.TerrainStyle(), document.PillarStyle());
            break;
        }
        case 3: { // the description
            const QString text = QString("typed %1").arg(input.ConsumeIntegralInRange(0, 3));
            run([&] {
                document.ChangeDescription(text);
                history.DescriptionChanged();
            });
            if (!failed)
                reference.DescriptionChanged(text);
            break;
        }
        case 4: { // New
            const bool wasNew = !document.File().HasPath && document.Description().isEmpty() &&
                                styles() == std::pair(0, 0);
            run([&] { history.ReplaceDocument([&] { document.New(); }, false); });
            if (!failed && !(wasNew && gridBefore == arena.Grid()))
                reference.New(arena.Grid());
            break;
        }
        case 5: { // Load
            const QString path = name();
            bool loaded = false;
            run([&] { history.ReplaceDocument([&] { loaded = document.LoadArena(path); }, true); });
            if (loaded && !(document.State() == stateBefore && gridBefore == arena.Grid()))
                reference.Load(arena.Grid(), document.TerrainStyle(), document.PillarStyle(), path,
                               document.Description());
            break;
        }
        case 6: { // Save or Save As
            const QString path =
                document.File().HasPath && input.ConsumeBool() ? document.File().Path : name();
            bool saved = false;
            run([&] {
                saved = document.SaveArena(path);
                if (saved)
                    history.Saved();
            });
            if (saved)
                reference.Save(path);
            break;
        }
        case 7:
            if (history.CanUndo() != reference.CanUndo())
                fuzz::Fail("Undo enabled otherwise than the reference");
            run([&] { history.Undo(); });
            if (!failed)
                reference.Undo();
            break;
        default:
            if (history.CanRedo() != reference.CanRedo())
                fuzz::Fail("Redo enabled otherwise than the reference");
            run([&] { history.Redo(); });
            if (!failed)
                reference.Redo();
            break;
        }
        if (dropped)
            reference.DropHistory();

        // An event that failed as a whole, rather than in a step the history
        // dropped, left the document as it was.
        if (failed && !dropped && arena.Grid() == gridBefore) {
            fuzz::Check(document.State() == stateBefore, "a failed event changed the document");
            fuzz::Check(history.CanUndo() == couldUndo && history.CanRedo() == couldRedo,
                        "a failed event changed what can be undone");
        }

        fuzz::CheckArenaInvariants(arena);
        fuzz::Check(arena.TooManyPillars() == (arena.PillarCount() > PillarLimit),
                    "the pillar warning differs from the count");
        fuzz::Check(arena.NoReviveArea() == (arena.Counts()[Revive] == 0),
                    "the revive warning differs from the count");
        const test::Reference::State& expected = reference.Current();
        const test::Reference::Stretch& stretch = reference.CurrentStretch();
        fuzz::Check(arena.Grid() == expected.grid, "the arena differs from the reference");
        fuzz::Check(styles() == std::pair(expected.terrain, expected.pillar),
                    "the styles differ from the reference");
        fuzz::Check(document.Description() == stretch.description,
                    "the description differs from the reference");
        fuzz::Check(document.File().HasPath == stretch.hasPath &&
                        document.File().Path == stretch.path,
                    "the file differs from the reference");
        fuzz::Check(history.Modified() == reference.Modified(),
                    "the status differs from the reference");
        fuzz::Check(history.CanUndo() == reference.CanUndo() &&
                        history.CanRedo() == reference.CanRedo(),
                    "undo and redo differ from the reference");
        const DocumentFile& file = document.File();
        if (file.HasPath && !history.Modified())
            fuzz::Check(FileBytes(file.Path) == SavedBytes(arena, document),
                        "SAVED, but the file does not hold the open arena");
    }
    return 0;
}
