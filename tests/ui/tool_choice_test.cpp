// The tool choice: a radio button, a Tools menu item and a key for each tool,
// always in step, with one tool chosen at a time.
#include "ui_test_support.h"

#include "ui/tool_choice.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

namespace vorlath::test {

class ToolChoiceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> form;

    // The tools whose radio button and menu item are checked, by name.
    QStringList Chosen() const {
        QStringList chosen;
        for (const ToolChoice& choice : ToolChoices()) {
            if ((form.get()->*choice.Radio)->isChecked())
                chosen << choice.RadioName;
            if ((form.get()->*choice.MenuItem)->isChecked())
                chosen << choice.MenuName;
        }
        return chosen;
    }
    static QStringList Both(const ToolChoice& choice) {
        return {choice.RadioName, choice.MenuName};
    }

  private slots:
    void init() {
        form = std::make_unique<TMainForm>(FakeGameKeyboard());
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { form.reset(); }

    void EveryToolHasItsControlsAndKey_data() {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("key");
        const auto row = [](EditTool tool, const char* radio, const char* caption,
                            const char* key) {
            QTest::newRow(radio) << static_cast<int>(tool) << QString(radio) << QString(caption)
                                 << QString(key);
        };
        row(EditTool::Brush, "Radio_Brush", "Brush", "B");
        row(EditTool::FloodFill, "Radio_Flood", "Flood fill", "G");
        row(EditTool::Select, "Radio_Select", "Select", "S");
        row(EditTool::Line, "Radio_Line", "Line", "L");
        row(EditTool::Rectangle, "Radio_Rectangle", "Rectangle", "R");
        row(EditTool::FilledRectangle, "Radio_FilledRectangle", "Filled rectangle", "Shift+R");
        row(EditTool::Ellipse, "Radio_Ellipse", "Ellipse", "E");
        row(EditTool::FilledEllipse, "Radio_FilledEllipse", "Filled ellipse", "Shift+E");
    }
    void EveryToolHasItsControlsAndKey() {
        QFETCH(int, tool);
        QFETCH(QString, radio);
        QFETCH(QString, caption);
        QFETCH(QString, key);
        const ToolChoice& choice = ChoiceOf(static_cast<EditTool>(tool));
        auto* button = Control<QRadioButton>(form.get(), qPrintable(radio));
        QCOMPARE(button, form.get()->*choice.Radio);
        QCOMPARE(button->text(), caption);
        auto* item = Control<QAction>(form.get(), choice.MenuName);
        QCOMPARE(item->text(), caption);
        QCOMPARE(item->shortcut().toString(), key);
        QVERIFY(Control<QMenu>(form.get(), "Menu_Tools")->actions().contains(item));

        // Each way of choosing: the key, the menu item, the radio button.
        QTest::keySequence(form.get(), QKeySequence(key));
        QCOMPARE(Chosen(), Both(choice));
        QTest::keySequence(form.get(), QKeySequence(choice.Tool == EditTool::Brush ? "G" : "B"));
        QVERIFY(!Chosen().contains(choice.RadioName));
        item->trigger();
        QCOMPARE(Chosen(), Both(choice));
        form->Radio_Flood->click();
        if (choice.Tool != EditTool::FloodFill) {
            QVERIFY(!item->isChecked());
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(Chosen(), Both(choice));
    }

    void RadioButtonsDoNotOverlapEachOtherOrTheControlsAround() {
        const QWidget* client = form->centralWidget();
        for (const ToolChoice& choice : ToolChoices()) {
            const QWidget* radio = form.get()->*choice.Radio;
            QVERIFY(client->rect().contains(radio->geometry()));
            QVERIFY2(radio->sizeHint().width() <= radio->width(), choice.RadioName);
            for (const QWidget* other : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (other != radio && other->isVisible())
                    QVERIFY2(!other->geometry().intersects(radio->geometry()),
                             qPrintable(QString(choice.RadioName) + " " + other->objectName()));
        }
    }

    void ToolsOtherThanTheBrushAndFloodFillPaintNothingOnAPress() {
        for (const ToolChoice& choice : ToolChoices()) {
            if (PaintsOnPointer(choice.Tool))
                continue;
            (form.get()->*choice.MenuItem)->trigger();
            Press(*form, Qt::LeftButton, 325, 325);
            Move(*form, Qt::LeftButton, 335, 325);
            Release(*form, Qt::LeftButton, 335, 325);
            QCOMPARE(form->ArenaState().Counts()[Lava], CellTotal);
        }
        form->Menu_ToolFlood->trigger();
        Press(*form, Qt::LeftButton, 325, 325);
        Release(*form, Qt::LeftButton, 325, 325);
        QCOMPARE(form->ArenaState().Counts()[Platform], CellTotal);
    }
};

} // namespace vorlath::test

VORLATH_UI_TEST_MAIN(vorlath::test::ToolChoiceTest)
#include "tool_choice_test.moc"
