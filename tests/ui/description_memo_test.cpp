// The description memo takes at most 50 characters from the user, however they
// are entered, and shows a longer text that the program sets.
#include "ui_test_support.h"

#include <QClipboard>
#include <QInputMethodEvent>

namespace vorlath::test {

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

    void PastingTakesWhatFits() {
        QTest::keyClicks(memo.get(), QString(45, 'a'));
        QApplication::clipboard()->setText("0123456789");
        memo->paste();
        QCOMPARE(memo->toPlainText(), QString(45, 'a') + "01234");
        // A selection makes room for what replaces it.
        memo->selectAll();
        memo->paste();
        QCOMPARE(memo->toPlainText(), QString("0123456789"));
    }

    void InputMethodCommitsAreCut() {
        QTest::keyClicks(memo.get(), QString(48, 'a'));
        QInputMethodEvent event;
        event.setCommitString(QString::fromUtf8("\xc3\xa4\xc3\xb6\xc3\xbc"));
        QApplication::sendEvent(memo.get(), &event);
        QCOMPARE(memo->toPlainText(), QString(48, 'a') + QString::fromUtf8("\xc3\xa4\xc3\xb6"));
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
