// The help window that "How to use" opens.
#include "ui_test_support.h"

#include "ui/UFormAbout.h"
#include "ui/help_text.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTextEdit>

namespace vorlath::test {

class HelpWindowTest : public QObject {
    Q_OBJECT

    struct Seen {
        QString text;
        QString version;
        QString caption;
        bool readOnly = false;
        bool modal = false;
        int scroll = -1;
        QSize size;
    };

    // Opens the help window from the menu bar, reads it and closes it with Exit.
    static Seen OpenAndRead(TMainForm& form) {
        Seen seen;
        AnswerNextModal([&seen](QWidget* modal) {
            auto* about = qobject_cast<QDialog*>(modal);
            QVERIFY(about);
            auto* text = Control<QTextEdit>(about, "RichEdit1");
            seen.text = text->toPlainText();
            seen.readOnly = text->isReadOnly();
            seen.scroll = text->verticalScrollBar()->value();
            seen.version = Control<QLabel>(about, "Label3")->text();
            seen.caption = about->windowTitle();
            seen.modal = about->isModal();
            seen.size = about->size();
            // Typing changes nothing.
            QTest::keyClicks(text, "typed");
            seen.text = text->toPlainText() == seen.text ? seen.text : QString("edited");
            QTest::mouseClick(Control<QPushButton>(about, "Button1"), Qt::LeftButton);
        });
        form.Howtouse1->trigger();
        return seen;
    }

  private slots:
    void ShowsTheHelpTextReadOnlyAndTheSameEachTime() {
        TMainForm form(FakeGameKeyboard());
        const Seen first = OpenAndRead(form);
        QCOMPARE(first.caption, QString("About ..."));
        QVERIFY(first.modal);
        QCOMPARE(first.size, QSize(648, 670));
        QCOMPARE(first.version, QString("Version 2.1"));
        QVERIFY(first.readOnly);
        QCOMPARE(first.scroll, 0);
        QCOMPARE(first.text, HelpText());
        // Gone once closed.
        QVERIFY(form.findChildren<TFormAbout*>().isEmpty());

        const Seen second = OpenAndRead(form);
        QCOMPARE(second.text, first.text);
        QCOMPARE(second.scroll, 0);
    }

    void HelpTextHasItsFortyFourLinesFirst() {
        const QStringList lines = HelpLines();
        QVERIFY(lines.size() > 44);
        QCOMPARE(lines[0], QString("> EDITING ARENA:"));
        QCOMPARE(lines[4], QString("        - click on the squares you want to change."));
        QCOMPARE(lines[10], QString());
        QCOMPARE(lines[16], QString("  TOO MANY PILLARS CAN CAUSE LAG IN GAME."));
        QCOMPARE(lines[22], QString("   Dont press any keys while code is typed."));
        QCOMPARE(lines[39], QString("> VERSION"));
        QVERIFY(lines[14].startsWith("   - ICE - has no special effect in "));
        QVERIFY(lines[40].startsWith("   High resolution custom terrains work in version "));
        QVERIFY(lines[42].contains("https://"));
        QVERIFY(lines[43].contains("https://"));
        QCOMPARE(HelpText().count('\n'), lines.size() - 1);
    }

    // The section on the painting tools and keys follows the first 44 lines.
    void HelpTextEndsWithThePaintingToolsAndKeys() {
        const QStringList lines = HelpLines();
        QCOMPARE(lines[44], QString());
        QCOMPARE(lines[45], QString("> MORE PAINTING TOOLS AND KEYS"));
        const QString section = lines.mid(45).join(u'\n');
        for (const char* named :
             {"Mirror left-right", "Mirror top-bottom", "Middle click", "Alt + left click",
              "Shift + click", "Export image", "Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+Shift+S", "F1",
              "1 to 7", "[ and ]", "B picks the brush", "G the flood fill",
              "a click on the arena, a swatch or a tool gives them back",
              "Western European characters only (Windows-1252)"})
            QVERIFY2(section.contains(QLatin1String(named)), named);
    }

    void HelpTextSaysWhereAFileOpenedWhileTheEditorRunsGoes() {
        const QStringList lines = HelpLines();
        const qsizetype section = lines.indexOf("> OPENING ARENA FILES");
        QVERIFY(section > 45);
        QCOMPARE(lines[section - 1], QString());
        QVERIFY(lines.mid(section).join(u' ').contains("opens in the running editor"));
    }

    // Every key of a menu item, and every key of the window's own, has its
    // row in the help's table of keys and mouse actions.
    void TheTableOfKeysNamesEveryKeyOfTheWindow() {
        const QStringList lines = HelpLines();
        const qsizetype section = lines.indexOf("> KEYS AND MOUSE");
        QVERIFY(section > 45);
        QCOMPARE(lines[section - 1], QString());
        // The rows follow to the end of the text: keys, a tab, the action.
        QSet<QString> keys;
        for (const QString& row : lines.mid(section + 1)) {
            const QStringList cells = row.split(u'\t');
            QVERIFY2(cells.size() == 2 && !cells[0].trimmed().isEmpty() &&
                         !cells[1].trimmed().isEmpty(),
                     qPrintable(row));
            keys.insert(cells[0].trimmed());
        }

        TMainForm form(FakeGameKeyboard());
        QList<QAction*> keyed;
        std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
            for (QAction* action : actions) {
                if (action->menu())
                    walk(action->menu()->actions());
                else if (!action->shortcuts().isEmpty())
                    keyed.append(action);
            }
        };
        walk(form.MainMenu1->actions());
        // The menus' keys this test knows of must be among those it found.
        for (QAction* known : {form.Menu_New, form.Menu_Save, form.Howtouse1, form.Menu_Redo})
            QVERIFY2(keyed.contains(known), qPrintable(known->objectName()));
        // Keys of the window itself, such as 1 to 7, B and G.
        for (QAction* action : form.actions())
            if (!action->shortcuts().isEmpty())
                keyed.append(action);

        for (QAction* action : keyed)
            for (const QKeySequence& shortcut : action->shortcuts()) {
                const QString key = shortcut.toString(QKeySequence::PortableText);
                QVERIFY2(keys.contains(key),
                         qPrintable(action->objectName() + ": no row for " + key));
            }
    }

    void ExitAndTheCloseBoxEndWithCancel() {
        for (bool closeBox : {false, true}) {
            TFormAbout about;
            QTimer::singleShot(0, &about, [&about, closeBox] {
                if (closeBox)
                    about.close();
                else
                    about.Button1->click();
            });
            QCOMPARE(about.exec(), TFormAbout::ModalResultCancel);
        }
    }
};

} // namespace vorlath::test

VORLATH_UI_TEST_MAIN(vorlath::test::HelpWindowTest)
#include "help_window_test.moc"
