// Random editing with undo and redo, checked after every step against a
// reference that keeps a plain copy of every state.
#include "arena/pointer_input.h"
#include "document/document.h"
#include "document/edit_history.h"
#include "support/history_reference.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <random>
#include <utility>
#include <vector>

namespace vorlath::test {
namespace {

class EditHistoryModelTest : public ::testing::Test {
  protected:
    QString PathOf(const QString& name) const { return folder.filePath(name); }

    // Small arena files of their own, written by a second editor.
    void WriteFixtures() {
        Arena scratch;
        Document scratchDocument(scratch);
        const CellType types[] = {Revive, LavaPillar, Platform};
        for (int n = 0; n < 3; ++n) {
            scratchDocument.New();
            for (int column = 0; column < GridSize; ++column)
                for (int row = n; row < GridSize; row += 3)
                    scratch.SetCell(column, row, types[n]);
            scratchDocument.ChangeTerrainStyle(n + 1);
            scratchDocument.ChangePillarStyle(3 - n);
            scratchDocument.ChangeDescription(QString("fixture %1\nline two").arg(n));
            const QString path = PathOf(QString("fixture%1.vrl").arg(n));
            ASSERT_TRUE(scratchDocument.SaveArena(path));
            paths.push_back(path);
        }
        for (int n = 0; n < 3; ++n)
            paths.push_back(PathOf(QString("saved%1.vrl").arg(n)));
        paths.push_back(PathOf("missing/none.vrl"));
    }

    QTemporaryDir folder;
    // The history listens to the arena for itself.
    Arena arena;
    Document document{arena};
    EditHistory history{arena, document};
    std::vector<QString> paths;
};

std::uint32_t SeedOfRun() {
    if (const char* seed = std::getenv("VORLATH_HISTORY_SEED"))
        return static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10));
    return 20261216;
}

TEST_F(EditHistoryModelTest, RandomEditingUndoAndRedoFollowTheReference) {
    const std::uint32_t seed = SeedOfRun();
    SCOPED_TRACE(testing::Message() << "seed " << seed << " (set VORLATH_HISTORY_SEED to rerun)");
    WriteFixtures();
    document.New();
    history.Clear();
    Reference reference(1000);
    reference.Start(arena.Grid());

    std::mt19937 random(seed);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const ImageGeometry geometry;
    const auto position = [&] { return pick(-20, geometry.ImageSide + 20); };

    const int operations = 3000;
    for (int step = 0; step < operations; ++step) {
        const int kind = pick(0, 99);
        std::string what;
        if (kind < 30) {
            what = "stroke";
            PointerSettings settings;
            settings.Tool = pick(0, 3) == 0 ? EditTool::FloodFill : EditTool::Brush;
            settings.SelectedType = pick(0, TerrainTypeCount - 1);
            settings.Brush.ChangeSize(pick(MinBrushSize, MaxBrushSize));
            const auto button = static_cast<MouseButton>(pick(0, 2));
            history.BeginStroke();
            PressOnImage(arena, button, position(), position(), settings);
            const ButtonsHeld held{button == MouseButton::Left, button == MouseButton::Right};
            for (int drag = pick(0, 6); drag > 0; --drag)
                MoveOverImage(arena, held, position(), position(), settings);
            history.EndStroke();
            reference.Edit(arena.Grid(), document.TerrainStyle(), document.PillarStyle());
        } else if (kind < 34) {
            what = "reset or fill all";
            arena.FillArena(pick(0, 1) ? Lava : pick(0, TerrainTypeCount - 1));
            reference.Edit(arena.Grid(), document.TerrainStyle(), document.PillarStyle());
        } else if (kind < 40) {
            what = "style";
            const bool terrain = pick(0, 1);
            const int index = pick(-1, terrain ? 5 : 3);
            history.ChangeStyles([&] {
                if (terrain)
                    document.ChangeTerrainStyle(index);
                else
                    document.ChangePillarStyle(index);
            });
            reference.Edit(arena.Grid(), document.TerrainStyle(), document.PillarStyle());
        } else if (kind < 43) {
            what = "description";
            const QString text = QString("typed %1").arg(pick(0, 3));
            document.ChangeDescription(text);
            history.DescriptionChanged();
            reference.DescriptionChanged(text);
        } else if (kind < 46) {
            what = "new";
            const ArenaGrid grid = arena.Grid();
            const bool wasNew = !document.File().HasPath && document.Description().isEmpty() &&
                                document.TerrainStyle() == 0 && document.PillarStyle() == 0;
            history.ReplaceDocument([&] { document.New(); }, false);
            // New on a new document that is already empty changes nothing.
            if (!(wasNew && grid == arena.Grid()))
                reference.New(arena.Grid());
        } else if (kind < 52) {
            what = "load";
            const QString& path = paths[pick(0, static_cast<int>(paths.size()) - 1)];
            bool loaded = false;
            const ArenaGrid grid = arena.Grid();
            const DocumentFile file = document.File();
            const bool modified = history.Modified();
            const QString description = document.Description();
            const auto styles = std::pair(document.TerrainStyle(), document.PillarStyle());
            history.ReplaceDocument([&] { loaded = document.LoadArena(path); }, true);
            const bool same = grid == arena.Grid() && file == document.File() && !modified &&
                              description == document.Description() &&
                              styles == std::pair(document.TerrainStyle(), document.PillarStyle());
            if (loaded && !same)
                reference.Load(arena.Grid(), document.TerrainStyle(), document.PillarStyle(), path,
                               document.Description());
        } else if (kind < 56) {
            what = "save";
            const QString path = document.File().HasPath && pick(0, 1) ? document.File().Path
                                                                       : paths[3 + pick(0, 2)];
            if (document.SaveArena(path)) {
                history.Saved();
                reference.Save(path);
            }
        } else if (kind < 82) {
            what = "undo";
            ASSERT_EQ(history.CanUndo(), reference.CanUndo()) << "before step " << step;
            history.Undo();
            reference.Undo();
        } else {
            what = "redo";
            ASSERT_EQ(history.CanRedo(), reference.CanRedo()) << "before step " << step;
            history.Redo();
            reference.Redo();
        }

        SCOPED_TRACE(testing::Message() << "step " << step << ": " << what);
        const Reference::State& expected = reference.Current();
        const Reference::Stretch& stretch = reference.CurrentStretch();
        ASSERT_EQ(arena.Grid(), expected.grid);
        TypeCounts counts{};
        for (const auto& column : expected.grid)
            for (const CellType type : column)
                ++counts[type];
        ASSERT_EQ(arena.Counts(), counts);
        ASSERT_EQ(arena.TooManyPillars(),
                  counts[LavaPillar] + counts[PlatformPillar] > PillarLimit);
        ASSERT_EQ(arena.NoReviveArea(), counts[Revive] == 0);
        ASSERT_EQ(document.TerrainStyle(), expected.terrain);
        ASSERT_EQ(document.PillarStyle(), expected.pillar);
        ASSERT_EQ(document.Description(), stretch.description);
        ASSERT_EQ(document.File().HasPath, stretch.hasPath);
        ASSERT_EQ(document.File().Path, stretch.path);
        ASSERT_EQ(history.Modified(), reference.Modified());
        ASSERT_EQ(history.CanUndo(), reference.CanUndo());
        ASSERT_EQ(history.CanRedo(), reference.CanRedo());
    }
}

} // namespace
} // namespace vorlath::test
