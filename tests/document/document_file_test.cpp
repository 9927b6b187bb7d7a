#include "document/format/arena_code.h"
#include "support/document_fixture.h"

#include <QDir>
#include <QFileInfo>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

namespace vorlath::test {
namespace {

using record_layout::RecordSize;

class DocumentFileTest : public DocumentFixture {
  protected:
    // A file the editor could have written: version 7, terrain style 7,
    // pillar style 3, a varied arena, odd bytes after the code and in the
    // padding, and a description that fills its area without a zero byte.
    QByteArray OddFile() {
        ArenaRecord record;
        record.SetFormatVersion(7);
        record.SetTerrainStyle(7);
        record.SetPillarStyle(3);
        Arena scratch;
        for (int column = 0; column < GridSize; ++column)
            for (int row = 0; row < GridSize; ++row)
                scratch.SetCell(column, row,
                                (column * 3 + row * 5 + column * row) % TerrainTypeCount);
        EncodeArena(scratch.Grid(), record.Code());
        for (std::size_t i = CodeLength; i < record_layout::CodeAreaSize; ++i)
            record.Code()[i] = static_cast<std::uint8_t>(0xFF - i);
        for (std::size_t i = 0; i < record_layout::DescriptionSize; ++i)
            record.Description()[i] = static_cast<std::uint8_t>(0x80 + i % 120);
        for (std::size_t i = 48; i < record_layout::DescriptionSize; i += 50) {
            record.Description()[i] = '\r';
            record.Description()[i + 1] = '\n';
        }
        record.Raw()[record_layout::PaddingOffset] = 0x5A;
        record.Raw()[record_layout::PaddingOffset + 1] = 0xA5;
        return QByteArray(reinterpret_cast<const char*>(record.Raw().data()), RecordSize);
    }

