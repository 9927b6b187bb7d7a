// One file reached by many names: a relative path, "./", "..", a symbolic
// link, a hard link, an absolute path. The history must take them for one
// file, so that SAVED is never shown for a step that file no longer holds.
#include "document/arena_editor.h"
#include "document/document.h"
#include "document/edit_history.h"
#include "document/file_identity.h"
#include "document/format/arena_code.h"
#include "document/format/description_text.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace vorlath::test {
namespace {

class FileIdentityTest : public ::testing::Test {
  protected:
    FileIdentityTest() : startDir(QDir::currentPath()) {
        QDir::setCurrent(folder.path());
        QDir(folder.path()).mkdir("sub");
    }
    ~FileIdentityTest() override { QDir::setCurrent(startDir); }

    QString PathOf(const QString& name) const { return folder.filePath(name); }

    // A file of its own arena: one column of type.
    void WriteArena(const QString& path, CellType type) {
        document.New();
        for (int row = 0; row < GridSize; ++row)
            arena.SetCell(7, row, type);
        ASSERT_TRUE(document.SaveArena(path));
    }

    // SAVED only when the file holds what a save would now write.
    void ExpectStatusTellsTheTruth(const char* when) {
        const DocumentStatus status = document.Status();
        if (!status.HasPath || status.Modified)
            return;
        ArenaRecord record = document.Record();
        EncodeArena(arena.Grid(), record.Code());
        QFile file(status.Path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << when;
        const QByteArray held = file.readAll();
        EXPECT_TRUE(held == QByteArray(reinterpret_cast<const char*>(record.Raw().data()),
                                       static_cast<qsizetype>(record.Raw().size())))
            << when << ": SAVED, but " << status.Path.toStdString()
            << " does not hold the open arena";
    }

    QString startDir;
    QTemporaryDir folder;
    // The document's commands go through the editor, which keeps the history.
    ArenaEditor document;
    Arena& arena = document.EditableArena();
};

struct Aliases {
    const char* row;
    // How a.vrl is named when it is loaded, and when it is saved over.
    const char* loadedAs;
    const char* savedAs;
    // Whether the file a was loaded from holds b's arena after the save.
    bool overwritten = true;
};

TEST_F(FileIdentityTest, ASaveThroughAnyNameEndsTheSavedStateOfEveryOtherStep) {
    const Aliases cases[] = {
        {"relative, then absolute", "a.vrl", "@/a.vrl"},
        {"dot slash, then absolute", "./a.vrl", "@/a.vrl"},
        {"absolute, then dot slash", "@/a.vrl", "./a.vrl"},
        {"dot dot, then relative", "sub/../a.vrl", "a.vrl"},
        {"double slash, then relative", "@//a.vrl", "a.vrl"},
        {"symbolic link, then absolute", "link.vrl", "@/a.vrl"},
        {"absolute, then symbolic link", "@/a.vrl", "link.vrl"},
        // The save puts a new file in a's place; the hard link keeps the old one.
        {"hard link, then absolute", "hard.vrl", "@/a.vrl", false},
    };
    for (const Aliases& c : cases) {
        SCOPED_TRACE(c.row);
        const auto name = [&](const char* alias) {
            return QString::fromUtf8(alias).replace("@", folder.path());
        };
        QFile::remove(PathOf("link.vrl"));
        QFile::remove(PathOf("hard.vrl"));
        WriteArena(PathOf("a.vrl"), Revive);
        WriteArena(PathOf("b.vrl"), Ice);
        ASSERT_TRUE(QFile::link(PathOf("a.vrl"), PathOf("link.vrl")));
        ASSERT_EQ(::link(QFile::encodeName(PathOf("a.vrl")).constData(),
                         QFile::encodeName(PathOf("hard.vrl")).constData()),
                  0);
        document.New();
        document.BeginHistory();

        ASSERT_TRUE(document.LoadArena(name(c.loadedAs)));
        ASSERT_TRUE(document.LoadArena(PathOf("b.vrl")));
        ASSERT_TRUE(document.SaveArena(name(c.savedAs)));
        ExpectStatusTellsTheTruth("after Save As");

        document.Undo(); // back to a's arena, which its file no longer holds
        EXPECT_EQ(arena.Cell(7, 7), Revive);
        EXPECT_EQ(document.Status().Modified, c.overwritten);
        ExpectStatusTellsTheTruth("after Undo");

        document.Redo();
        EXPECT_EQ(arena.Cell(7, 7), Ice);
        EXPECT_FALSE(document.Status().Modified);
        ExpectStatusTellsTheTruth("after Redo");
    }
}

TEST_F(FileIdentityTest, SameFileKnowsOneFileByEachOfItsNames) {
    WriteArena(PathOf("a.vrl"), Revive);
    WriteArena(PathOf("b.vrl"), Ice);
    ASSERT_TRUE(QFile::link(PathOf("a.vrl"), PathOf("link.vrl")));
    ASSERT_EQ(::link(QFile::encodeName(PathOf("a.vrl")).constData(),
                     QFile::encodeName(PathOf("hard.vrl")).constData()),
              0);
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"a.vrl", "@/a.vrl", true},
        {"./a.vrl", "a.vrl", true},
        {"sub/../a.vrl", "@/a.vrl", true},
        {"@//a.vrl", "a.vrl", true},
        {"link.vrl", "@/a.vrl", true},
        {"hard.vrl", "a.vrl", true},
        {"a.vrl", "b.vrl", false},
        {"link.vrl", "b.vrl", false},
        // Files that do not exist (yet) are told by their cleaned absolute paths.
        {"new.vrl", "./new.vrl", true},
        {"sub/../new.vrl", "@/new.vrl", true},
        {"new.vrl", "other.vrl", false},
        {"new.vrl", "a.vrl", false},
        // Linux tells names apart by their letter case.
        {"a.vrl", "A.vrl", false},
        {"", "", false},
    };
    for (const auto& c : cases) {
        const auto name = [&](const char* alias) {
            return QString::fromUtf8(alias).replace("@", folder.path());
        };
        EXPECT_EQ(SameFile(name(c.a), name(c.b)), c.same) << c.a << " and " << c.b;
        EXPECT_EQ(SameFile(name(c.b), name(c.a)), c.same) << c.b << " and " << c.a;
    }
}

} // namespace
} // namespace vorlath::test
