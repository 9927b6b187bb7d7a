// Saving the arena and exporting its image when the file system works against
// the editor: a full disk, a read-only folder, a folder or a FIFO where the
// file should be, a folder that is gone. Each fails with its message, and
// whatever stood at the path before stands there still, byte for byte.
#include "ui_test_support.h"

#include "support/small_tmpfs.h"

#include <QFileInfo>

#include <sys/stat.h>

namespace vorlath::test {

namespace {

enum class Command { SaveArena, ExportImage };
enum class Drill { FullDisk, ReadOnlyFolder, FolderAsTarget, FifoAsTarget, MissingFolder };

} // namespace
} // namespace vorlath::test

Q_DECLARE_METATYPE(vorlath::test::Command)
Q_DECLARE_METATYPE(vorlath::test::Drill)

namespace vorlath::test {

class FileWriteDrillsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> form;
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<SmallTmpfs> disk;

    void Run(Command command, const QString& path) {
        if (command == Command::SaveArena)
            form->SaveArena(path);
        else
            form->ExportImage(path);
    }

    // What a path holds, to compare before and after: a file's bytes, or
    // what kind of thing stands there.
    static QByteArray Held(const QString& path) {
        struct stat info {};
        if (::stat(QFile::encodeName(path).constData(), &info) != 0)
            return "nothing";
        if (S_ISFIFO(info.st_mode))
            return "a FIFO";
        if (S_ISDIR(info.st_mode))
            return "a folder";
        return "a file: " + ReadFile(path);
    }

  private slots:
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        disk = std::make_unique<SmallTmpfs>();
        form = std::make_unique<TMainForm>(FakeGameKeyboard());
    }
    void cleanup() {
        form.reset();
        disk.reset();
        folder.reset();
    }

    void AFailedWriteKeepsWhatStoodThere_data() {
        QTest::addColumn<Command>("command");
        QTest::addColumn<Drill>("drill");
        const struct {
            const char* name;
            Drill drill;
        } drills[] = {
            {"a full disk", Drill::FullDisk},
            {"a read-only folder", Drill::ReadOnlyFolder},
            {"a folder as the target", Drill::FolderAsTarget},
            {"a FIFO as the target", Drill::FifoAsTarget},
            {"a missing folder", Drill::MissingFolder},
        };
        for (const auto& drill : drills) {
            QTest::newRow(QByteArray("arena save, ").append(drill.name).constData())
                << Command::SaveArena << drill.drill;
            QTest::newRow(QByteArray("image export, ").append(drill.name).constData())
                << Command::ExportImage << drill.drill;
        }
    }
    void AFailedWriteKeepsWhatStoodThere() {
        QFETCH(Command, command);
        QFETCH(Drill, drill);
        const QString name = command == Command::SaveArena ? "target.vrl" : "target.png";
        QString place = folder->path();
        if (drill == Drill::FullDisk || drill == Drill::ReadOnlyFolder) {
            if (!disk->Mount(folder->path(), "disk", 64 * 1024))
                QSKIP("no file system of the test's own can be mounted here (needs root)");
            place = disk->Path();
        }
        const QString path = drill == Drill::MissingFolder ? QDir(place).filePath("gone/" + name)
                                                           : QDir(place).filePath(name);
        // An older file of the same kind, written by the same command.
        if (drill == Drill::FullDisk || drill == Drill::ReadOnlyFolder) {
            Run(command, path);
            QVERIFY(QFileInfo(path).size() > 0);
        } else if (drill == Drill::FolderAsTarget) {
            QVERIFY(QDir(place).mkdir(name));
        } else if (drill == Drill::FifoAsTarget) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        form->SwatchClick(Revive);
        Press(*form, Qt::LeftButton, 325, 325); // what is written differs from the old file
        const QString statusBefore = form->Label_FileStatus->text();
        const QString fileBefore = form->Label_FileName->text();
        const QByteArray before = Held(path);
        if (drill == Drill::FullDisk)
            QVERIFY(disk->Fill());
        if (drill == Drill::ReadOnlyFolder)
            QVERIFY(disk->RemountReadOnly());

        int boxes = 0;
        QString message;
        AnswerNext<QMessageBox>([&](QMessageBox* box) {
            ++boxes;
            message = box->text();
            box->accept();
        });
        Run(command, path);
        QCOMPARE(boxes, 1);
        QCOMPARE(message, "Failed to write file: " + path);
        QCOMPARE(Held(path), before);
        QCOMPARE(form->Label_FileStatus->text(), statusBefore);
        QCOMPARE(form->Label_FileName->text(), fileBefore);
        if (drill == Drill::FullDisk)
            QVERIFY(disk->Empty());
        const QStringList left =
            QDir(QFileInfo(path).path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        QCOMPARE(left, drill == Drill::MissingFolder ? QStringList() : QStringList{name});
    }
};

} // namespace vorlath::test

VORLATH_UI_TEST_MAIN(vorlath::test::FileWriteDrillsTest)
#include "file_write_drills_test.moc"