    // Everything a refused load or a failed save must leave as it was.
    struct Snapshot {
        ArenaRecord::Bytes record;
        ArenaGrid grid;
        DocumentStatus status;
        QString description;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() const {
        return {document.Record().Raw(), arena.Grid(), document.Status(), document.Description()};
    }
};

TEST_F(DocumentFileTest, SaveRightAfterStartUpWritesTheFreshRecord) {
    const QString path = PathOf("fresh.vrl");
    EXPECT_TRUE(document.SaveArena(path));
    const QByteArray bytes = ReadFile(path);
    ASSERT_EQ(bytes.size(), static_cast<qsizetype>(RecordSize));
    QByteArray expected(RecordSize, '\0');
    expected[0] = 3;
    expected.replace(12, CodeLength, QByteArray(CodeLength, ' '));
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(document.Status(), (DocumentStatus{path, true, false}));
}

TEST_F(DocumentFileTest, LoadThenSaveWritesTheFileBackByteForByte) {
    const QByteArray original = OddFile();
    WriteFile(PathOf("odd.vrl"), original);
    ASSERT_TRUE(document.LoadArena(PathOf("odd.vrl")));
    EXPECT_EQ(document.TerrainStyle(), 7); // no item of the list, kept all the same
    EXPECT_EQ(document.PillarStyle(), 3);
    EXPECT_EQ(document.Description().size(), 750 - 15); // 15 CR LF pairs become "\n"
    EXPECT_EQ(document.Status(), (DocumentStatus{PathOf("odd.vrl"), true, false}));

    document.SaveArena(PathOf("copy.vrl"));
    EXPECT_EQ(ReadFile(PathOf("copy.vrl")), original);
    document.SaveArena(PathOf("odd.vrl"));
    EXPECT_EQ(ReadFile(PathOf("odd.vrl")), original);
}

TEST_F(DocumentFileTest, SaveWritesTheGridStylesAndMemo) {
    arena.SetCell(1, 0, Revive);
    document.ChangePillarStyle(2);
    document.ChangeDescription(QString::fromUtf8("Über\nall"));
    document.SaveArena(PathOf("a.vrl"));
    const QByteArray bytes = ReadFile(PathOf("a.vrl"));
    ASSERT_EQ(bytes.size(), static_cast<qsizetype>(RecordSize));
    EXPECT_EQ(bytes.mid(8, 4), QByteArray("\2\0\0\0", 4));
    EXPECT_EQ(bytes.mid(12, 2), "$ ");
    EXPECT_EQ(bytes.mid(2212, 9), QByteArray("\xDC"
                                             "ber\r\nall\0",
                                             9));
}

TEST_F(DocumentFileTest, ALongerFileIsReadUpToTheEndOfTheRecord) {
    QByteArray file = OddFile();
    file.append(QByteArray(5000, 'x'));
    WriteFile(PathOf("long.vrl"), file);
    EXPECT_TRUE(document.LoadArena(PathOf("long.vrl")));
    EXPECT_EQ(document.Record().Raw()[0], 7);
    document.SaveArena(PathOf("back.vrl"));
    EXPECT_EQ(ReadFile(PathOf("back.vrl")), file.left(RecordSize));
}

TEST_F(DocumentFileTest, FilesThatCannotBeReadOrAreShortAreRefusedWithNothingChanged) {
    // A loaded document with a modified grid, so that any change shows.
    WriteFile(PathOf("odd.vrl"), OddFile());
    document.LoadArena(PathOf("odd.vrl"));
    arena.SetCell(5, 5, Special);
    WriteFile(PathOf("empty.vrl"), {});
    WriteFile(PathOf("one.vrl"), "\7");
    WriteFile(PathOf("hundred.vrl"), QByteArray(100, 'b'));
    WriteFile(PathOf("almost.vrl"), OddFile().left(RecordSize - 1));
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.vrl"));
    ASSERT_EQ(mkfifo(PathOf("fifo.vrl").toLocal8Bit().constData(), 0600), 0);

    const Snapshot before = Take();
    const int changedBefore = reports.changedCells;
    for (const char* name : {"empty.vrl", "one.vrl", "hundred.vrl", "almost.vrl", "missing.vrl",
                             "folder.vrl", "fifo.vrl"}) {
        EXPECT_FALSE(document.LoadArena(PathOf(name))) << name;
        EXPECT_TRUE(Take() == before) << name;
    }
    EXPECT_FALSE(document.LoadArena("/dev/zero"));
    EXPECT_TRUE(Take() == before);
    EXPECT_EQ(reports.changedCells, changedBefore);
}

TEST_F(DocumentFileTest, AFileWhoseCodeLeavesACellWithoutATypeIsRefusedWithNothingChanged) {
    WriteFile(PathOf("odd.vrl"), OddFile());
    document.LoadArena(PathOf("odd.vrl"));
    arena.SetCell(5, 5, Special);
    const Snapshot before = Take();
    const int changedBefore = reports.changedCells;

    const QByteArray zero = [] {
        QByteArray bytes(RecordSize, '\0');
        bytes[0] = 3;
        return bytes;
    }();
    const std::pair<int, char> damages[] = {{0, 32 + 70},    {1000, 32 + 9}, {2111, 32 + 7},
                                            {2112, 32 + 70}, {500, 31},      {7, char(0xC8)}};
    std::vector<QByteArray> files = {zero};
    for (const auto& [character, byte] : damages) {
        QByteArray file = OddFile();
        file[static_cast<qsizetype>(record_layout::CodeAreaOffset) + character] = byte;
        files.push_back(file);
    }
    for (const QByteArray& file : files) {
        WriteFile(PathOf("damaged.vrl"), file);
        EXPECT_FALSE(document.LoadArena(PathOf("damaged.vrl")));
        EXPECT_TRUE(Take() == before);
        EXPECT_FALSE(document.DescriptionEdited());
    }
    EXPECT_EQ(reports.changedCells, changedBefore);

    // The second digit of the last character belongs to no cell.
    QByteArray lastDigit = OddFile();
    lastDigit[static_cast<qsizetype>(record_layout::CodeAreaOffset) + CodeLength - 1] =
        32 + 10 * Revive + 9;
    WriteFile(PathOf("last.vrl"), lastDigit);
    EXPECT_TRUE(document.LoadArena(PathOf("last.vrl")));
    EXPECT_EQ(arena.Cell(64, 64), Revive);
}

TEST_F(DocumentFileTest, AnUneditedDescriptionIsSavedAsItWasRead) {
    // A lone LF, a lone CR, CR LF, a no-break space, and bytes after the first zero.
    const QByteArray description("a\nb\rc\r\nd\xA0"
                                 "e\0after",
                                 15);
    QByteArray file = OddFile();
    file.replace(record_layout::DescriptionOffset, description.size(), description);
    file.replace(record_layout::DescriptionOffset + description.size(),
                 record_layout::DescriptionSize - description.size(),
                 QByteArray(record_layout::DescriptionSize - description.size(), '\0'));
    WriteFile(PathOf("described.vrl"), file);
    ASSERT_TRUE(document.LoadArena(PathOf("described.vrl")));
    EXPECT_EQ(document.Description(), QString::fromUtf8("a\nb\rc\nd\u00A0e"));
    EXPECT_FALSE(document.DescriptionEdited());
    document.SaveArena(PathOf("copy.vrl"));
    EXPECT_EQ(ReadFile(PathOf("copy.vrl")), file);

    // An edit is written from the text, as is the empty description of New.
    document.ChangeDescription(QString::fromUtf8("a\nb\u00A0"));
    EXPECT_TRUE(document.DescriptionEdited());
    document.SaveArena(PathOf("edited.vrl"));
    EXPECT_FALSE(document.DescriptionEdited());
    EXPECT_EQ(ReadFile(PathOf("edited.vrl")).mid(record_layout::DescriptionOffset, 6),
              QByteArray("a\r\nb\xA0\0", 6));
    document.SaveArena(PathOf("edited.vrl"));
    EXPECT_EQ(ReadFile(PathOf("edited.vrl")).mid(record_layout::DescriptionOffset, 6),
              QByteArray("a\r\nb\xA0\0", 6));

    document.LoadArena(PathOf("described.vrl"));
    document.New();
    document.SaveArena(PathOf("new.vrl"));
    EXPECT_EQ(ReadFile(PathOf("new.vrl")).mid(record_layout::DescriptionOffset),
              QByteArray(record_layout::DescriptionSize, '\0') + file.right(2));
}

// An edit is refused when the area cannot hold it whole; the text of the
// loaded description is that description again, written back as read.
TEST_F(DocumentFileTest, AnEditIsTakenOnlyWhenTheAreaHoldsItWhole) {
    QByteArray file = OddFile();
    // 739 bytes with 20 lone LFs: as CR LF they would take 759.
    QByteArray description(739, 'x');
    for (int i = 0; i < 20; ++i)
        description[30 * i + 5] = '\n';
    file.replace(record_layout::DescriptionOffset, record_layout::DescriptionSize,
                 description + QByteArray(11, '\0'));
    WriteFile(PathOf("lone.vrl"), file);
    ASSERT_TRUE(document.LoadArena(PathOf("lone.vrl")));
    const QString loaded = document.Description();
    const QString shown = loaded;

    EXPECT_FALSE(document.ChangeDescription(shown.left(shown.size() - 1))); // 758 bytes
    EXPECT_FALSE(document.ChangeDescription(QString::fromUtf8("Привет € ü")));
    EXPECT_FALSE(document.ChangeDescription(QString(1, QChar(0))));
    EXPECT_EQ(document.Description(), loaded);
    EXPECT_FALSE(document.DescriptionEdited());
    EXPECT_FALSE(document.Status().Modified);

    // Nine characters fewer fit exactly, and all of them are written.
    const QString edited = shown.left(shown.size() - 9);
    ASSERT_TRUE(document.ChangeDescription(edited));
    EXPECT_TRUE(document.DescriptionEdited());
    // Taken back, the memo's text is the loaded description, written as read.
    ASSERT_TRUE(document.ChangeDescription(shown));
    EXPECT_FALSE(document.DescriptionEdited());
    EXPECT_EQ(document.Description(), loaded);
    ASSERT_TRUE(document.SaveArena(PathOf("back.vrl")));
    EXPECT_EQ(ReadFile(PathOf("back.vrl")), file);

    ASSERT_TRUE(document.ChangeDescription(edited));
    ASSERT_TRUE(document.SaveArena(PathOf("edited.vrl")));
    const QByteArray written =
        ReadFile(PathOf("edited.vrl")).mid(record_layout::DescriptionOffset, 750);
    EXPECT_EQ(written.count('\n'), 20);
    EXPECT_EQ(written.count("\r\n"), 20);
    EXPECT_EQ(written.count('x'), 710);
    EXPECT_FALSE(written.contains('\0'));
}

TEST_F(DocumentFileTest, SavesThatCannotOpenTheirFileChangeNothing) {
    WriteFile(PathOf("plain"), "not a folder");
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.vrl"));
    document.SaveArena(PathOf("saved.vrl"));
    arena.SetCell(3, 3, Platform);
    const Snapshot before = Take();

    for (const QString& path : {PathOf("plain/arena.vrl"), PathOf("missing/arena.vrl"),
                                PathOf("folder.vrl"), QString("/proc/version")}) {
        EXPECT_FALSE(document.SaveArena(path)) << path.toStdString();
        EXPECT_TRUE(Take() == before) << path.toStdString();
    }
    EXPECT_TRUE(QFileInfo(PathOf("folder.vrl")).isDir());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(DocumentFileTest, AWriteThatFailsPartWayLeavesTheOldFileWhole) {
    const QString path = PathOf("old.vrl");
    const QByteArray old = OddFile();
    WriteFile(path, old);
    document.LoadArena(path);
    arena.SetCell(0, 0, Special);
    document.ChangeDescription("changed");
    const Snapshot before = Take();

    // Writes beyond 1000 bytes fail with EFBIG, also for root.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = document.SaveArena(path);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_TRUE(Take() == before);
    EXPECT_EQ(ReadFile(path), old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"old.vrl"}); // no temporary file left behind

    EXPECT_TRUE(document.SaveArena(path));
    EXPECT_FALSE(document.Status().Modified);
    EXPECT_NE(ReadFile(path), old);
}

TEST_F(DocumentFileTest, AReadOnlyFolderRefusesTheSaveWhenPermissionsApply) {
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root: folder permissions do not stop the write";
    const QString sub = PathOf("locked");
    ASSERT_TRUE(QDir(folder.path()).mkdir("locked"));
    WriteFile(sub + "/old.vrl", OddFile());
    ASSERT_EQ(chmod(sub.toLocal8Bit().constData(), 0555), 0);
    const bool written = document.SaveArena(sub + "/old.vrl");
    chmod(sub.toLocal8Bit().constData(), 0755);
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadFile(sub + "/old.vrl"), OddFile());
    EXPECT_FALSE(document.Status().HasPath);
}

} // namespace
} // namespace vorlath::test
