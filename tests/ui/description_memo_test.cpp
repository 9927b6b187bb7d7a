// The description memo takes at most 50 characters from the user, however they
// are entered, only characters that Windows-1252 holds, and shows a longer
// text that the program sets; what it shows is what a save writes.
#include "ui_test_support.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QToolTip>

namespace vorlath::test {

// Types text key by key, each key with its character as its text, as a
// keyboard layout that has them delivers them.
void TypeText(QWidget* target, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
    }
}

class DescriptionMemoTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DescriptionMemo> memo;

  private slots:
    void init() {
        memo = std::make_unique<DescriptionMemo>();
        memo->show();
        memo->setFocus();
    }
    void cleanup() { memo.reset(); }

    void TypingStopsAtFifty() {
        QTest::keyClicks(memo.get(), QString(60, 'a'));
        QCOMPARE(memo->toPlainText(), QString(50, 'a'));
        // Editing keys still work at the limit.
        QTest::keyClick(memo.get(), Qt::Key_Backspace);
        QTest::keyClicks(memo.get(), "bc");
        QCOMPARE(memo->toPlainText(), QString(49, 'a') + "b");
    }

    void ALineBreakCountsAsTwo() {
        QTest::keyClicks(memo.get(), QString(48, 'a'));
        QTest::keyClick(memo.get(), Qt::Key_Return);
        QTest::keyClick(memo.get(), Qt::Key_Return);
        QCOMPARE(memo->toPlainText(), QString(48, 'a') + "\n");
        QCOMPARE(DescriptionMemo::CountedLength(memo->toPlainText()), 50);
    }

    void APasteThatDoesNotFitIsRefusedWhole() {
        QTest::keyClicks(memo.get(), QString(45, 'a'));
        QApplication::clipboard()->setText("0123456789");
        memo->paste();
        QCOMPARE(memo->Text(), QString(45, 'a'));
        QApplication::clipboard()->setText("01234");
        memo->paste();
        QCOMPARE(memo->Text(), QString(45, 'a') + "01234");
        // A selection makes room for what replaces it.
        memo->selectAll();
        QApplication::clipboard()->setText("0123456789");
        memo->paste();
        QCOMPARE(memo->Text(), QString("0123456789"));
        // Line breaks are counted as held: CR LF, a lone CR and U+2028 take two each.
        memo->selectAll();
        QApplication::clipboard()->setText(QString(40, 'b') + "\r\n1\r2\u2028" + "3");
        memo->paste();
        QCOMPARE(memo->Text(), QString(40, 'b') + "\n1\n2\n3");
        QApplication::clipboard()->setText("x");
        memo->paste();
        QCOMPARE(DescriptionMemo::CountedLength(memo->Text()), 50);
    }

    void InputMethodTextThatDoesNotFitIsRefusedWhole() {
        QTest::keyClicks(memo.get(), QString(48, 'a'));
        QInputMethodEvent event;
        event.setCommitString(QString::fromUtf8("\xc3\xa4\xc3\xb6\xc3\xbc"));
        QApplication::sendEvent(memo.get(), &event);
        QCOMPARE(memo->Text(), QString(48, 'a'));
        QInputMethodEvent fits;
        fits.setCommitString(QString::fromUtf8("\xc3\xa4\xc3\xb6"));
        QApplication::sendEvent(memo.get(), &fits);
        QCOMPARE(memo->Text(), QString(48, 'a') + QString::fromUtf8("\xc3\xa4\xc3\xb6"));
    }

    // Whatever the modifiers, what a key inserts is counted: Ctrl+Alt is AltGr
    // on Windows, and Shift+Enter breaks the line too.
    void KeysThatInsertAreCountedWhateverTheModifiers_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("AltGr as Ctrl+Alt")
            << int(Qt::Key_Q) << int(Qt::ControlModifier | Qt::AltModifier) << "@"
            << "@";
        QTest::newRow("Alt") << int(Qt::Key_A) << int(Qt::AltModifier) << "a"
                             << "a";
        QTest::newRow("Ctrl+Alt+Shift")
            << int(Qt::Key_E) << int(Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)
            << QString::fromUtf8("\u00E9") << QString::fromUtf8("\u00E9");
        QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "\r"
                                     << "\n";
    }
    void KeysThatInsertAreCountedWhateverTheModifiers() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, inserted);
        const auto press = [&] {
            QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
            QApplication::sendEvent(memo.get(), &event);
        };
        QTest::keyClicks(memo.get(), QString(48, 'a'));
        for (int i = 0; i < 3; ++i)
            press();
        const QString expected = inserted == "\n" ? inserted : inserted + inserted;
        QCOMPARE(memo->Text(), QString(48, 'a') + expected);
    }

    // Refused whole, with the reason in a tooltip at the memo, by every way in.
    void CharactersOutsideWindows1252AreRefused_data() {
        QTest::addColumn<QString>("way");
        for (const char* way : {"key", "surrogate key", "paste", "drop", "input method"})
            QTest::newRow(way) << QString::fromLatin1(way);
    }
    void CharactersOutsideWindows1252AreRefused() {
        QFETCH(QString, way);
        QToolTip::hideText();
        QTest::keyClicks(memo.get(), "ok ");
        const QString text = QString::fromUtf8("\u00FC\u20AC\u041F"); // ü € П
        if (way == "key") {
            QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.right(1));
            QApplication::sendEvent(memo.get(), &event);
        } else if (way == "surrogate key") {
            QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                            QString::fromUtf8("\U0001F600"));
            QApplication::sendEvent(memo.get(), &event);
        } else if (way == "paste") {
            QApplication::clipboard()->setText(text);
            memo->paste();
        } else if (way == "drop") {
            QMimeData data;
            data.setText(text);
            const QPoint at = memo->viewport()->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(memo->viewport(), &enter);
            QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(memo->viewport(), &drop);
        } else {
            QInputMethodEvent event;
            event.setCommitString(text);
            QApplication::sendEvent(memo.get(), &event);
        }
        QCOMPARE(memo->Text(), QString("ok "));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(),
                 QString("The description holds only Western European characters (Windows-1252)."));

        // What the code page holds goes in as before.
        TypeText(memo.get(), QString::fromUtf8("\u00FC\u20AC"));
        QCOMPARE(memo->Text(), QString::fromUtf8("ok \u00FC\u20AC"));
    }

    void UndoAndRedoStayWithinTheLimit() {
        QTest::keyClicks(memo.get(), QString(30, 'a'));
        memo->selectAll();
        QTest::keyClicks(memo.get(), QString(60, 'b'));
        QCOMPARE(memo->toPlainText(), QString(50, 'b'));
        memo->undo();
        QVERIFY(DescriptionMemo::CountedLength(memo->toPlainText()) <= 50);
        memo->redo();
        QVERIFY(DescriptionMemo::CountedLength(memo->toPlainText()) <= 50);
    }

    // Typed into the window's memo and saved: the file holds what the memo shows.
    void WhatTheMemoShowsIsWhatSaveWrites() {
        ScratchFolder folder;
        TMainForm form(FakeGameKeyboard());
        form.show();
        form.Memo_Description->setFocus();
        TypeText(form.Memo_Description, QString::fromUtf8("Привет € ü"));
        QCOMPARE(form.Memo_Description->Text(), QString::fromUtf8(" € ü"));
        form.SaveArena(folder.filePath("typed.vrl"));
        QCOMPARE(ReadFile(folder.filePath("typed.vrl")).mid(2212, 5),
                 QByteArray(" \x80 \xFC\0", 5));
        QCOMPARE(form.Label_FileStatus->text(), QString("Status: SAVED"));
    }

    // A loaded description of 739 bytes with 20 lone LFs needs 759 bytes once
    // its line breaks are CR LF: an edit that leaves more than 750 is undone,
    // and no edit loses a character at save.
    void AnEditNeverLeavesMoreThanTheFileHolds() {
        ScratchFolder folder;
        QByteArray file(2964, '\0');
        file[0] = 3;
        file.replace(12, 2113, QByteArray(2113, ' '));
        QByteArray description(739, 'x');
        for (int i = 0; i < 20; ++i)
            description[30 * i + 5] = '\n';
        file.replace(2212, 739, description);
        const QString path = folder.filePath("lone.vrl");
        WriteFile(path, file);

        TMainForm form(FakeGameKeyboard());
        form.show();
        form.LoadArena(path);
        DescriptionMemo* memo = form.Memo_Description;
        const QString loaded = memo->Text();
        memo->setFocus();
        memo->moveCursor(QTextCursor::End);
        QTest::keyClick(memo, Qt::Key_Backspace);
        QTRY_COMPARE(memo->Text(), loaded);
        QCOMPARE(form.Label_FileStatus->text(), QString("Status: SAVED"));
        form.SaveArena(path);
        QCOMPARE(ReadFile(path), file);

        // Nine characters fewer fit exactly; every one left is written.
        memo->moveCursor(QTextCursor::End);
        for (int i = 0; i < 9; ++i)
            memo->moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
        QTest::keyClick(memo, Qt::Key_Delete);
        QCOMPARE(memo->Text(), loaded.left(loaded.size() - 9));
        form.SaveArena(path);
        const QByteArray written = ReadFile(path).mid(2212, 750);
        QCOMPARE(written.count("\r\n"), 20);
        QVERIFY(!written.contains('\0'));
        form.LoadArena(path);
        QCOMPARE(memo->Text(), loaded.left(loaded.size() - 9));
    }

    void ALongerTextSetByTheProgramIsShownWhole() {
        const QString loaded(750, 'x');
        memo->setPlainText(loaded);
        QCOMPARE(memo->toPlainText(), loaded);
        memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo.get(), "more");
        QCOMPARE(memo->toPlainText(), loaded);
        QTest::keyClick(memo.get(), Qt::Key_Backspace);
        QCOMPARE(memo->toPlainText().size(), 749);
        memo->undo();
        QCOMPARE(memo->toPlainText(), loaded);
    }
};

} // namespace vorlath::test

VORLATH_UI_TEST_MAIN(vorlath::test::DescriptionMemoTest)
#include "description_memo_test.moc"
