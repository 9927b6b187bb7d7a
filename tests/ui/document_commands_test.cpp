// New, Reset, Fill All, the style lists and the memo, and what they do to the
// status texts; Save As, Save and Load through the window and its dialogs.
#include "ui_test_support.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace vorlath::test {

namespace {

// Chooses path in the next file dialog and checks how the dialog was set up.
void ChooseInNextFileDialog(const QString& path, QString* dialogName = nullptr,
                            bool* mustExist = nullptr) {
    AnswerNext<QFileDialog>([=](QFileDialog* dialog) {
        if (dialogName)
            *dialogName = dialog->objectName();
        if (mustExist)
            *mustExist = dialog->fileMode() == QFileDialog::ExistingFile;
        QCOMPARE(dialog->nameFilters(), QStringList("Custom Arena (*.vrl)"));
        QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite) ||
                dialog->acceptMode() == QFileDialog::AcceptOpen);
        QCOMPARE(QDir(dialog->directory()).dirName(), QString("arenas"));
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept(); // runs the dialog's own checks
    });
}

void CancelNextFileDialog() {
    AnswerNext<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
}

} // namespace

class DocumentCommandsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> form;
    std::unique_ptr<ScratchFolder> folder;

    QString Status() const { return form->Label_FileStatus->text(); }
    QString FileName() const { return form->Label_FileName->text(); }

    // Saves through Save As into the temporary folder and returns the written path.
    QString SaveAs(const QString& name) {
        const QString path = folder->filePath(name);
        ChooseInNextFileDialog(path);
        form->SaveAsAction();
        return path;
    }

  private slots:
    void init() {
        folder = std::make_unique<ScratchFolder>();
        form = std::make_unique<TMainForm>(FakeGameKeyboard());
    }
    void cleanup() {
        form.reset();
        folder.reset();
    }

    void ANewDocumentStaysNewWhileEdited() {
        form->Memo_Description->setFocus();
        QTest::keyClicks(form->Memo_Description, "hello");
        form->Menu_Fill->trigger();
        QTest::keyClick(form->Combo_TerrainStyle, Qt::Key_Down);
        QCOMPARE(Status(), QString("Status: NEW"));
        QCOMPARE(FileName(), QString("File: <new file>"));
        QCOMPARE(form->Record().TerrainStyle(), 1);
    }

    void EveryKindOfChangeMarksASavedDocument_data() {
        QTest::addColumn<int>("change");
        QTest::newRow("fill all") << 0;
        QTest::newRow("terrain style") << 1;
        QTest::newRow("pillar style") << 2;
        QTest::newRow("description") << 3;
        QTest::newRow("reset") << 4;
    }
    void EveryKindOfChangeMarksASavedDocument() {
        QFETCH(int, change);
        if (change == 4)
            form->Menu_Fill->trigger();
        const QString path = SaveAs("marked.vrl");
        QCOMPARE(Status(), QString("Status: SAVED"));
        QCOMPARE(FileName(), "File: " + path);
        switch (change) {
        case 0:
            form->Menu_Fill->trigger();
            break;
        case 1:
            QTest::keyClick(form->Combo_TerrainStyle, Qt::Key_Down);
            QCOMPARE(form->Record().TerrainStyle(), 1);
            break;
        case 2:
            QTest::keyClick(form->Combo_PillarStyle, Qt::Key_End);
            QCOMPARE(form->Record().PillarStyle(), 3);
            break;
        case 3:
            QTest::keyClicks(form->Memo_Description, "x");
            break;
        case 4:
            form->Menu_Reset->trigger();
            QCOMPARE(form->ArenaState().Counts()[Lava], CellTotal);
            break;
        }
        QCOMPARE(Status(), QString("Status: MODIFIED"));
    }

    void CommandsThatChangeNothingLeaveASavedDocumentSaved() {
        SaveAs("same.vrl");
        form->Menu_Reset->trigger(); // all Lava already
        form->Check_Borders->click();
        Press(*form, Qt::RightButton, 325, 325);
        QCOMPARE(Status(), QString("Status: SAVED"));
    }

    void NewStartsAnEmptyUnnamedDocument() {
        form->SwatchClick(Revive);
        form->Menu_Fill->trigger();
        QTest::keyClick(form->Combo_TerrainStyle, Qt::Key_End);
        QTest::keyClick(form->Combo_PillarStyle, Qt::Key_Down);
        QTest::keyClicks(form->Memo_Description, "an arena");
        SaveAs("named.vrl");

        form->Menu_New->trigger();
        QCOMPARE(form->ArenaState().Counts()[Lava], CellTotal);
        QCOMPARE(Pixel(*form, 5, 5), Maroon);
        QCOMPARE(FileName(), QString("File: <new file>"));
        QCOMPARE(Status(), QString("Status: NEW"));
        QVERIFY(form->Memo_Description->toPlainText().isEmpty());
        QCOMPARE(form->Combo_TerrainStyle->currentText(), QString("Random"));
        QCOMPARE(form->Combo_PillarStyle->currentText(), QString("Random"));
        QCOMPARE(form->Record().TerrainStyle(), 0);
        QCOMPARE(form->Label_WarningR->text(), QString("No revive areas defined."));
    }

    void SaveAsSaveAndLoadGoThroughTheWindow() {
        form->SwatchClick(Special);
        form->Track_BrushSize->setValue(5);
        Press(*form, Qt::LeftButton, 100, 100);
        QTest::keyClick(form->Combo_TerrainStyle, Qt::Key_End);
        QTest::keyClicks(form->Memo_Description, "two");
        QTest::keyClick(form->Memo_Description, Qt::Key_Return);
        QTest::keyClicks(form->Memo_Description, "lines");

        QString dialogName;
        bool mustExist = true;
        const QString chosen = folder->filePath("first");
        ChooseInNextFileDialog(chosen, &dialogName, &mustExist);
        QTest::mouseClick(form->Btn_SaveAs, Qt::LeftButton);
        QCOMPARE(dialogName, QString("SaveDialog_1"));
        QVERIFY(!mustExist);
        const QString path = chosen + ".vrl";
        QCOMPARE(QFile(path).size(), 2964);
        QCOMPARE(FileName(), "File: " + path);
        QCOMPARE(Status(), QString("Status: SAVED"));
        const QByteArray saved = ReadFile(path);

        // Save writes to the same file without a dialog.
        form->Menu_Reset->trigger();
        QTest::mouseClick(form->Btn_Save, Qt::LeftButton);
        QCOMPARE(Status(), QString("Status: SAVED"));
        QFile::remove(path);
        form->Menu_Save->trigger();
        QVERIFY(QFile::exists(path));

        // Load the first save back through the button.
        const QString first = folder->filePath("again.vrl");
        WriteFile(first, saved);
        form->Menu_New->trigger();
        ChooseInNextFileDialog(first, &dialogName, &mustExist);
        QTest::mouseClick(form->Btn_Load, Qt::LeftButton);
        QCOMPARE(dialogName, QString("OpenDialog_Load"));
        QVERIFY(mustExist);
        QCOMPARE(form->ArenaState().Counts()[Special], 25);
        QCOMPARE(form->Combo_TerrainStyle->currentText(), QString("5 Moon"));
        QCOMPARE(form->Memo_Description->toPlainText(), QString("two\nlines"));
        QCOMPARE(FileName(), "File: " + first);
        QCOMPARE(Status(), QString("Status: SAVED"));
    }

    void SaveOnANewDocumentAsksForANameAndCancellingChangesNothing() {
        CancelNextFileDialog();
        form->Menu_Save->trigger();
        QCOMPARE(Status(), QString("Status: NEW"));
        QVERIFY(QDir(folder->path()).entryList({"*.vrl"}).isEmpty());
        CancelNextFileDialog();
        form->Menu_Load->trigger();
        QCOMPARE(Status(), QString("Status: NEW"));
    }

    void AFailedSaveShowsItsMessageAndChangesNothing() {
        const QString path = SaveAs("kept.vrl");
        form->Menu_Fill->trigger();
        QString message;
        ReadNextMessage(&message);
        // The chosen name gets ".vrl", which names a folder: the write fails.
        QVERIFY(QDir(folder->path()).mkdir("blocked.vrl"));
        ChooseInNextFileDialog(folder->filePath("blocked"));
        form->Manu_Save->trigger();
        QCOMPARE(message, "Failed to write file: " + folder->filePath("blocked.vrl"));
        QCOMPARE(FileName(), "File: " + path);
        QCOMPARE(Status(), QString("Status: MODIFIED"));
    }

    void ARefusedLoadShowsItsMessageAndChangesNothing() {
        form->Menu_Fill->trigger();
        const QString path = folder->filePath("short.vrl");
        WriteFile(path, QByteArray(100, '\0'));
        QString message;
        ReadNextMessage(&message);
        ChooseInNextFileDialog(path);
        form->Menu_Load->trigger();
        QVERIFY(message.endsWith(path));
        QVERIFY(message.startsWith("Failed to read file: "));
        QCOMPARE(form->ArenaState().Counts()[Platform], CellTotal);
        QCOMPARE(FileName(), QString("File: <new file>"));
        QCOMPARE(Status(), QString("Status: NEW"));
    }

    void ALoadedLongDescriptionIsShownWhole() {
        QByteArray bytes(2964, '\0');
        bytes[0] = 3;
        bytes.replace(12, 2113, QByteArray(2113, ' '));
        bytes.replace(2212, 750, QByteArray(750, 'd'));
        const QString path = folder->filePath("long.vrl");
        WriteFile(path, bytes);
        ChooseInNextFileDialog(path);
        form->LoadAction();
        QCOMPARE(form->Memo_Description->toPlainText(), QString(750, 'd'));
        QCOMPARE(Status(), QString("Status: SAVED"));
    }
};

} // namespace vorlath::test

VORLATH_UI_TEST_MAIN(vorlath::test::DocumentCommandsTest)
#include "document_commands_test.moc"
