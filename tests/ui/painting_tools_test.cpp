// The painting tools of the menus and the mouse in the window: mirror painting
// and its axes, picking a type, straight lines, the keys, and the arena image
// export.
#include "ui_test_support.h"

#include "arena/view/image_file.h"
#include "support/cell_pixels.h"
#include "ui/terrain_swatches.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace vorlath::test {

namespace {

QAction* Item(TMainForm& form, const char* name) {
    return Control<QAction>(&form, name);
}

} // namespace

class PaintingToolsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> form;
    std::unique_ptr<ScratchFolder> folder;

    void ShowAndActivate() {
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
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

    void MirrorItemsRepeatPressesAndDragsAtTheMirrorPlaces() {
        Item(*form, "Menu_MirrorLeftRight")->trigger();
        Press(*form, Qt::LeftButton, X(1), Y(2));
        Move(*form, Qt::RightButton, X(5), Y(2)); // nothing there: Lava on Lava
        form->SwatchClick(Ice);
        Move(*form, Qt::LeftButton, X(6), Y(3));
        QCOMPARE(form->ArenaState().Cell(1, 2), Platform);
        QCOMPARE(form->ArenaState().Cell(63, 2), Platform);
        QCOMPARE(form->ArenaState().Cell(58, 3), Ice);
        QCOMPARE(form->ArenaState().Counts()[Platform] + form->ArenaState().Counts()[Ice], 4);

        Item(*form, "Menu_MirrorTopBottom")->trigger();
        form->Track_BrushSize->setValue(2);
        QTest::mouseClick(form->Radio_Flood, Qt::LeftButton);
        Press(*form, Qt::LeftButton, X(20), Y(20)); // fills all Lava with Ice
        QCOMPARE(form->ArenaState().Counts()[Ice], CellTotal - 2);

        Item(*form, "Menu_MirrorLeftRight")->trigger();
        Item(*form, "Menu_MirrorTopBottom")->trigger();
        QTest::mouseClick(form->Radio_Brush, Qt::LeftButton);
        form->Track_BrushSize->setValue(1);
        Press(*form, Qt::RightButton, X(10), Y(10));
        QCOMPARE(form->ArenaState().Counts()[Lava], 1);
    }

    void TheMirrorAxesShowOnScreenOnlyWhileAMirrorIsOn() {
        ShowAndActivate();
        const auto shown = [this] {
            return form->MainImage->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        const QRgb white = Rgb(255, 255, 255);
        Item(*form, "Menu_MirrorLeftRight")->trigger();
        QImage screen = shown();
        for (const int y : {0, 100, 649}) {
            QCOMPARE(screen.pixel(324, y) & 0xFFFFFF, white);
            QCOMPARE(screen.pixel(325, y) & 0xFFFFFF, white);
        }
        QVERIFY((screen.pixel(323, 100) & 0xFFFFFF) != white);
        QVERIFY((screen.pixel(100, 324) & 0xFFFFFF) != white);
        Item(*form, "Menu_MirrorTopBottom")->trigger();
        // Cells painted under a line leave it on top.
        form->Track_BrushSize->setValue(15);
        Press(*form, Qt::LeftButton, 325, 325);
        screen = shown();
        QCOMPARE(screen.pixel(100, 324) & 0xFFFFFF, white);
        QCOMPARE(screen.pixel(330, 325) & 0xFFFFFF, white);
        QCOMPARE(screen.pixel(325, 330) & 0xFFFFFF, white);
        // Never in the bitmap.
        QCOMPARE(Pixel(*form, 325, 333), Slate);
        Item(*form, "Menu_MirrorLeftRight")->trigger();
        Item(*form, "Menu_MirrorTopBottom")->trigger();
        QCOMPARE(shown(), form->MainImage->Bitmap());
    }

    void PickingSelectsTheTypeUnderThePointer_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("middle") << int(Qt::MiddleButton) << int(Qt::NoModifier);
        QTest::newRow("alt left") << int(Qt::LeftButton) << int(Qt::AltModifier);
        QTest::newRow("alt shift left")
            << int(Qt::LeftButton) << int(Qt::AltModifier | Qt::ShiftModifier);
    }
    void PickingSelectsTheTypeUnderThePointer() {
        QFETCH(int, button);
        QFETCH(int, modifiers);
        form->SwatchClick(Revive);
        Press(*form, Qt::LeftButton, X(4), Y(4));
        form->SaveArena(folder->filePath("picked.vrl"));
        form->SwatchClick(Ice);
        QTest::mouseClick(form->Radio_Flood, Qt::LeftButton);
        const auto pick = [&](int column, int row) {
            Press(*form, Qt::MouseButton(button), X(column), Y(row),
                  Qt::KeyboardModifiers(modifiers));
        };
        pick(4, 4);
        QCOMPARE(form->SelectedCellType(), Revive);
        QCOMPARE(form->Label_Revive->Colour(), LitLabelColour);
        QVERIFY(form->Label_Ice->Colour() != LitLabelColour);
        pick(9, 9);
        QCOMPARE(form->SelectedCellType(), Lava);
        pick(3, 65); // the top pixel row: off the grid, nothing picked
        QCOMPARE(form->SelectedCellType(), Lava);
        QCOMPARE(form->ArenaState().Counts()[Revive], 1);
        QCOMPARE(form->Label_FileStatus->text(), QString("Status: SAVED"));
    }

    void ShiftPaintsAStraightLineFromTheCellLastPainted() {
        // Nothing painted yet: an ordinary press.
        Press(*form, Qt::LeftButton, X(2), Y(2), Qt::ShiftModifier);
        QCOMPARE(form->ArenaState().Counts()[Platform], 1);
        Press(*form, Qt::LeftButton, X(2), Y(9), Qt::ShiftModifier);
        for (int row = 2; row <= 9; ++row)
            QCOMPARE(form->ArenaState().Cell(2, row), Platform);
        Press(*form, Qt::RightButton, X(4), Y(9), Qt::ShiftModifier);
        QCOMPARE(form->ArenaState().Counts()[Platform], 7);
        QCOMPARE(Pixel(*form, X(2), Y(9)), Maroon);
        QCOMPARE(Pixel(*form, X(2), Y(8)), Slate);
    }

    // Paint (60,60), put another arena in place, Shift+click (50,55): an
    // ordinary press, as the cell painted belonged to the arena before.
    void AShiftLineNeverStartsInTheArenaBefore_data() {
        QTest::addColumn<QString>("replace");
        QTest::newRow("New") << "New";
        QTest::newRow("Load") << "Load";
        QTest::newRow("Undo of a New") << "Undo";
    }
    void AShiftLineNeverStartsInTheArenaBefore() {
        QFETCH(QString, replace);
        const QString path = folder->filePath("plain.vrl");
        form->SaveArena(path);
        if (replace == "Undo")
            form->Menu_New->trigger();
        Press(*form, Qt::LeftButton, X(60), Y(60));
        Release(*form, Qt::LeftButton, X(60), Y(60));
        if (replace == "New")
            form->Menu_New->trigger();
        else if (replace == "Load")
            QVERIFY(form->LoadArena(path));
        else {
            form->Menu_Undo->trigger();
            form->Menu_Undo->trigger();
        }
        QCOMPARE(form->ArenaState().Counts()[Platform], 0);
        Press(*form, Qt::LeftButton, X(50), Y(55), Qt::ShiftModifier);
        QCOMPARE(form->ArenaState().Counts()[Platform], 1);
        QCOMPARE(form->ArenaState().Cell(50, 55), Platform);
    }

    void EachActionIsOneUndoStep_data() {
        QTest::addColumn<int>("action");
        QTest::newRow("press, four-way mirror") << 0;
        QTest::newRow("stroke, left-right mirror") << 1;
        QTest::newRow("flood fill, top-bottom mirror") << 2;
        QTest::newRow("straight line, four-way mirror") << 3;
        QTest::newRow("pick") << 4;
    }
    void EachActionIsOneUndoStep() {
        QFETCH(int, action);
        // A first step, so that one undo must stop at it.
        form->SwatchClick(Revive);
        Press(*form, Qt::LeftButton, X(30), Y(40));
        Release(*form, Qt::LeftButton, X(30), Y(40));
        const TypeCounts before = form->ArenaState().Counts();
        const ArenaGrid beforeGrid = form->ArenaState().Grid();
        form->SwatchClick(Ice);
        form->Track_BrushSize->setValue(3);
        const bool leftRight = action == 0 || action == 1 || action == 3;
        const bool topBottom = action == 0 || action == 2 || action == 3;
        if (leftRight)
            Item(*form, "Menu_MirrorLeftRight")->trigger();
        if (topBottom)
            Item(*form, "Menu_MirrorTopBottom")->trigger();
        switch (action) {
        case 0:
            Press(*form, Qt::LeftButton, X(5), Y(6));
            Release(*form, Qt::LeftButton, X(5), Y(6));
            break;
        case 1:
            Press(*form, Qt::LeftButton, X(5), Y(6));
            for (int column = 6; column <= 20; ++column)
                Move(*form, Qt::LeftButton, X(column), Y(6 + column / 4));
            Release(*form, Qt::LeftButton, X(20), Y(11));
            break;
        case 2:
            QTest::mouseClick(form->Radio_Flood, Qt::LeftButton);
            Press(*form, Qt::LeftButton, X(10), Y(10));
            Release(*form, Qt::LeftButton, X(10), Y(10));
            break;
        case 3:
            Press(*form, Qt::LeftButton, X(12), Y(20), Qt::ShiftModifier);
            Release(*form, Qt::LeftButton, X(12), Y(20));
            break;
        case 4:
            Press(*form, Qt::MiddleButton, X(30), Y(40));
            Release(*form, Qt::MiddleButton, X(30), Y(40));
            QCOMPARE(form->SelectedCellType(), Revive);
            QCOMPARE(form->ArenaState().Grid(), beforeGrid);
            break;
        }
        const ArenaGrid afterGrid = form->ArenaState().Grid();
        QCOMPARE(afterGrid != beforeGrid, action != 4);

        form->Menu_Undo->trigger();
        if (action == 4) {
            // The pick was no step: the undo took the first press back.
            QCOMPARE(form->ArenaState().Counts()[Lava], CellTotal);
            return;
        }
        QCOMPARE(form->ArenaState().Grid(), beforeGrid);
        QCOMPARE(form->ArenaState().Counts(), before);
        QCOMPARE(Pixel(*form, X(5), Y(6)), Maroon);
        QVERIFY(form->Menu_Undo->isEnabled()); // the first press is still there
        form->Menu_Redo->trigger();
        QCOMPARE(form->ArenaState().Grid(), afterGrid);
    }

    void KeysAct_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("effect");
        QTest::addColumn<bool>("inMemo");
        struct Key {
            const char* name;
            int key;
            int modifiers;
            const char* effect;
        };
        const Key keys[] = {
            {"1", Qt::Key_1, 0, "type 0"},
            {"4", Qt::Key_4, 0, "type 3"},
            {"7", Qt::Key_7, 0, "type 6"},
            {"]", Qt::Key_BracketRight, 0, "size 4"},
            {"[", Qt::Key_BracketLeft, 0, "size 2"},
            {"G", Qt::Key_G, 0, "flood"},
            {"B", Qt::Key_B, 0, "brush"},
            {"Ctrl+N", Qt::Key_N, Qt::ControlModifier, "new"},
            {"Ctrl+O", Qt::Key_O, Qt::ControlModifier, "OpenDialog_Load"},
            {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, "SaveDialog_1"},
            {"Ctrl+Shift+S", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, "SaveDialog_1"},
            {"F1", Qt::Key_F1, 0, "help"},
        };
        for (const Key& k : keys)
            for (const bool inMemo : {false, true})
                QTest::addRow("%s %s", k.name, inMemo ? "in memo" : "elsewhere")
                    << k.key << k.modifiers << QString(k.effect) << inMemo;
    }
    void KeysAct() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, effect);
        QFETCH(bool, inMemo);
        ShowAndActivate();
        form->Track_BrushSize->setValue(3);
        QTest::mouseClick(form->Radio_Flood, Qt::LeftButton);
        form->Menu_Fill->trigger();
        QWidget* target = inMemo ? static_cast<QWidget*>(form->Memo_Description)
                                 : static_cast<QWidget*>(form->Track_BrushSize);
        target->setFocus();
        QString modal;
        if (effect.contains("Dialog") || effect == "help")
            AnswerNextModal([&modal](QWidget* window) {
                modal = window->objectName();
                window->close();
            });
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        // Plain keys type into the memo instead of acting.
        const bool acts = modifiers != 0 || key == Qt::Key_F1 || !inMemo;
        if (effect.startsWith("type"))
            QCOMPARE(form->SelectedCellType(), acts ? effect.mid(5).toInt() : CellType(Platform));
        else if (effect.startsWith("size"))
            QCOMPARE(form->Track_BrushSize->value(), acts ? effect.mid(5).toInt() : 3);
        else if (effect == "flood" || effect == "brush")
            QCOMPARE(form->Radio_Flood->isChecked(), acts ? effect == "flood" : true);
        else if (effect == "new")
            QCOMPARE(form->ArenaState().Counts()[Lava], CellTotal);
        else if (effect == "help")
            QCOMPARE(modal, QString("FormAbout"));
        else
            QCOMPARE(modal, effect);
        QCOMPARE(form->Radio_Brush->isChecked(), !form->Radio_Flood->isChecked());
        QCOMPARE(form->Memo_Description->toPlainText().isEmpty(), acts);
    }

    void F2IsNoShortcut() {
        for (QAction* action : form->findChildren<QAction*>())
            QVERIFY2(!action->shortcut().toString().contains("F2"),
                     qPrintable(action->objectName()));
    }

    void WithPngExtension_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "/a/arena"
                                      << "/a/arena.png";
        QTest::newRow("png") << "/a/arena.png"
                             << "/a/arena.png";
        QTest::newRow("capitals") << "/a/arena.PNG"
                                  << "/a/arena.PNG";
        QTest::newRow("other extension") << "/a/arena.jpg"
                                         << "/a/arena.jpg.png";
        QTest::newRow("an arena file") << "/a/victim.vrl"
                                       << "/a/victim.vrl.png";
        QTest::newRow("png inside the name") << "/a/arena.png.vrl"
                                             << "/a/arena.png.vrl.png";
        QTest::newRow("mixed case") << "/a/arena.pNg"
                                    << "/a/arena.pNg";
        QTest::newRow("dot in the folder") << "/a.b/arena"
                                           << "/a.b/arena.png";
        QTest::newRow("hidden name") << "/a/.arena"
                                     << "/a/.arena.png";
        QTest::newRow("trailing dot") << "/a/arena."
                                      << "/a/arena.png";
    }
    void WithPngExtension() {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QCOMPARE(vorlath::WithPngExtension(chosen), written);
    }

    void ExportWritesTheBitmapAsA650PixelPng_data() {
        QTest::addColumn<bool>("borders");
        QTest::addColumn<bool>("mirrors");
        QTest::newRow("borders on") << true << false;
        QTest::newRow("borders off") << false << false;
        QTest::newRow("mirrors on") << true << true;
    }
    void ExportWritesTheBitmapAsA650PixelPng() {
        QFETCH(bool, borders);
        QFETCH(bool, mirrors);
        form->SwatchClick(LavaPillar);
        form->Track_BrushSize->setValue(5);
        Press(*form, Qt::LeftButton, X(10), Y(50));
        form->SwatchClick(Revive);
        Press(*form, Qt::LeftButton, X(40), Y(12));
        if (!borders)
            QTest::mouseClick(form->Check_Borders, Qt::LeftButton);
        if (mirrors) {
            Item(*form, "Menu_MirrorLeftRight")->trigger();
            Item(*form, "Menu_MirrorTopBottom")->trigger();
        }
        QString dialogName;
        AnswerNext<QFileDialog>([&](QFileDialog* dialog) {
            dialogName = dialog->objectName();
            QCOMPARE(dialog->nameFilters(), QStringList("PNG image (*.png)"));
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            QCOMPARE(QDir(dialog->directory()).dirName(), QString("arenas"));
            dialog->selectFile(folder->filePath("picture"));
            static_cast<QDialog*>(dialog)->accept();
        });
        Item(*form, "Menu_ExportImage")->trigger();
        QCOMPARE(dialogName, QString("SaveDialog_Image"));

        QImage written(folder->filePath("picture.png"), "PNG");
        QCOMPARE(written.size(), QSize(650, 650));
        QCOMPARE(written.convertToFormat(QImage::Format_RGB32), form->MainImage->Bitmap());
        QCOMPARE(written.pixel(X(10), Y(50)) & 0xFFFFFF, Grey); // the pillar mark
        QCOMPARE(written.pixel(0, 0) & 0xFFFFFF, borders ? Black : Maroon);
        QCOMPARE(form->Label_FileStatus->text(), QString("Status: NEW"));
    }

    // The name is made to end in ".png" first; then an existing file is
    // replaced only when the user agrees.
    void ExportNeverReplacesAFileUnasked_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("existing");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<bool>("asked");
        QTest::newRow("an arena file's name") << "victim.vrl"
                                              << "victim.vrl.png"
                                              << "victim.vrl" << false << false;
        QTest::newRow("another picture format") << "photo.jpg"
                                                << "photo.jpg.png"
                                                << "photo.jpg" << false << false;
        QTest::newRow("an existing picture, kept") << "old.png"
                                                   << "old.png"
                                                   << "old.png" << false << true;
        QTest::newRow("an existing picture, replaced") << "old.png"
                                                       << "old.png"
                                                       << "old.png" << true << true;
        QTest::newRow("a name that becomes an existing picture") << "old"
                                                                 << "old.png"
                                                                 << "old.png" << false << true;
        QTest::newRow("capitals, kept") << "OLD.PNG"
                                        << "OLD.PNG"
                                        << "OLD.PNG" << false << true;
    }
    void ExportNeverReplacesAFileUnasked() {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QFETCH(QString, existing);
        QFETCH(bool, replace);
        QFETCH(bool, asked);
        const QByteArray old("not the export");
        WriteFile(folder->filePath(existing), old);
        AnswerNext<QFileDialog>([&](QFileDialog* dialog) {
            dialog->selectFile(folder->filePath(chosen));
            static_cast<QDialog*>(dialog)->accept();
        });
        int questions = 0;
        QString question;
        if (asked) {
            AnswerNext<QMessageBox>([&](QMessageBox* box) {
                ++questions;
                question = box->text();
                QCOMPARE(box->textFormat(), Qt::PlainText);
                box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            });
        }
        Item(*form, "Menu_ExportImage")->trigger();
        QCOMPARE(questions, asked ? 1 : 0);
        if (asked)
            QVERIFY2(question.endsWith(folder->filePath(written)), qPrintable(question));
        const bool exported = !asked || replace;
        QImage picture(folder->filePath(written), "PNG");
        QCOMPARE(picture.size(), exported ? QSize(650, 650) : QSize(0, 0));
        if (existing != written || !exported)
            QCOMPARE(ReadFile(folder->filePath(existing)), old);
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files).size(), existing == written ? 1 : 2);
    }

    void AFailedExportShowsItsMessageAndChangesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("a folder") << "taken.png";
        QTest::newRow("a missing folder") << "missing/picture.png";
    }
    void AFailedExportShowsItsMessageAndChangesNothing() {
        QFETCH(QString, name);
        QVERIFY(QDir(folder->path()).mkdir("taken.png"));
        const QString saved = folder->filePath("kept.vrl");
        form->SaveArena(saved);
        const QStringList before =
            QDir(folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QString message;
        ReadNextMessage(&message);
        form->ExportImage(folder->filePath(name));
        QCOMPARE(message, "Failed to write file: " + folder->filePath(name));
        QCOMPARE(QDir(folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QVERIFY(QDir(folder->filePath("taken.png")).isEmpty());
        QCOMPARE(form->Label_FileStatus->text(), QString("Status: SAVED"));
        QCOMPARE(form->Label_FileName->text(), "File: " + saved);
    }
};

} // namespace vorlath::test

VORLATH_UI_TEST_MAIN(vorlath::test::PaintingToolsTest)
#include "painting_tools_test.moc"
