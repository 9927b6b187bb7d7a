// What Load and Save do with the bytes of arena files through the window: a
// damaged arena is refused whole, a description goes back byte for byte unless
// the user edits it, and Save As takes ".vrl" in any letter case.
#include "ui_test_support.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QTemporaryDir>

namespace vorlath::test {

namespace {

constexpr int CodeOffset = 12;
constexpr int CodeChars = 2113;
constexpr int DescriptionOffset = 2212;
constexpr int DescriptionBytes = 750;

// A whole file of format version 3 with every cell of type fill, styles 0 and
// no description.
QByteArray ArenaFile(CellType fill = Lava) {
    QByteArray bytes(2964, '\0');
    bytes[0] = 3;
    bytes.replace(CodeOffset, CodeChars, QByteArray(CodeChars, char(32 + 11 * fill)));
    bytes[CodeOffset + CodeChars - 1] = char(32 + 10 * fill);
    return bytes;
}

QByteArray WithDescription(QByteArray file, const QByteArray& description) {
    file.replace(DescriptionOffset, description.size(), description);
    return file;
}

QByteArray Bytes(std::initializer_list<unsigned char> bytes) {
    QByteArray result;
    for (const unsigned char byte : bytes)
        result.append(char(byte));
    return result;
}

} // namespace

class FileContentsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> form;
    std::unique_ptr<QTemporaryDir> folder;

    QString Status() const { return form->Label_FileStatus->text(); }
    QString FileName() const { return form->Label_FileName->text(); }

    // Everything a refused load must leave as it was.
    struct Shown {
        ArenaGrid grid;
        ArenaRecord::Bytes record;
        int terrain;
        int pillar;
        QString memo;
        QString fileName;
        QString status;
        QString title;
        bool canUndo;
        bool canRedo;
        bool operator==(const Shown&) const = default;
    };
    Shown Take() const {
        return {form->ArenaState().Grid(),
                form->Record().Raw(),
                form->Combo_TerrainStyle->currentIndex(),
                form->Combo_PillarStyle->currentIndex(),
                form->Memo_Description->toPlainText(),
                FileName(),
                Status(),
                form->windowTitle(),
                form->Menu_Undo->isEnabled(),
                form->Menu_Redo->isEnabled()};
    }

    // Loads file as path through the window, with no message box expected.
    void Load(const QString& path, const QByteArray& file) {
        WriteFile(path, file);
        form->LoadArena(path);
        QCOMPARE(FileName(), "File: " + path);
        QCOMPARE(Status(), QString("Status: SAVED"));
    }

