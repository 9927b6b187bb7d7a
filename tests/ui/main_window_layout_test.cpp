// The window as it stands right after start-up: controls, texts, fonts,
// colours, menus, tab order and the drawn arena.
#include "ui_test_support.h"

#include "ui/caption_label.h"
#include "ui/framed_panel.h"
#include "ui/terrain_swatches.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

namespace vorlath::test {

class MainWindowLayoutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> form;

  private slots:
    void init() { form = std::make_unique<TMainForm>(FakeGameKeyboard()); }
    void cleanup() { form.reset(); }

    void WindowStartsAtItsClientSize() {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(form->windowTitle(), QString("Vorlath"));
        QCOMPARE(QApplication::applicationName(), QString("Vorlath"));
        QCOMPARE(form->centralWidget()->size(), QSize(1045, 724));
        QCOMPARE(form->centralWidget()->y(), form->MainMenu1->height());
        // The window can be resized; the arena's view takes the room.
        QVERIFY(form->minimumSize().width() < 1045 && form->minimumSize().height() < 724);
        QVERIFY(form->maximumSize().width() > 1045 && form->maximumSize().height() > 724);
        QCOMPARE(form->centralWidget()->palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::Base));
        QCOMPARE(form->pos(), QPoint(293, 177));
    }

    void ControlsStandWhereTheLayoutPutsThem_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        const auto row = [](const char* name, int x, int y, int w, int h) {
            QTest::newRow(name) << QString(name) << QRect(x, y, w, h);
        };
        row("MainImage", 8, 8, 650, 650);
        const char* images[] = {"Img_Lava",           "Img_LavaPillar", "Img_Platform",
                                "Img_PlatformPillar", "Img_Revive",     "Img_Ice",
                                "Img_Special"};
        for (int k = 0; k < 7; ++k)
            row(images[k], 680, 32 + 32 * k, 30, 30);
        row("Combo_TerrainStyle", 872, 32, 145, 21);
        row("Combo_PillarStyle", 872, 88, 145, 21);
        row("Track_BrushSize", 688, 296, 177, 33);
        row("Radio_Brush", 688, 336, 113, 17);
        row("Radio_Flood", 688, 360, 113, 17);
        row("Memo_Description", 672, 432, 369, 105);
        row("Panel1", 664, 552, 377, 105);
        row("Btn_Load", 8, 8, 81, 25);
        row("Btn_Save", 8, 40, 81, 25);
        row("Btn_SaveAs", 8, 72, 81, 25);
        row("Label_FileName", 94, 9, 283, 64);
        row("Check_Borders", 560, 664, 97, 17);
    }
    void ControlsStandWhereTheLayoutPutsThem() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        auto* widget = form->findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), geometry);
    }

    void LabelsHaveTheirCaptionsPlacesAndFonts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        const auto row = [](const char* name, const char* caption, int x, int y, int pixels,
                            bool bold = false) {
            QTest::newRow(name) << QString(name) << QString(caption) << QPoint(x, y) << pixels
                                << bold;
        };
        row("Label1", "Terrain type:", 680, 8, 13);
        row("Label_Lava", "Lava                ", 720, 40, 11, true);
        row("Label_LavaPillar", "Lava + Pillar     ", 720, 72, 11, true);
        row("Label_Platform", "Platform           ", 720, 104, 11, true);
        row("Label_PlatformPillar", "Platform + Pillar", 720, 136, 11, true);
        row("Label_Revive", "Revive Area     ", 720, 168, 11, true);
        row("Label_Ice", "Ice (not supported in map)", 720, 200, 11, true);
        row("Label_Special", "Special (experimental)", 720, 232, 11, true);
        row("Label_TerrainStyle", "Terrain style", 872, 8, 13);
        row("Label_PillarStyle", "Pillar style", 872, 64, 13);
        row("Label_BrushSize", "Brush size: 1", 688, 272, 13, true);
        row("Label_HowToClick", "Left click/hold to use selected type", 816, 336, 12);
        row("Label_HowToClear", "Right click/hold to use LAVA", 815, 352, 12);
        row("Label_Pos", "Pos", 815, 368, 11);
        row("Label_Description", "Description:", 674, 409, 13);
        row("Label_FileName", "File: <new file>", 94, 9, 15);
        row("Label_FileStatus", "Status: NEW", 94, 81, 15);
        row("Label_Status", "    ", 688, 616, 11);
        row("Label2", "Press F2 in game to enter arena code", 8, 664, 16);
        row("Label_WarningR", "No revive areas defined.", 8, 696, 13);
        row("Label_WarningP", "    ", 328, 696, 13);
    }
    void LabelsHaveTheirCaptionsPlacesAndFonts() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QPoint, position);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        auto* label = form->findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->pos(), position);
        QCOMPARE(label->font().pixelSize(), pixelSize);
        QCOMPARE(label->font().bold(), bold);
    }

    void ColouredTextsHaveTheirColours() {
        const auto text = [this](const char* name) {
            return Control<QLabel>(form.get(), name)->palette().color(QPalette::WindowText);
        };
        QCOMPARE(text("Label_HowToClick"), QColor(0, 128, 0));
        QCOMPARE(text("Label_HowToClear"), QColor(213, 0, 0));
        QCOMPARE(text("Label_WarningR"), QColor(255, 0, 0));
        QCOMPARE(text("Label_WarningP"), QColor(255, 0, 0));
    }

    void SwatchLabelsAreAsWideAsTheirPaddedCaptions() {
        // The trailing spaces count: the lit background covers them.
        auto* label = Control<QLabel>(form.get(), "Label_Lava");
        QCOMPARE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text()));
    }

    void ControlsStartWithTheirSettings() {
        auto* track = Control<QSlider>(form.get(), "Track_BrushSize");
        QCOMPARE(track->orientation(), Qt::Horizontal);
        QCOMPARE(track->minimum(), 1);
        QCOMPARE(track->maximum(), 15);
        QCOMPARE(track->value(), 1);
        QCOMPARE(track->pageStep(), 1);
        QCOMPARE(track->tickInterval(), 1);
        QCOMPARE(track->tickPosition(), QSlider::TicksBelow);
        QVERIFY(Control<QRadioButton>(form.get(), "Radio_Brush")->isChecked());
        QVERIFY(!Control<QRadioButton>(form.get(), "Radio_Flood")->isChecked());
        QVERIFY(Control<QCheckBox>(form.get(), "Check_Borders")->isChecked());
        QCOMPARE(Control<QCheckBox>(form.get(), "Check_Borders")->font().pixelSize(), 12);
        QCOMPARE(form->MainImage->cursor().shape(), Qt::CrossCursor);
        QVERIFY(!form->Timer_MsgDelay->isActive());

        auto* terrain = Control<QComboBox>(form.get(), "Combo_TerrainStyle");
        QCOMPARE(terrain->currentText(), QString("Random"));
        QCOMPARE(terrain->count(), 6);
        QCOMPARE(terrain->itemText(5), QString("5 Moon"));
        QVERIFY(!terrain->isEditable());
        auto* pillar = Control<QComboBox>(form.get(), "Combo_PillarStyle");
        QCOMPARE(pillar->currentText(), QString("Random"));
        QCOMPARE(pillar->count(), 4);
        QCOMPARE(pillar->itemText(3), QString("3 Trees"));

        QVERIFY(form->Memo_Description->toPlainText().isEmpty());
        QCOMPARE(form->Memo_Description->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(Control<QPushButton>(form.get(), "Btn_SaveAs")->text(), QString("Save As"));
        QCOMPARE(Control<QPushButton>(form.get(), "Btn_Load")->parentWidget(), form->Panel1);
    }

    void OnlyThePlatformLabelIsLit() {
        const char* labels[] = {"Label_Lava",           "Label_LavaPillar", "Label_Platform",
                                "Label_PlatformPillar", "Label_Revive",     "Label_Ice",
                                "Label_Special"};
        for (const char* name : labels) {
            const QColor expected = QString(name) == "Label_Platform"
                                        ? LitLabelColour
                                        : QApplication::palette().color(QPalette::Base);
            QCOMPARE(Control<CaptionLabel>(form.get(), name)->Colour(), expected);
        }
        QCOMPARE(form->SelectedCellType(), Platform);
    }

    void MenusHoldTheirItems() {
        const QList<QAction*> bar = form->MainMenu1->actions();
        QCOMPARE(bar.size(), 5);
        QCOMPARE(bar[0]->text(), QString("File"));
        QCOMPARE(bar[1]->text(), QString("Edit"));
        QCOMPARE(bar[2]->text(), QString("View"));
        QCOMPARE(bar[3]->text(), QString("Tools"));
        QCOMPARE(bar[4]->text(), QString("How to use"));
        QCOMPARE(bar[4]->objectName(), QString("Howtouse1"));
        QVERIFY(!bar[4]->menu()); // a command on the bar itself

        // Each item as name=caption, and its key after a space; "=" a separator.
        const auto items = [this](const char* menu) {
            QStringList items;
            for (QAction* action : Control<QMenu>(form.get(), menu)->actions()) {
                QString item = action->objectName() + "=" + action->text();
                if (!action->shortcut().isEmpty())
                    item += " " + action->shortcut().toString();
                items << item;
            }
            return items;
        };
        QCOMPARE(items("Menu_File"),
                 QStringList({"Menu_New=New Ctrl+N", "Menu_Load=Load Ctrl+O",
                              "Menu_OpenRecent=Open Recent", "Menu_Save=Save Ctrl+S",
                              "Manu_Save=Save as Ctrl+Shift+S", "=",
                              "Menu_RestoreUnsaved=Restore Unsaved Arena", "=",
                              QString::fromUtf8("Menu_ExportImage=Export image\u2026"),
                              QString::fromUtf8("Menu_ImportImage=Import image\u2026")}));
        QCOMPARE(items("Menu_Edit"),
                 QStringList({"Menu_Reset=Reset",
                              "Menu_Fill=Fill All",
                              "=",
                              "Menu_Undo=Undo Ctrl+Z",
                              "Menu_Redo=Redo Ctrl+Y",
                              "=",
                              "Menu_MirrorLeftRight=Mirror left-right",
                              "Menu_MirrorTopBottom=Mirror top-bottom",
                              "=",
                              "Menu_CopyImage=Copy Image Ctrl+Shift+C",
                              "Menu_PasteImage=Paste Image as Arena Ctrl+Shift+V",
                              "=",
                              "Menu_Copy=Copy Ctrl+C",
                              "Menu_Cut=Cut Ctrl+X",
                              "Menu_Paste=Paste Ctrl+V",
                              "Menu_Delete=Delete Del",
                              "Menu_SelectAll=Select All Ctrl+A",
                              "=",
                              "Menu_FlipLeftRight=Flip Stamp Left-Right X",
                              "Menu_FlipTopBottom=Flip Stamp Top-Bottom Y",
                              "Menu_TurnClockwise=Turn Stamp Clockwise Z",
                              "Menu_TurnCounterClockwise=Turn Stamp Counter-Clockwise Shift+Z"}));
        QCOMPARE(items("Menu_View"),
                 QStringList({"Menu_ZoomIn=Zoom In Ctrl++", "Menu_ZoomOut=Zoom Out Ctrl+-",
                              "Menu_ActualSize=Actual Size Ctrl+0",
                              "Menu_FitToWindow=Fit to Window Ctrl+9"}));
        QCOMPARE(bar[4]->shortcut(), QKeySequence(Qt::Key_F1));
        for (const char* mirror : {"Menu_MirrorLeftRight", "Menu_MirrorTopBottom"}) {
            QVERIFY(Control<QAction>(form.get(), mirror)->isCheckable());
            QVERIFY(!Control<QAction>(form.get(), mirror)->isChecked());
        }
    }

    void TabGoesThroughTheControlsInOrder() {
        QStringList order;
        QWidget* widget = Control<QWidget>(form.get(), "Track_BrushSize");
        for (int i = 0; i < 10; ++i) {
            order << widget->objectName();
            do
                widget = widget->nextInFocusChain();
            while (!(widget->focusPolicy() & Qt::TabFocus));
        }
        QCOMPARE(order, QStringList({"Track_BrushSize", "Radio_Brush", "Radio_Flood",
                                     "Combo_TerrainStyle", "Combo_PillarStyle", "Check_Borders",
                                     "Btn_Load", "Btn_SaveAs", "Btn_Save", "Memo_Description"}));
    }

    void EveryCellIsDrawnAsOutlinedLava() {
        const QImage& bitmap = form->MainImage->Bitmap();
        QCOMPARE(bitmap.size(), QSize(650, 650));
        QCOMPARE(form->ArenaState().Counts()[Lava], CellTotal);
        for (int column = 0; column < GridSize; ++column)
            for (int row = 0; row < GridSize; ++row) {
                const QPoint o = CellOrigin(column, row);
                for (int i = 0; i < 10; ++i) {
                    const bool outlineColumn = i == 0 || i == 9;
                    for (int j = 0; j < 10; ++j) {
                        const bool outline = outlineColumn || j == 0 || j == 9;
                        if (Pixel(*form, o.x() + i, o.y() + j) != (outline ? Black : Maroon))
                            QFAIL(qPrintable(QString("cell (%1,%2) pixel (%3,%4)")
                                                 .arg(column)
                                                 .arg(row)
                                                 .arg(i)
                                                 .arg(j)));
                    }
                }
            }
    }

    void TheShownImageIsTheBitmap() {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const QImage shown =
            form->MainImage->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, form->MainImage->Bitmap());
    }

    // The one-line labels whose captions change as the pointer moves and the
    // arena is edited and saved are as wide as each caption, longer or shorter.
    void ChangingLabelsFitEachCaption() {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const ScratchFolder folder;
        const auto fitted = [this] {
            for (CaptionLabel* label :
                 {form->Label_Pos, form->Label_FileStatus, form->Label_WarningP}) {
                const QFontMetrics metrics(label->font());
                if (label->size() !=
                    QSize(metrics.horizontalAdvance(label->text()), metrics.height()))
                    return false;
            }
            return true;
        };
        QVERIFY(fitted());
        const std::vector<std::pair<const char*, std::function<void()>>> steps{
            {"a position of two digits",
             [this] { form->MainImageMouseMove(Qt::NoButton, 640, 5); }},
            {"one of one digit", [this] { form->MainImageMouseMove(Qt::NoButton, 5, 640); }},
            {"too many pillars",
             [this] {
                 form->SwatchClick(LavaPillar);
                 form->Menu_Fill->trigger();
             }},
            {"saved", [&] { form->SaveArena(folder.filePath("saved.vrl")); }},
            {"none", [this] { form->Menu_Undo->trigger(); }},
        };
        for (const auto& [name, step] : steps) {
            step();
            QVERIFY2(fitted(), name);
        }
    }

    // The labels that paint their own background look as they would if they
    // let their parent's background show through: with long captions, and
    // once their captions got shorter again (the place they left repainted).
    // None of them overlaps another control, at its longest caption.
    void OpaqueLabelsLookSeeThrough() {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const auto onScreen = [this] {
            QCoreApplication::processEvents();
            return form->screen()->grabWindow(form->winId()).toImage();
        };
        const auto seeThrough = [this] {
            // Also without what they paint under their captions.
            const std::vector<CaptionLabel*> labels = form->OpaqueLabels();
            std::vector<std::function<void(QPainter&)>> paintsUnder;
            for (CaptionLabel* label : labels) {
                label->setAutoFillBackground(false);
                paintsUnder.push_back(std::exchange(label->OnPaintUnderCaption, nullptr));
            }
            form->repaint();
            QImage image = form->screen()->grabWindow(form->winId()).toImage();
            for (std::size_t i = 0; i < labels.size(); ++i) {
                labels[i]->setAutoFillBackground(true);
                labels[i]->OnPaintUnderCaption = std::move(paintsUnder[i]);
            }
            return image;
        };
        const ScratchFolder folder;
        form->SwatchClick(Revive);
        form->Menu_Fill->trigger();
        form->SaveArena(folder.filePath("revive.vrl"));
        // Long captions: both warnings, a position, the largest brush, "MODIFIED".
        form->SwatchClick(LavaPillar);
        form->Menu_Fill->trigger();
        form->Track_BrushSize->setValue(MaxBrushSize);
        form->MainImageMouseMove(Qt::NoButton, 640, 640);
        QCOMPARE(form->Label_FileStatus->text(), QString("Status: MODIFIED"));
        QVERIFY(!form->Label_WarningP->text().trimmed().isEmpty());
        QVERIFY(!form->Label_WarningR->text().isEmpty());
        for (CaptionLabel* label : form->OpaqueLabels()) {
            QVERIFY(label->autoFillBackground());
            for (QWidget* other :
                 label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                QVERIFY2(other == label || !other->isVisible() ||
                             !other->geometry().intersects(label->geometry()),
                         qPrintable(label->objectName() + " overlaps " + other->objectName()));
        }
        QImage shown = onScreen();
        QCOMPARE(shown, seeThrough());
        // The panel in other colours: the file name label follows it.
        QPalette panelPalette = form->Panel1->palette();
        panelPalette.setColor(QPalette::Window, QColor(90, 140, 200));
        panelPalette.setColor(QPalette::Dark, QColor(20, 40, 60));
        form->Panel1->setPalette(panelPalette);
        shown = onScreen();
        QCOMPARE(shown, seeThrough());
        // A position shown before, from its kept picture.
        form->MainImageMouseMove(Qt::NoButton, 5, 640);
        form->MainImageMouseMove(Qt::NoButton, 640, 640);
        shown = onScreen();
        QCOMPARE(shown, seeThrough());
        // Short ones again.
        form->Menu_Undo->trigger();
        form->Track_BrushSize->setValue(MinBrushSize);
        form->MainImageMouseMove(Qt::NoButton, 700, 700);
        QCOMPARE(form->Label_FileStatus->text(), QString("Status: SAVED"));
        QVERIFY(form->Label_WarningR->text().isEmpty());
        shown = onScreen();
        QCOMPARE(shown, seeThrough());
        // A file name that wraps onto a second line, shown again from its
        // kept picture after another.
        const QString longName =
            folder.filePath("a name long enough to take a second line of the label.vrl");
        form->SaveArena(longName);
        QVERIFY(form->LoadArena(folder.filePath("revive.vrl")));
        QCOMPARE(onScreen(), seeThrough());
        QVERIFY(form->LoadArena(longName));
        QCOMPARE(onScreen(), seeThrough());
    }
};

} // namespace vorlath::test

VORLATH_UI_TEST_MAIN(vorlath::test::MainWindowLayoutTest)
#include "main_window_layout_test.moc"
