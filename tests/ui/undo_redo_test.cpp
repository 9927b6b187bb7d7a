// Edit > Undo and Redo: the menu items, their keys and enabled states, a stroke
// of real mouse events as one step, New and Load undone on the controls, and
// the memo keeping its own Ctrl+Z.
#include "ui_test_support.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>

namespace vorlath::test {

class UndoRedoTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> form;

    QString Status() const { return form->Label_FileStatus->text(); }
    bool CanUndo() const { return form->Menu_Undo->isEnabled(); }
    bool CanRedo() const { return form->Menu_Redo->isEnabled(); }
    int CountOf(CellType type) const { return form->ArenaState().Counts()[type]; }

    // The window shown and active, so that its shortcuts are live.
    void ShowActive() {
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

  private slots:
    void init() { form = std::make_unique<TMainForm>(FakeGameKeyboard()); }
    void cleanup() { form.reset(); }

    void UndoAndRedoFollowTheEditItemsWithTheirKeys() {
        const QList<QAction*> items = form->Menu_Edit->actions();
        QStringList captions;
        for (const QAction* item : items)
            if (!item->isSeparator())
                captions << item->text();
        QCOMPARE(captions, (QStringList{"Reset", "Fill All", "Undo", "Redo", "Mirror left-right",
                                        "Mirror top-bottom", "Copy Image", "Paste Image as Arena",
                                        "Copy", "Cut", "Paste", "Delete", "Select All",
                                        "Flip Stamp Left-Right", "Flip Stamp Top-Bottom",
                                        "Turn Stamp Clockwise", "Turn Stamp Counter-Clockwise"}));
        QCOMPARE(form->Menu_Undo->shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+Z")});
        QCOMPARE(form->Menu_Redo->shortcuts(),
                 (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
        // Nothing to undo after start-up: the start-up New is no step.
        QVERIFY(!CanUndo());
        QVERIFY(!CanRedo());
    }

    void EachItemIsEnabledWhileThereIsAStepToTake() {
        form->SwatchClick(Revive);
        form->Menu_Fill->trigger();
        QVERIFY(CanUndo());
        QVERIFY(!CanRedo());
        QCOMPARE(form->Label_WarningR->text(), QString());

        form->Menu_Undo->trigger();
        QVERIFY(!CanUndo());
        QVERIFY(CanRedo());
        QCOMPARE(CountOf(Lava), CellTotal);
        QCOMPARE(Pixel(*form, 5, 5), Maroon);
        QCOMPARE(form->Label_WarningR->text(), QString("No revive areas defined."));

        form->Menu_Redo->trigger();
        QCOMPARE(CountOf(Revive), CellTotal);
        QCOMPARE(Pixel(*form, 5, 5), Rgb(0, 128, 0));
        QCOMPARE(form->Label_WarningR->text(), QString());
        QVERIFY(CanUndo());
        QVERIFY(!CanRedo());

        // A new edit after an undo drops the step that could be redone.
        form->Menu_Undo->trigger();
        form->Menu_Reset->trigger(); // all Lava already: no step
        QVERIFY(CanRedo());
        Press(*form, Qt::LeftButton, 5, 645);
        Release(*form, Qt::LeftButton, 5, 645);
        QVERIFY(!CanRedo());
    }

    void AStrokeOfRealMouseEventsIsOneStep() {
        ShowActive();
        QTest::mousePress(form->MainImage, Qt::LeftButton, Qt::NoModifier, QPoint(5, 645));
        for (int x = 15; x <= 105; x += 10)
            QTest::mouseMove(form->MainImage, QPoint(x, 645));
        // A second button pressed and released on the way stays in the stroke.
        QMouseEvent right(QEvent::MouseButtonPress, QPointF(115, 645),
                          form->MainImage->mapToGlobal(QPointF(115, 645)), Qt::RightButton,
                          Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(form->MainImage, &right);
        Release(*form, Qt::RightButton, 115, 645, Qt::LeftButton);
        Move(*form, Qt::LeftButton, 125, 645);
        QTest::mouseRelease(form->MainImage, Qt::LeftButton, Qt::NoModifier, QPoint(125, 645));
        QCOMPARE(CountOf(Platform), 12);

        QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(CountOf(Lava), CellTotal);
        QVERIFY(!CanUndo());
        QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(CountOf(Platform), 12);
        QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(CountOf(Platform), 12);
    }

    void TheMemoKeepsItsOwnUndoAndRedoKeys() {
        ShowActive();
        form->Menu_Fill->trigger();
        form->Memo_Description->setFocus();
        QTest::keyClicks(form->Memo_Description, "abc");
        QTest::keyClick(form->Memo_Description, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(form->Memo_Description->toPlainText().size() < 3);
        QCOMPARE(CountOf(Platform), CellTotal); // the arena's step stays
        QTest::keyClick(form->Memo_Description, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(form->Memo_Description->toPlainText(), QString("abc"));
        QTest::keyClick(form->Memo_Description, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(form->Memo_Description, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(form->Memo_Description->toPlainText(), QString("abc"));
        QCOMPARE(CountOf(Platform), CellTotal);
        QVERIFY(CanUndo());
    }

    void UndoOfNewAndLoadPutsBackTheControls() {
        QTemporaryDir folder;
        const QString path = folder.filePath("kept.vrl");
        form->Menu_Fill->trigger();
        form->Combo_TerrainStyle->setCurrentIndex(2);
        form->Combo_PillarStyle->setCurrentIndex(3);
        form->Memo_Description->setPlainText("kept");
        form->SaveArena(path);
        QCOMPARE(Status(), QString("Status: SAVED"));

        form->Menu_New->trigger();
        QCOMPARE(Status(), QString("Status: NEW"));
        form->Menu_Undo->trigger();
        QCOMPARE(form->Label_FileName->text(), "File: " + path);
        QCOMPARE(Status(), QString("Status: SAVED"));
        QCOMPARE(form->Combo_TerrainStyle->currentIndex(), 2);
        QCOMPARE(form->Combo_PillarStyle->currentIndex(), 3);
        QCOMPARE(form->Memo_Description->toPlainText(), QString("kept"));
        QCOMPARE(CountOf(Platform), CellTotal);

        // Back to the new document, then load the file over it and undo that.
        form->Menu_Redo->trigger();
        QCOMPARE(form->Label_FileName->text(), QString("File: <new file>"));
        form->LoadArena(path);
        QCOMPARE(Status(), QString("Status: SAVED"));
        form->Menu_Undo->trigger();
        QCOMPARE(form->Label_FileName->text(), QString("File: <new file>"));
        QCOMPARE(Status(), QString("Status: NEW"));
        QCOMPARE(form->Combo_TerrainStyle->currentIndex(), 0);
        QCOMPARE(form->Memo_Description->toPlainText(), QString());
        QCOMPARE(CountOf(Lava), CellTotal);
    }

    void UndoOfNewGivesBackTheDescriptionAsLoadedOrAsEdited() {
        QTemporaryDir folder;
        const QString path = folder.filePath("lone.vrl");
        QByteArray file(2964, '\0');
        file[0] = 3;
        file.replace(12, 2113, QByteArray(2113, ' '));
        file.replace(2212, 5,
                     "a\rb\xA0"
                     "c");
        WriteFile(path, file);

        // As loaded: written back byte for byte after New and its undo.
        form->LoadArena(path);
        form->Menu_New->trigger();
        form->Menu_Undo->trigger();
        QCOMPARE(Status(), QString("Status: SAVED"));
        form->Menu_Save->trigger();
        QCOMPARE(ReadFile(path), file);

        // As edited: the memo's text comes back, and it is what a save writes.
        form->Memo_Description->setFocus();
        QTest::keyClick(form->Memo_Description, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(form->Memo_Description, "d");
        form->Menu_New->trigger();
        QVERIFY(form->Memo_Description->Text().isEmpty());
        form->Menu_Undo->trigger();
        QCOMPARE(form->Memo_Description->Text(), QString::fromUtf8("a\nb\u00A0cd"));
        QCOMPARE(Status(), QString("Status: MODIFIED"));
        form->Menu_Save->trigger();
        QCOMPARE(ReadFile(path).mid(2212, 8), QByteArray("a\r\nb\xA0"
                                                         "cd\0",
                                                         8));
        form->Menu_Redo->trigger();
        QVERIFY(form->Memo_Description->Text().isEmpty());
    }

    void ARunningTransferTypesWhatItTookAtF2() {
        // The same window, with a keyboard the test can read.
        platform::GameKeyboard keyboard = FakeGameKeyboard();
        auto* hotKey = static_cast<platform::FakeHotKey*>(keyboard.HotKey.get());
        auto* typed = static_cast<platform::RecordingKeyboard*>(keyboard.Keyboard.get());
        form = std::make_unique<TMainForm>(std::move(keyboard));

        const auto transferOf = [&] {
            typed->Keystrokes.clear();
            hotKey->Press();
            while (form->TransferRunning())
                form->Timer_MsgDelayTimer();
            return typed->Typed();
        };
        form->SwatchClick(Revive);
        form->Menu_Fill->trigger();
        const std::string filled = transferOf();

        typed->Keystrokes.clear();
        hotKey->Press();
        for (int tick = 0; tick < 10; ++tick)
            form->Timer_MsgDelayTimer();
        form->Menu_Undo->trigger(); // back to all Lava while the lines are typed
        QCOMPARE(CountOf(Lava), CellTotal);
        while (form->TransferRunning())
            form->Timer_MsgDelayTimer();
        QCOMPARE(typed->Typed(), filled);

        // The next F2 takes the arena as it now is.
        QVERIFY(transferOf() != filled);
    }

    void UndoBackToTheSavedStateShowsSaved() {
        QTemporaryDir folder;
        form->SaveArena(folder.filePath("a.vrl"));
        form->Menu_Fill->trigger();
        QCOMPARE(Status(), QString("Status: MODIFIED"));
        form->Menu_Undo->trigger();
        QCOMPARE(Status(), QString("Status: SAVED"));
        form->Combo_TerrainStyle->setCurrentIndex(4);
        QCOMPARE(Status(), QString("Status: MODIFIED"));
        form->Menu_Undo->trigger();
        QCOMPARE(form->Combo_TerrainStyle->currentIndex(), 0);
        QCOMPARE(Status(), QString("Status: SAVED"));
        form->Menu_Redo->trigger();
        QCOMPARE(form->Combo_TerrainStyle->currentIndex(), 4);
        QCOMPARE(Status(), QString("Status: MODIFIED"));
    }
};

} // namespace vorlath::test

VORLATH_UI_TEST_MAIN(vorlath::test::UndoRedoTest)
#include "undo_redo_test.moc"
