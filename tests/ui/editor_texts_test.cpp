// The texts the logic reports as reasons and numbers, in the words the user
// reads when no translation is loaded.
#include "ui/editor_texts.h"

#include <QTest>

namespace vorlath::test {

class EditorTextsTest : public QObject {
    Q_OBJECT

  private slots:
    void ReasonsBecomeTheirTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("keystrokes not sent")
            << TransferMessageText(TransferMessage::KeystrokesNotSent)
            << "The keystrokes could not be sent to the game.";
        QTest::newRow("no game window") << TransferMessageText(TransferMessage::MakeGameActive)
                                        << "Make the game window active, then press F2.";
        QTest::newRow("focus lost")
            << TransferMessageText(TransferMessage::FocusLost)
            << "The transfer stopped because the game window lost the focus.";
        QTest::newRow("progress, first line")
            << ProgressText({1, 20})
            << QStringLiteral(u"Typing line 1 of 20 \u2013 press F2 to abort");
        QTest::newRow("progress, last line")
            << ProgressText({20, 20})
            << QStringLiteral(u"Typing line 20 of 20 \u2013 press F2 to abort");
        QTest::newRow("F2 taken")
            << HotKeyFailedReport(platform::HotKeyResult::AlreadyTaken)
            << "Hot key (F2) registry failed!\nThe reason: another program holds F2.\n";
        QTest::newRow("no display")
            << HotKeyFailedReport(platform::HotKeyResult::NoDisplay)
            << "Hot key (F2) registry failed!\nThe reason: there is no X11 display.\n";
        QTest::newRow("a name with a marker of its own")
            << TitleWithFileText("%1 %2.vrl") << QStringLiteral(u"Vorlath \u2013 %1 %2.vrl");
        QTest::newRow("fixed text, joined") << ReadFailedText + "/a/b.vrl"
                                            << "Failed to read file: /a/b.vrl";
    }
    void ReasonsBecomeTheirTexts() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }
};

} // namespace vorlath::test

QTEST_GUILESS_MAIN(vorlath::test::EditorTextsTest)
#include "editor_texts_test.moc"
