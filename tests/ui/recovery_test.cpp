// Unsaved work kept across runs, through the window: what closing keeps and
// File > Restore Unsaved Arena brings back, what saving and undoing take
// away, New, a damaged file, a data folder that cannot be written, and a copy
// of the program that F2 refused.
#include "ui_test_support.h"

#include <QAction>
#include <QComboBox>
#include <QMessageBox>
#include <QStandardPaths>

namespace vorlath::test {

namespace {

QString DataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString KeptPath() {
    return DataFolder() + "/unsaved-arena.vrlkeep";
}

// An arena file the editor may not write itself: format version 9, odd bytes
// after the code and in the padding, a description without a zero byte.
QByteArray OddArenaFile() {
    QByteArray bytes(2964, '\0');
    bytes[0] = 9;
    bytes[4] = 7;
    bytes.replace(12, 2113, QByteArray(2113, ' '));
    bytes.replace(12 + 2113, 87, QByteArray(87, '\xAB'));
    bytes.replace(2212, 750, QByteArray(750, 'd'));
    bytes[2962] = '\x01';
    bytes[2963] = '\x02';
    return bytes;
}

// Edits of the table: each leaves unsaved work in a window started in folder.
struct Edit {
    const char* Name;
    void (*Run)(TMainForm& form, const ScratchFolder& folder);
};

void PaintANewArena(TMainForm& form, const ScratchFolder&) {
    form.SwatchClick(Revive);
    form.Menu_Fill->trigger();
    QTest::keyClick(form.Combo_PillarStyle, Qt::Key_Down);
    QTest::keyClicks(form.Memo_Description, "kept desc");
}

void StrokeOnALoadedOddFile(TMainForm& form, const ScratchFolder& folder) {
    WriteFile(folder.filePath("odd.vrl"), OddArenaFile());
    QVERIFY(form.LoadArena(folder.filePath("odd.vrl")));
    form.Track_BrushSize->setValue(3);
    Press(form, Qt::LeftButton, 100, 100);
    Move(form, Qt::LeftButton, 200, 150);
    Release(form, Qt::LeftButton, 200, 150);
}

void DescribeASavedFile(TMainForm& form, const ScratchFolder& folder) {
    form.SwatchClick(Ice);
    form.Menu_Fill->trigger();
    form.SaveArena(folder.filePath("described.vrl"));
    // Typed as an input method gives it: one key with text beyond Latin-1.
    QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("\u00E9t\u00E9 \u20AC"));
    QApplication::sendEvent(form.Memo_Description, &typed);
}

const Edit Edits[] = {
    {"a new arena painted, a style and a description", PaintANewArena},
    {"a stroke on a loaded file of odd bytes", StrokeOnALoadedOddFile},
    {"the description of a saved file", DescribeASavedFile},
};

// Closes every message box as it opens and keeps its text.
class MessageCollector {
  public:
    MessageCollector() {
        QObject::connect(&Timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                Texts.append(box->text());
                box->accept();
            }
        });
        Timer_.start(5);
    }
    QStringList Texts;

  private:
    QTimer Timer_;
};

} // namespace

class RecoveryTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScratchFolder> folder;
    std::unique_ptr<TMainForm> form;

    void Restart() {
        form.reset();
        form = std::make_unique<TMainForm>(FakeGameKeyboard());
    }
    QStringList Shown() const {
        return {form->windowTitle(), form->Label_FileName->text(), form->Label_FileStatus->text()};
    }
    bool CanRestore() const { return form->Menu_RestoreUnsaved->isEnabled(); }
    // Saves the document to name in the scratch folder; the file's bytes.
    QByteArray SavedBytes(const QString& name) {
        form->SaveArena(folder->filePath(name));
        return ReadFile(folder->filePath(name));
    }

  private slots:
    void init() {
        QDir(DataFolder()).removeRecursively();
        folder = std::make_unique<ScratchFolder>();
        form = std::make_unique<TMainForm>(FakeGameKeyboard());
    }
    void cleanup() {
        form.reset();
        folder.reset();
        QDir(DataFolder()).removeRecursively();
    }

    void ClosingKeepsTheWorkAsSaveWouldWriteIt_data() {
        QTest::addColumn<int>("edit");
        for (int i = 0; i < int(std::size(Edits)); ++i)
            QTest::newRow(Edits[i].Name) << i;
    }
    void ClosingKeepsTheWorkAsSaveWouldWriteIt() {
        QFETCH(int, edit);
        QVERIFY(!CanRestore());
        Edits[edit].Run(*form, *folder);
        const QStringList before = Shown();
        Restart();
        QCOMPARE(Shown(), QStringList({"Vorlath", "File: <new file>", "Status: NEW"}));
        QCOMPARE(form->ArenaState().Counts()[Lava], CellTotal);
        QVERIFY(CanRestore());

        form->Menu_RestoreUnsaved->trigger();
        QCOMPARE(Shown(), before);
        QVERIFY(!CanRestore());
        QVERIFY(form->Menu_Undo->isEnabled());
        const QByteArray restored = SavedBytes("restored.vrl");

        // The same edit in a fresh window, saved.
        Restart();
        Edits[edit].Run(*form, *folder);
        QCOMPARE(restored, SavedBytes("expected.vrl"));
    }

    void RestoringIsOneStepThatCanBeUndone() {
        PaintANewArena(*form, *folder);
        Restart();
        form->Menu_RestoreUnsaved->trigger();
        QCOMPARE(form->ArenaState().Counts()[Revive], CellTotal);
        form->Menu_Undo->trigger();
        QCOMPARE(form->ArenaState().Counts()[Lava], CellTotal);
        QCOMPARE(form->Record().PillarStyle(), 0);
        QVERIFY(!form->Menu_Undo->isEnabled());
    }

    void SavedOrUndoneWorkIsNotKept_data() {
        QTest::addColumn<bool>("waitUntilKept");
        QTest::addColumn<bool>("undo");
        QTest::newRow("saved at once") << false << false;
        QTest::newRow("saved after it was kept") << true << false;
        QTest::newRow("undone back to the saved state") << true << true;
    }
    void SavedOrUndoneWorkIsNotKept() {
        QFETCH(bool, waitUntilKept);
        QFETCH(bool, undo);
        const QString path = folder->filePath("saved.vrl");
        if (undo)
            form->SaveArena(path);
        form->Menu_Fill->trigger();
        if (waitUntilKept)
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(KeptPath()), 10000);
        if (undo)
            form->Menu_Undo->trigger();
        else
            form->SaveArena(path);
        QCOMPARE(form->Label_FileStatus->text(), QString("Status: SAVED"));
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(KeptPath()), 10000);
        Restart();
        QVERIFY(!QFile::exists(KeptPath()));
        QVERIFY(!CanRestore());
    }

    void NewKeepsTheReplacedWorkUntilTheNewOneIsEdited() {
        form->SwatchClick(Revive);
        form->Menu_Fill->trigger();
        form->Menu_New->trigger();
        QVERIFY(CanRestore());
        form->Menu_RestoreUnsaved->trigger();
        QCOMPARE(form->ArenaState().Counts()[Revive], CellTotal);

        form->Menu_New->trigger();
        Restart();
        QVERIFY(CanRestore());
        form->SwatchClick(Ice);
        form->Menu_Fill->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!CanRestore(), 10000);
        Restart();
        form->Menu_RestoreUnsaved->trigger();
        QCOMPARE(form->ArenaState().Counts()[Ice], CellTotal);
    }

    void ADamagedFileIsSetAsideWithItsReason_data() {
        QTest::addColumn<int>("keep");
        QTest::addColumn<int>("flipAt");
        QTest::addColumn<QString>("reason");
        QTest::newRow("an arena file") << 0 << -1 << "it is not a file of unsaved work";
        QTest::newRow("cut short") << 2000 << -1 << "the file is cut short";
        QTest::newRow("one byte changed") << -1 << 100 << "the file is damaged";
        QTest::newRow("another version")
            << -1 << 8 << "it was kept by another version of the editor";
    }
    void ADamagedFileIsSetAsideWithItsReason() {
        QFETCH(int, keep);
        QFETCH(int, flipAt);
        QFETCH(QString, reason);
        PaintANewArena(*form, *folder);
        form.reset();
        QByteArray bytes = keep == 0 ? OddArenaFile() : ReadFile(KeptPath());
        if (keep > 0)
            bytes.truncate(keep);
        if (flipAt >= 0)
            bytes[flipAt] = static_cast<char>(bytes[flipAt] ^ 1);
        WriteFile(KeptPath(), bytes);
        Restart();
        QVERIFY(CanRestore());

        QString text;
        ReadNextMessage(&text);
        form->Menu_RestoreUnsaved->trigger();
        QCOMPARE(text, "The unsaved arena could not be restored: " + reason);
        QCOMPARE(Shown(), QStringList({"Vorlath", "File: <new file>", "Status: NEW"}));
        QCOMPARE(form->ArenaState().Counts()[Lava], CellTotal);
        QVERIFY(!form->Menu_Undo->isEnabled());
        QVERIFY(!CanRestore());
        QVERIFY(!QFile::exists(KeptPath()));
        QCOMPARE(ReadFile(KeptPath() + ".damaged"), bytes);
    }

    // A file where the data folder should be stops every write, also root's.
    void AFolderThatCannotBeWrittenIsToldOnceUntilAWriteSucceeds() {
        MessageCollector messages;
        const auto block = [] {
            QDir(DataFolder()).removeRecursively();
            QDir().mkpath(QFileInfo(DataFolder()).path());
            WriteFile(DataFolder(), "not a folder");
        };
        // New writes what is pending at once; the outcome arrives as an event.
        const auto editAndKeep = [this](CellType type) {
            form->SwatchClick(type);
            form->Menu_Fill->trigger();
            form->Menu_New->trigger();
            QCoreApplication::sendPostedEvents();
        };
        block();
        form->Menu_Fill->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(messages.Texts.size(), 1, 10000);
        QVERIFY2(messages.Texts[0].startsWith("Unsaved work cannot be kept: "),
                 qPrintable(messages.Texts[0]));
        QCOMPARE(form->ArenaState().Counts()[Platform], CellTotal);

        editAndKeep(Ice);
        QCOMPARE(messages.Texts.size(), 1);
        QCOMPARE(form->ArenaState().Counts()[Lava], CellTotal);

        QFile::remove(DataFolder());
        editAndKeep(Revive);
        QVERIFY(QFile::exists(KeptPath()));
        QCOMPARE(messages.Texts.size(), 1);

        block();
        editAndKeep(Special);
        QCOMPARE(messages.Texts.size(), 2);
        QFile::remove(DataFolder());
    }

    void ACopyRefusedByF2NeverTouchesTheKeptFile() {
        PaintANewArena(*form, *folder);
        form.reset();
        const QByteArray kept = ReadFile(KeptPath());
        QVERIFY(!kept.isEmpty());
        const QDateTime written = QFileInfo(KeptPath()).lastModified();

        platform::GameKeyboard keyboard = FakeGameKeyboard();
        static_cast<platform::FakeHotKey&>(*keyboard.HotKey).Outcome =
            platform::HotKeyResult::AlreadyTaken;
        AnswerNext<QMessageBox>([](QMessageBox* box) { box->accept(); });
        form = std::make_unique<TMainForm>(std::move(keyboard));
        QVERIFY(!form->StartedUp());
        QVERIFY(!CanRestore());
        form.reset();
        QCOMPARE(ReadFile(KeptPath()), kept);
        QCOMPARE(QFileInfo(KeptPath()).lastModified(), written);
        QVERIFY(!QFile::exists(KeptPath() + ".damaged"));
    }
};

} // namespace vorlath::test

VORLATH_UI_TEST_MAIN(vorlath::test::RecoveryTest)
#include "recovery_test.moc"
