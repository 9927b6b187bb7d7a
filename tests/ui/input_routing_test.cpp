// Where the mouse and the keys go, through the window with real events: a
// stroke ends when the arena stops receiving the mouse, Reset and Fill All are
// steps of their own, and a press on the arena, a swatch or a tool, New and a
// load give the keys back to the arena from the description memo.
#include "ui_test_support.h"

#include <QAction>
#include <QMimeData>
#include <QRadioButton>
#include <QUrl>

namespace vorlath::test {

class InputRoutingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> form;
    platform::FakeHotKey* hotKey = nullptr;
    platform::FakeWindowFocus* focus = nullptr;

    bool CanUndo() const { return form->Menu_Undo->isEnabled(); }
    int CountOf(CellType type) const { return form->ArenaState().Counts()[type]; }
    CellType CellAt(int column, int row) const { return form->ArenaState().Cell(column, row); }

    void ShowActive(QWidget* window) {
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    // A key as the window system delivers it: to the widget with the focus,
    // after the window's shortcuts have had their say.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(form->windowHandle(), key, modifiers);
    }
    void Type(const QString& text) {
        for (const QChar c : text)
            QTest::keyClick(form->windowHandle(), c.toLatin1());
    }
    // Clicks into the memo, which takes the keys.
    void ClickMemo() {
        QTest::mouseClick(form->Memo_Description->viewport(), Qt::LeftButton);
        QTRY_VERIFY(form->Memo_Description->hasFocus());
    }
    // The bottom-left cell of the arena image, cell (0, 0).
    void PressArena(int x = 5) { QTest::mousePress(form->MainImage, Qt::LeftButton, {}, {x, 645}); }
    void ReleaseArena(int x = 5) {
        QTest::mouseRelease(form->MainImage, Qt::LeftButton, {}, {x, 645});
    }

  private slots:
    void init() {
        platform::GameKeyboard keyboard = FakeGameKeyboard();
        hotKey = static_cast<platform::FakeHotKey*>(keyboard.HotKey.get());
        focus = static_cast<platform::FakeWindowFocus*>(keyboard.Focus.get());
        form = std::make_unique<TMainForm>(std::move(keyboard));
        ShowActive(form.get());
    }
    void cleanup() { form.reset(); }

    // Pressed on the arena, a modal box comes up (F2 with the editor itself
    // active), the button is released over it; once it is closed, Reset.
    void AStrokeEndsWhenAModalBoxComesUp() {
        PressArena();
        QCOMPARE(CellAt(0, 0), Platform);
        QVERIFY(CanUndo()); // before the stroke has ended
        focus->FocusWindow(static_cast<platform::WindowId>(form->winId()));
        AnswerNextModal([](QWidget* box) {
            QTest::mouseRelease(box, Qt::LeftButton);
            static_cast<QDialog*>(box)->accept();
        });
        hotKey->Press();
        ShowActive(form.get());
        form->Menu_Reset->trigger();
        QCOMPARE(CountOf(Lava), CellTotal);
        QVERIFY(CanUndo());
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(CellAt(0, 0), Platform); // Reset alone was undone
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(CountOf(Lava), CellTotal);
        QVERIFY(!CanUndo());
    }

    // After each way of losing the mouse, a drag that comes in with the button
    // held is no longer part of the stroke: undo takes it back alone.
    void AStrokeEndsWhenTheArenaStopsReceivingTheMouse_data() {
        QTest::addColumn<QString>("how");
        for (const char* how : {"modal box", "window deactivated", "image hidden by a transfer",
                                "move with no button held"})
            QTest::newRow(how) << QString::fromLatin1(how);
    }
    void AStrokeEndsWhenTheArenaStopsReceivingTheMouse() {
        QFETCH(QString, how);
        PressArena();
        if (how == "modal box") {
            AnswerNextModal([](QWidget* box) { static_cast<QDialog*>(box)->accept(); });
            form->ShowMessage("a box");
            ShowActive(form.get());
        } else if (how == "window deactivated") {
            QWidget other;
            other.resize(100, 100);
            ShowActive(&other);
            ShowActive(form.get());
        } else if (how == "image hidden by a transfer") {
            focus->FocusWindow(platform::FakeWindowFocus::GameWindow);
            hotKey->Press();
            QVERIFY(form->MainImage->isHidden());
            while (form->TransferRunning())
                form->Timer_MsgDelayTimer();
            QVERIFY(form->MainImage->isVisible());
        } else {
            Move(*form, Qt::NoButton, 15, 645);
        }
        Move(*form, Qt::LeftButton, 25, 645);
        QCOMPARE(CellAt(2, 0), Platform);
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(CellAt(2, 0), Lava);
        QCOMPARE(CellAt(0, 0), Platform);
        ReleaseArena(25);
    }

