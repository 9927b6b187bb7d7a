// Saving and loading when the file system works against the editor: a
// read-only folder, a full disk, files of awkward sizes, a file that is gone
// by the time it is read. A user must never lose an arena that was saved.
#include "document/format/arena_code.h"
#include "support/document_fixture.h"

#include <QDir>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace vorlath::test {
namespace {

using record_layout::RecordSize;

class FileFaultDrills : public DocumentFixture {
  protected:
    ~FileFaultDrills() override {
        if (!mountPoint.isEmpty())
            umount2(mountPoint.toLocal8Bit().constData(), MNT_DETACH);
    }

    // Mounts a small file system of its own at a new folder. Needs root; a
    // test that cannot have one says so and is skipped.
    bool MountTmpfs(const std::string& options) {
        const QString point = PathOf("mounted");
        if (geteuid() != 0 || !QDir(folder.path()).mkdir("mounted"))
            return false;
        if (mount("tmpfs", point.toLocal8Bit().constData(), "tmpfs", 0, options.c_str()) != 0)
            return false;
        mountPoint = point;
        return true;
    }

    void RemountReadOnly() {
        ASSERT_EQ(mount("tmpfs", mountPoint.toLocal8Bit().constData(), "tmpfs",
                        MS_REMOUNT | MS_RDONLY, nullptr),
                  0);
    }

    // A saved document whose arena has since been changed, and what a failed
    // save must leave as it was.
    struct State {
        ArenaRecord::Bytes record;
        DocumentStatus status;
        bool operator==(const State&) const = default;
    };
    State Take() const { return {document.Record().Raw(), document.Status()}; }

    void ExpectFailedSaveKeptEverything(bool written, const QString& path, const QByteArray& old,
                                        const State& before) {
        EXPECT_FALSE(written);
        EXPECT_EQ(ReadFile(path), old) << "the old file must stay byte for byte";
        EXPECT_TRUE(Take() == before);
        EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QFileInfo(path).fileName()})
            << "no temporary file may be left behind";
    }

    QString mountPoint;
};

TEST_F(FileFaultDrills, SaveIntoAReadOnlyFolderKeepsTheOldFile) {
    if (!MountTmpfs("size=64k"))
        GTEST_SKIP() << "no file system of the test's own can be mounted (needs root)";
    const QString path = mountPoint + "/arena.vrl";
    document.SaveArena(path);
    const QByteArray old = ReadFile(path);
    ASSERT_EQ(old.size(), static_cast<int>(RecordSize));
    RemountReadOnly();
    arena.SetCell(4, 4, Revive);
    const State before = Take();

    const bool written = document.SaveArena(path);
    ExpectFailedSaveKeptEverything(written, path, old, before);
}

TEST_F(FileFaultDrills, SaveOntoAFullDiskKeepsTheOldFile) {
    if (!MountTmpfs("size=16k"))
        GTEST_SKIP() << "no file system of the test's own can be mounted (needs root)";
    const QString path = mountPoint + "/arena.vrl";
    document.SaveArena(path);
    const QByteArray old = ReadFile(path);
    // Fill every block that is left.
    {
        QFile filler(mountPoint + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
    }
    arena.SetCell(4, 4, Special);
    const State before = Take();

    const bool written = document.SaveArena(path);
    ASSERT_TRUE(QFile::remove(mountPoint + "/filler"));
    ExpectFailedSaveKeptEverything(written, path, old, before);

    EXPECT_TRUE(document.SaveArena(path)) << "with room again the same save works";
    EXPECT_FALSE(document.Status().Modified);
}

TEST_F(FileFaultDrills, SaveRefusesAFolderOrAFifoInTheFilesPlace) {
    const struct {
        const char* name;
        bool (*make)(const QString& path);
        bool (*stillThere)(const QString& path);
    } cases[] = {
        {"a folder", [](const QString& path) { return QDir().mkdir(path); },
         [](const QString& path) { return QFileInfo(path).isDir(); }},
        {"a FIFO",
         [](const QString& path) { return mkfifo(QFile::encodeName(path).constData(), 0600) == 0; },
         [](const QString& path) {
             struct stat info {};
             return stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
         }},
    };
    for (const auto& c : cases) {
        const QString path = PathOf(QString("%1.vrl").arg(c.name));
        ASSERT_TRUE(c.make(path)) << c.name;
        arena.SetCell(4, 4, Ice);
        const State before = Take();

        EXPECT_FALSE(document.SaveArena(path)) << c.name;
        EXPECT_TRUE(c.stillThere(path)) << c.name << " was replaced";
        EXPECT_TRUE(Take() == before) << c.name;
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 1)
        << "no temporary file may be left behind";
}

TEST_F(FileFaultDrills, FilesOfAWholeRecordOrMoreLoadAndShorterOnesAreRefused) {
    ArenaRecord record;
    record.SetTerrainStyle(2);
    arena.SetCell(10, 10, Revive);
    EncodeArena(arena.Grid(), record.Code());
    const QByteArray whole(reinterpret_cast<const char*>(record.Raw().data()), RecordSize);
    arena.FillArena(Lava);

    const struct {
        const char* name;
        qsizetype size;
        bool loads;
    } cases[] = {
        {"0.vrl", 0, false},
        {"1.vrl", 1, false},
        {"2963.vrl", RecordSize - 1, false},
        {"2964.vrl", RecordSize, true},
        {"2965.vrl", RecordSize + 1, true},
        {"10MB.vrl", 10 * 1024 * 1024, true},
    };
    for (const auto& c : cases) {
        QByteArray bytes = whole.left(c.size);
        if (c.size > bytes.size())
            bytes.append(QByteArray(c.size - bytes.size(), '\xAB'));
        WriteFile(PathOf(c.name), bytes);
        document.New();

        EXPECT_EQ(document.LoadArena(PathOf(c.name)), c.loads) << c.name;
        if (c.loads) {
            EXPECT_EQ(arena.Cell(10, 10), Revive) << c.name;
            EXPECT_EQ(document.TerrainStyle(), 2) << c.name;
            EXPECT_EQ(document.Status(), (DocumentStatus{PathOf(c.name), true, false})) << c.name;
        } else {
            EXPECT_EQ(arena.Cell(10, 10), Lava) << c.name;
            EXPECT_FALSE(document.Status().HasPath) << c.name;
        }
    }
}

TEST_F(FileFaultDrills, AFileGoneBetweenTheDialogAndTheReadIsRefused) {
    const QString path = PathOf("gone.vrl");
    document.SaveArena(path);
    arena.SetCell(1, 1, Ice);
    ASSERT_TRUE(QFile::remove(path)); // chosen in the dialog, then removed before it is read
    const State before = Take();

    EXPECT_FALSE(document.LoadArena(path));
    EXPECT_TRUE(Take() == before);
    EXPECT_EQ(arena.Cell(1, 1), Ice);
}

} // namespace
} // namespace vorlath::test