    // The user moves through the memo, begins a composed character (a dead
    // key), cancels it and leaves the memo.
    void BrowseTheMemo() {
        form->Memo_Description->setFocus();
        QTest::keyClick(form->Memo_Description, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(form->Memo_Description, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(form->Memo_Description, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(form->Memo_Description, Qt::Key_Left);
        QInputMethodEvent compose(QString::fromUtf8("\u00B4"), {});
        QApplication::sendEvent(form->Memo_Description, &compose);
        QInputMethodEvent cancel;
        QApplication::sendEvent(form->Memo_Description, &cancel);
        form->Combo_TerrainStyle->setFocus();
    }

  private slots:
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        form = std::make_unique<TMainForm>(FakeGameKeyboard());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() {
        form.reset();
        folder.reset();
    }

    void ADamagedArenaIsRefusedWholeAndAValidOneLoads_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("refused");
        // The last cell once loaded, and the last code character a save writes.
        QTest::addColumn<CellType>("lastCell");
        QTest::addColumn<char>("lastCharacter");
        const auto code = [](int character) { return CodeOffset + character; };
        const char platforms = 32 + 10 * Platform;
        QTest::newRow("zero but the version")
            << code(0) << QByteArray(CodeChars, '\0') << true << Platform << platforms;
        QTest::newRow("first digit 7")
            << code(0) << QByteArray(1, 32 + 70) << true << Platform << platforms;
        QTest::newRow("second digit 9")
            << code(1000) << QByteArray(1, 32 + 9) << true << Platform << platforms;
        QTest::newRow("byte below the space")
            << code(500) << QByteArray(1, 31) << true << Platform << platforms;
        QTest::newRow("byte above 127")
            << code(7) << Bytes({0xC8}) << true << Platform << platforms;
        QTest::newRow("second digit of the last cell but one")
            << code(2111) << QByteArray(1, 32 + 7) << true << Platform << platforms;
        QTest::newRow("first digit of the last character")
            << code(2112) << QByteArray(1, 32 + 70) << true << Platform << platforms;
        // The second digit of the last character belongs to no cell; a save
        // writes it as 0.
        QTest::newRow("second digit of the last character")
            << code(2112) << QByteArray(1, 32 + 10 * Ice + 9) << false << Ice
            << char(32 + 10 * Ice);
        QTest::newRow("last character just below the space")
            << code(2112) << QByteArray(1, 23) << false << Lava << char(32);
        QTest::newRow("odd version and styles")
            << 0 << Bytes({0x63, 0, 0, 0, 7, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}) << false << Platform
            << platforms;
        QTest::newRow("odd bytes after the code")
            << code(CodeChars) << QByteArray(2200 - CodeChars, char(0xFF)) << false << Platform
            << platforms;
    }
    void ADamagedArenaIsRefusedWholeAndAValidOneLoads() {
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, refused);
        QFETCH(CellType, lastCell);
        QFETCH(char, lastCharacter);
        // Arena A is open: all revive areas, both styles, a description.
        QByteArray a = WithDescription(ArenaFile(Revive), "arena A");
        a[4] = 2;
        a[8] = 3;
        Load(folder->filePath("A.vrl"), a);
        const Shown before = Take();

        const QString path = folder->filePath("B.vrl");
        QByteArray b = WithDescription(ArenaFile(Platform), "arena B");
        b.replace(offset, bytes.size(), bytes);
        WriteFile(path, b);
        QString message;
        if (refused)
            ReadNextMessage(&message);
        form->LoadArena(path);

        if (refused) {
            QCOMPARE(message, "Failed to read file: " + path);
            QVERIFY(Take() == before);
            // No step was added: undo takes back the load of A.
            form->Menu_Undo->trigger();
            QCOMPARE(FileName(), QString("File: <new file>"));
            QCOMPARE(form->ArenaState().Counts()[Lava], CellTotal);
            return;
        }
        QCOMPARE(FileName(), "File: " + path);
        QCOMPARE(Status(), QString("Status: SAVED"));
        QCOMPARE(form->Memo_Description->toPlainText(), QString("arena B"));
        QCOMPARE(form->ArenaState().Cell(64, 64), lastCell);
        QCOMPARE(form->ArenaState().Counts()[Platform], CellTotal - (lastCell != Platform));
        form->Menu_Save->trigger();
        b[CodeOffset + CodeChars - 1] = lastCharacter;
        QCOMPARE(ReadFile(path), b);
    }

    void LoadThenSaveWritesTheDescriptionBackByteForByte_data() {
        QTest::addColumn<QByteArray>("description");
        QTest::addColumn<QString>("shown");
        QByteArray high;
        for (int byte = 0x80; byte <= 0xFF; ++byte)
            high.append(char(byte));
        QByteArray accented;
        const QByteArray letters = Bytes({0xE9, 0xE8, 0xFC, 0xF1, 0xC4, 0xE7});
        while (accented.size() < DescriptionBytes)
            accented.append(letters[accented.size() % letters.size()]);
        QByteArray withCarriageReturns = accented;
        for (int i = 40; i < DescriptionBytes; i += 50)
            withCarriageReturns[i] = '\r';

        QTest::newRow("lone CR") << QByteArray("a\rb") << QString("a\nb");
        QTest::newRow("lone LF") << QByteArray("a\nb") << QString("a\nb");
        QTest::newRow("CR LF") << QByteArray("a\r\nb") << QString("a\nb");
        QTest::newRow("no-break space") << Bytes({'a', 0xA0, 'b'}) << QString::fromUtf8("a\u00A0b");
        QTest::newRow("0x80 to 0xFF") << high << QString();
        QTest::newRow("750 accented") << accented << QString();
        QTest::newRow("750 with lone CRs") << withCarriageReturns << QString();
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void LoadThenSaveWritesTheDescriptionBackByteForByte() {
        QFETCH(QByteArray, description);
        QFETCH(QString, shown);
        const QString path = folder->filePath("described.vrl");
        const QByteArray file = WithDescription(ArenaFile(), description);
        Load(path, file);
        if (!shown.isEmpty())
            QCOMPARE(form->Memo_Description->Text(), shown);
        BrowseTheMemo();
        QCOMPARE(Status(), QString("Status: SAVED"));

        form->Menu_Save->trigger();
        QCOMPARE(ReadFile(path), file);
        // And once more, after a save.
        form->Menu_Save->trigger();
        QCOMPARE(ReadFile(path), file);
    }

    void AnEditedDescriptionIsSavedAsTheMemoShowsIt() {
        const QString path = folder->filePath("edited.vrl");
        Load(path, WithDescription(ArenaFile(), Bytes({'a', '\r', 'b', 0xA0, 'c'})));
        form->Memo_Description->setFocus();
        QTest::keyClick(form->Memo_Description, Qt::Key_End, Qt::ControlModifier);
        // Typed as a Windows user types them (Alt+0160 for the no-break space).
        for (const QChar typed : QString::fromUtf8("d\u00A0\u00E9"))
            QTest::sendKeyEvent(QTest::Click, form->Memo_Description, Qt::Key_unknown, typed,
                                Qt::NoModifier);
        QCOMPARE(Status(), QString("Status: MODIFIED"));
        form->Menu_Save->trigger();
        // The lone CR, shown as a line break, is saved as one; the no-break
        // spaces stay what they are.
        QCOMPARE(ReadFile(path).mid(DescriptionOffset, 11),
                 Bytes({'a', '\r', '\n', 'b', 0xA0, 'c', 'd', 0xA0, 0xE9, 0, 0}));
    }

    void SaveAsTakesTheExtensionInAnyLetterCase_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("upper case") << "arena.VRL"
                                    << "arena.VRL";
        QTest::newRow("mixed case") << "arena.vRl"
                                    << "arena.vRl";
        QTest::newRow("lower case") << "arena.vrl"
                                    << "arena.vrl";
        QTest::newRow("none") << "arena"
                              << "arena.vrl";
        QTest::newRow("another after it") << "arena.VRL.txt"
                                          << "arena.VRL.txt.vrl";
    }
    void SaveAsTakesTheExtensionInAnyLetterCase() {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        AnswerNext<QFileDialog>([&](QFileDialog* dialog) {
            dialog->selectFile(folder->filePath(chosen));
            static_cast<QDialog*>(dialog)->accept();
        });
        form->SaveAsAction();
        QCOMPARE(FileName(), "File: " + folder->filePath(written));
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList(written));
        QCOMPARE(ReadFile(folder->filePath(written)).size(), 2964);
    }
};

} // namespace vorlath::test

VORLATH_UI_TEST_MAIN(vorlath::test::FileContentsTest)
#include "file_contents_test.moc"