    void ResetAndFillAllAreStepsOfTheirOwnWithinAStroke() {
        PressArena(5); // Platform at (0, 0)
        form->SwatchClick(Ice);
        form->Menu_Fill->trigger();
        Move(*form, Qt::RightButton, 15, 645); // Lava at (1, 0)
        form->Menu_Reset->trigger();
        Move(*form, Qt::LeftButton, 25, 645); // Ice at (2, 0)
        ReleaseArena(25);
        struct Counts {
            int lava, ice, platform;
        };
        // After the stroke and after each undo, the last one back to start-up.
        const Counts expected[] = {{CellTotal - 1, 1, 0}, {CellTotal, 0, 0},
                                   {1, CellTotal - 1, 0}, {0, CellTotal, 0},
                                   {CellTotal - 1, 0, 1}, {CellTotal, 0, 0}};
        for (const Counts& counts : expected) {
            QCOMPARE(CountOf(Lava), counts.lava);
            QCOMPARE(CountOf(Ice), counts.ice);
            QCOMPARE(CountOf(Platform), counts.platform);
            form->Menu_Undo->trigger();
        }
        QVERIFY(!CanUndo());
    }

    void MemoThenArenaThenFiveSelectsRevive() {
        ClickMemo();
        Type("abc");
        PressArena();
        ReleaseArena();
        Key(Qt::Key_5);
        QCOMPARE(form->SelectedCellType(), Revive);
        QCOMPARE(form->Memo_Description->Text(), QString("abc"));
    }

    void MemoThenStrokeThenCtrlZUndoesTheStroke() {
        ClickMemo();
        Type("abc");
        PressArena();
        Move(*form, Qt::LeftButton, 15, 645);
        ReleaseArena(15);
        QCOMPARE(CountOf(Platform), 2);
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(CountOf(Lava), CellTotal);
        QCOMPARE(form->Memo_Description->Text(), QString("abc"));
        // Back in the memo, Ctrl+Z is the memo's again.
        ClickMemo();
        Key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(form->Memo_Description->Text().size() < 3);
    }

    void MemoThenNewThenCtrlZUndoesNew() {
        form->Menu_Fill->trigger();
        ClickMemo();
        Type("abc");
        Key(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(CountOf(Lava), CellTotal);
        QVERIFY(form->Memo_Description->Text().isEmpty());
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(CountOf(Platform), CellTotal);
        QCOMPARE(form->Memo_Description->Text(), QString("abc"));
    }

    // Each way back to the arena, then 5: Revive is selected, the memo keeps its text.
    void EachWayBackToTheArenaTakesTheKeys_data() {
        QTest::addColumn<QString>("how");
        for (const char* how : {"arena", "swatch", "swatch label", "tool", "New", "Load", "drop"})
            QTest::newRow(how) << QString::fromLatin1(how);
    }
    void EachWayBackToTheArenaTakesTheKeys() {
        QFETCH(QString, how);
        ScratchFolder folder;
        const QString path = folder.filePath("kept.vrl");
        form->SaveArena(path);
        ClickMemo();
        Type("ab");
        const QString memoText = form->Memo_Description->Text();
        if (how == "arena") {
            PressArena();
            ReleaseArena();
        } else if (how == "swatch") {
            QTest::mouseClick(form->Img_Ice, Qt::LeftButton);
        } else if (how == "swatch label") {
            QTest::mouseClick(form->Label_Ice, Qt::LeftButton);
        } else if (how == "tool") {
            QTest::mouseClick(form->Radio_Flood, Qt::LeftButton);
        } else if (how == "New") {
            Key(Qt::Key_N, Qt::ControlModifier);
        } else if (how == "Load") {
            form->LoadArena(path);
        } else {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(path)});
            const QPoint centre = form->rect().center();
            QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(form.get(), &enter);
            QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(form.get(), &drop);
            QTRY_COMPARE(form->Label_FileStatus->text(), QString("Status: SAVED"));
        }
        QVERIFY(!form->Memo_Description->hasFocus());
        const QString shown = form->Memo_Description->Text();
        Key(Qt::Key_5);
        QCOMPARE(form->SelectedCellType(), Revive);
        QCOMPARE(form->Memo_Description->Text(), shown);
        if (how != "New" && how != "Load" && how != "drop")
            QCOMPARE(shown, memoText);
    }
};

} // namespace vorlath::test

VORLATH_UI_TEST_MAIN(vorlath::test::InputRoutingTest)
#include "input_routing_test.moc"
