// Files that later starts hand to the running editor: through the lock's
// socket into the window, loaded as a drop would load them, and held back
// while a dialog or message box is open.
#include "ui_test_support.h"

#include "ui/arriving_files.h"
#include "ui/editor_instance.h"

#include <QMessageBox>
#include <QTemporaryDir>

#include <future>

namespace vorlath::test {

namespace {

// An arena file whose every cell is type, with the description given.
QByteArray ArenaFile(CellType type, const char* description) {
    QByteArray bytes(2964, '\0');
    bytes[0] = 3;
    const char pair = static_cast<char>(32 + 10 * type + type);
    bytes.replace(12, 2113, QByteArray(2112, pair) + static_cast<char>(32 + 10 * type));
    bytes.replace(2212, static_cast<qsizetype>(qstrlen(description)), description);
    return bytes;
}

// Long enough for a busy machine; only reached when something is wrong.
constexpr int PatienceMs = 30000;

} // namespace

class FilesHandedOverTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScratchFolder> folder;
    std::unique_ptr<TMainForm> form;
    QByteArray savedRuntimeDir;
    QByteArray savedDisplay;

    bool AllOf(CellType type) const { return form->ArenaState().Counts()[type] == CellTotal; }
    QString FileName() const { return form->Label_FileName->text(); }

  private slots:
    void init() {
        folder = std::make_unique<ScratchFolder>();
        // A lock of the test's own: a runtime folder and a display name that
        // no editor uses.
        savedRuntimeDir = qgetenv("XDG_RUNTIME_DIR");
        savedDisplay = qgetenv("DISPLAY");
        QDir(folder->path()).mkdir("runtime");
        QFile::setPermissions(folder->filePath("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", folder->filePath("runtime").toLocal8Bit());
        qputenv("DISPLAY", ":handed-over-test");
        form = std::make_unique<TMainForm>(FakeGameKeyboard());
        form->ShowAndOpen(std::nullopt);
    }
    void cleanup() {
        form.reset();
        qputenv("XDG_RUNTIME_DIR", savedRuntimeDir);
        qputenv("DISPLAY", savedDisplay);
        folder.reset();
    }

    void ALaterStartHandsItsFileToTheRunningEditor() {
        WriteFile(folder->filePath("ice.vrl"), ArenaFile(Ice, "ice"));
        EditorInstance running;
        // No editor runs yet: nothing to hand over, and this one takes files.
        QVERIFY(!running.HandOver("ice.vrl"));
        running.Receive(*form);

        // The later start's own folder, and a path relative to it.
        auto later = std::async(std::launch::async, [] {
            EditorInstance instance;
            return instance.HandOver("arenas/../ice.vrl");
        });
        QTRY_VERIFY_WITH_TIMEOUT(AllOf(Ice), PatienceMs);
        QVERIFY(later.get());
        QCOMPARE(FileName(), "File: " + AbsoluteFilePath(folder->filePath("ice.vrl")));
        QCOMPARE(form->Label_FileStatus->text(), QString("Status: SAVED"));
        QCOMPARE(form->Memo_Description->toPlainText(), QString("ice"));
        // One step, as a drop.
        form->Menu_Undo->trigger();
        QVERIFY(AllOf(Lava));
        QVERIFY(!form->Menu_Undo->isEnabled());
    }

    void AFileThatCannotBeReadIsRefusedAsADropWouldBe() {
        WriteFile(folder->filePath("short.vrl"), ArenaFile(Ice, "").left(100));
        EditorInstance running;
        running.Receive(*form);
        QString message;
        ReadNextMessage(&message);
        auto later = std::async(std::launch::async, [this] {
            EditorInstance instance;
            return instance.HandOver(folder->filePath("short.vrl"));
        });
        QTRY_VERIFY_WITH_TIMEOUT(!message.isEmpty(), PatienceMs);
        QVERIFY(later.get());
        QCOMPARE(message,
                 "Failed to read file: " + AbsoluteFilePath(folder->filePath("short.vrl")));
        QVERIFY(AllOf(Lava));
        QCOMPARE(FileName(), QString("File: <new file>"));
    }

    // Dialogs and message boxes run event loops of their own, in which files
    // keep arriving.
    void FilesThatArriveWhileAModalWindowIsOpenWaitUntilItCloses() {
        WriteFile(folder->filePath("ice.vrl"), ArenaFile(Ice, "ice"));
        WriteFile(folder->filePath("revive.vrl"), ArenaFile(Revive, "revive"));
        ArrivingFiles arriving(form.get(), [this](const QString& path) { form->LoadArena(path); });
        std::size_t waitingWhileOpen = 0;
        bool lavaWhileOpen = false;
        AnswerNext<QMessageBox>([&](QMessageBox* box) {
            arriving.Arrive(folder->filePath("ice.vrl"));
            arriving.Arrive(folder->filePath("revive.vrl"));
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            waitingWhileOpen = arriving.WaitingCount();
            lavaWhileOpen = AllOf(Lava);
            box->accept();
        });
        form->ShowMessage("open");
        QCOMPARE(waitingWhileOpen, std::size_t(2));
        QVERIFY(lavaWhileOpen);
        // Both load, in the order they came, each a step of its own.
        QTRY_VERIFY_WITH_TIMEOUT(AllOf(Revive), PatienceMs);
        QCOMPARE(arriving.WaitingCount(), std::size_t(0));
        form->Menu_Undo->trigger();
        QVERIFY(AllOf(Ice));
        form->Menu_Undo->trigger();
        QVERIFY(AllOf(Lava));
    }

    // A refusal's own message box holds back the files behind it.
    void FilesBehindARefusalWaitForItsMessage() {
        WriteFile(folder->filePath("revive.vrl"), ArenaFile(Revive, "revive"));
        ArrivingFiles arriving(form.get(), [this](const QString& path) { form->LoadArena(path); });
        bool reviveWhileOpen = true;
        QString message;
        AnswerNext<QMessageBox>([&](QMessageBox* box) {
            message = box->text();
            reviveWhileOpen = AllOf(Revive);
            box->accept();
        });
        arriving.Arrive(folder->filePath("missing.vrl"));
        arriving.Arrive(folder->filePath("revive.vrl"));
        QTRY_VERIFY_WITH_TIMEOUT(AllOf(Revive), PatienceMs);
        QCOMPARE(message, "Failed to read file: " + folder->filePath("missing.vrl"));
        QVERIFY(!reviveWhileOpen);
    }
};

} // namespace vorlath::test

VORLATH_UI_TEST_MAIN(vorlath::test::FilesHandedOverTest)
#include "files_handed_over_test.moc"
