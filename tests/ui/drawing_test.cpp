// Pixels of the arena image and of the swatches, the selected type's highlight
// and the borders switch.
#include "ui_test_support.h"

#include "document/format/arena_code.h"
#include "document/format/arena_record.h"
#include "ui/terrain_swatches.h"

#include <QAction>
#include <QCheckBox>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>

#include <array>
#include <functional>
#include <random>
#include <utility>
#include <vector>

namespace vorlath::test {

namespace {

// The pixels of one 10 x 10 cell, row by row, as letters: B black, G grey, and
// the cell's fill colour as '.'.
QStringList CellPicture(const TMainForm& form, int column, int row, QRgb fill) {
    const QPoint o = CellOrigin(column, row);
    QStringList lines;
    for (int y = 0; y < 10; ++y) {
        QString line;
        for (int x = 0; x < 10; ++x) {
            const QRgb pixel = Pixel(form, o.x() + x, o.y() + y);
            line += pixel == Black ? 'B' : pixel == Grey ? 'G' : pixel == fill ? '.' : '?';
        }
        lines << line;
    }
    return lines;
}

// The non-black, non-fill extent of the mark drawn on a swatch.
QRect MarkExtent(const QImage& swatch, QRgb fill) {
    QRect extent;
    for (int y = 2; y < swatch.height() - 2; ++y)
        for (int x = 2; x < swatch.width() - 2; ++x)
            if ((swatch.pixel(x, y) & 0xFFFFFF) != fill)
                extent |= QRect(x, y, 1, 1);
    return extent;
}

} // namespace

class DrawingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> form;

    void FillWith(const char* swatchLabel) {
        QTest::mouseClick(Control<QWidget>(form.get(), swatchLabel), Qt::LeftButton);
        form->Menu_Fill->trigger();
    }

    // What the repaints so far put in the window, where the arena lies within it.
    QImage ArenaOnScreen() const {
        QCoreApplication::processEvents();
        const QPoint at = form->MainImage->mapTo(form.get(), QPoint(0, 0));
        return form->screen()
            ->grabWindow(form->winId(), at.x(), at.y(), 650, 650)
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

  private slots:
    void init() { form = std::make_unique<TMainForm>(FakeGameKeyboard()); }
    void cleanup() { form.reset(); }

    void NeighboursShareATwoPixelLineAndTheEdgeHasOne() {
        // Across the image at y = 5 (inside the top row of cells).
        QCOMPARE(Pixel(*form, 0, 5), Black);
        QCOMPARE(Pixel(*form, 1, 5), Maroon);
        QCOMPARE(Pixel(*form, 8, 5), Maroon);
        QCOMPARE(Pixel(*form, 9, 5), Black);
        QCOMPARE(Pixel(*form, 10, 5), Black);
        QCOMPARE(Pixel(*form, 11, 5), Maroon);
        QCOMPARE(Pixel(*form, 648, 5), Maroon);
        QCOMPARE(Pixel(*form, 649, 5), Black);
        QCOMPARE(Pixel(*form, 5, 0), Black);
        QCOMPARE(Pixel(*form, 5, 1), Maroon);
        QCOMPARE(Pixel(*form, 5, 649), Black);
    }

    void BothPillarTypesGetTheSameCircleInsideTheOutline() {
        const QStringList expected{
            "BBBBBBBBBB", //
            "B..BBBB..B", //
            "B.BGGGGB.B", //
            "BBGGGGGGBB", //
            "BBGGGGGGBB", //
            "BBGGGGGGBB", //
            "BBGGGGGGBB", //
            "B.BGGGGB.B", //
            "B..BBBB..B", //
            "BBBBBBBBBB", //
        };
        FillWith("Label_LavaPillar");
        QCOMPARE(CellPicture(*form, 32, 32, Maroon), expected);
        FillWith("Label_PlatformPillar");
        QCOMPARE(CellPicture(*form, 0, 0, Slate), expected);
    }

    void WithBordersOffCellsArePlainAndPillarMarksKeepTheirOutline() {
        FillWith("Label_LavaPillar");
        QTest::mouseClick(form->Check_Borders, Qt::LeftButton);
        QVERIFY(!form->Borders());
        const QStringList picture = CellPicture(*form, 10, 20, Maroon);
        QCOMPARE(picture[0], QString(".........."));
        QCOMPARE(picture[1], QString("...BBBB..."));
        QCOMPARE(picture[4], QString(".BGGGGGGB."));
        QCOMPARE(picture[9], QString(".........."));
    }

    void TerrainColoursFillTheirCells_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("platform") << "Label_Platform" << QColor(86, 100, 107);
        QTest::newRow("revive") << "Label_Revive" << QColor(0, 128, 0);
        QTest::newRow("ice") << "Label_Ice" << QColor(28, 130, 255);
        QTest::newRow("special") << "Label_Special" << QColor(231, 231, 0);
    }
    void TerrainColoursFillTheirCells() {
        QFETCH(QString, label);
        QFETCH(QColor, colour);
        FillWith(qPrintable(label));
        QCOMPARE(Pixel(*form, 325, 325), colour.rgb() & 0xFFFFFF);
        QCOMPARE(Pixel(*form, 320, 325), Black);
    }

    void TwoBorderClicksGiveTheFirstImageBack() {
        FillWith("Label_LavaPillar");
        const QImage before = form->MainImage->Bitmap().copy();
        const TypeCounts counts = form->ArenaState().Counts();
        const QString warningP = form->Label_WarningP->text();
        const QString warningR = form->Label_WarningR->text();
        const QString status = form->Label_FileStatus->text();

        QTest::mouseClick(form->Check_Borders, Qt::LeftButton);
        QVERIFY(form->MainImage->Bitmap() != before);
        QVERIFY(!form->Check_Borders->isChecked());
        QTest::mouseClick(form->Check_Borders, Qt::LeftButton);
        QVERIFY(form->Check_Borders->isChecked());

        QCOMPARE(form->MainImage->Bitmap(), before);
        QCOMPARE(form->ArenaState().Counts(), counts);
        QCOMPARE(form->Label_WarningP->text(), warningP);
        QCOMPARE(form->Label_WarningR->text(), warningR);
        QCOMPARE(form->Label_FileStatus->text(), status);
    }

    void SwatchesHaveAFrameAndTheirMarks_data() {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QRect>("mark");
        QTest::newRow("lava") << "Img_Lava" << QColor(128, 0, 0) << QRect();
        QTest::newRow("lava pillar")
            << "Img_LavaPillar" << QColor(128, 0, 0) << QRect(QPoint(10, 10), QPoint(19, 19));
        QTest::newRow("platform pillar")
            << "Img_PlatformPillar" << QColor(86, 100, 107) << QRect(QPoint(8, 10), QPoint(19, 19));
        QTest::newRow("special") << "Img_Special" << QColor(231, 231, 0) << QRect();
    }
    void SwatchesHaveAFrameAndTheirMarks() {
        QFETCH(QString, image);
        QFETCH(QColor, colour);
        QFETCH(QRect, mark);
        auto* swatch = Control<QLabel>(form.get(), qPrintable(image));
        const QImage picture = swatch->pixmap().toImage();
        QCOMPARE(picture.size(), QSize(30, 30));
        const QRgb fill = colour.rgb() & 0xFFFFFF;
        for (int i = 0; i < 30; ++i)
            for (int edge : {0, 1, 28, 29}) {
                QCOMPARE(picture.pixel(i, edge) & 0xFFFFFF, Black);
                QCOMPARE(picture.pixel(edge, i) & 0xFFFFFF, Black);
            }
        QCOMPARE(picture.pixel(2, 2) & 0xFFFFFF, fill);
        QCOMPARE(picture.pixel(27, 27) & 0xFFFFFF, fill);
        QCOMPARE(MarkExtent(picture, fill), mark);
        if (!mark.isNull()) {
            QCOMPARE(picture.pixel(mark.center()) & 0xFFFFFF, Grey);
            QCOMPARE(picture.pixel(mark.left(), 15) & 0xFFFFFF, Black);
        }
    }

    void ClickingSwatchesMovesTheHighlight() {
        const QColor window = QApplication::palette().color(QPalette::Base);
        QTest::mouseClick(Control<QWidget>(form.get(), "Img_Revive"), Qt::LeftButton);
        QCOMPARE(form->SelectedCellType(), Revive);
        QCOMPARE(form->Label_Revive->Colour(), LitLabelColour);
        QCOMPARE(form->Label_Platform->Colour(), window);

        QTest::mouseClick(form->Label_Revive, Qt::LeftButton);
        QCOMPARE(form->Label_Revive->Colour(), LitLabelColour);

        QTest::mouseClick(form->Label_Special, Qt::LeftButton);
        QCOMPARE(form->SelectedCellType(), Special);
        QCOMPARE(form->Label_Special->Colour(), LitLabelColour);
        QCOMPARE(form->Label_Revive->Colour(), window);

        // Only the left button clicks.
        QTest::mouseClick(form->Label_Ice, Qt::RightButton);
        QCOMPARE(form->SelectedCellType(), Special);
    }

    void EveryCommandRepaintsTheArenaOnce() {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCoreApplication::processEvents();
        const int before = form->MainImage->PaintCount();
        QTest::mouseClick(form->Check_Borders, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(form->MainImage->PaintCount(), before + 1);
        const QImage shown =
            form->MainImage->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, form->MainImage->Bitmap());
    }

    // What reaches the screen after each change, repainted only where cells
    // changed, is the whole arena as it stands; so is a repaint of the whole
    // arena after it, and after an outline has crossed the arena and left,
    // which copy the cells kept from earlier repaints.
    void TheScreenFollowsEveryChange() {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(ArenaOnScreen(), form->MainImage->Bitmap());
        const std::vector<std::pair<const char*, std::function<void()>>> steps{
            {"fill with pillars", [this] { FillWith("Label_LavaPillar"); }},
            {"brush of 3",
             [this] {
                 form->Track_BrushSize->setValue(3);
                 form->SwatchClick(Ice);
                 form->MainImageMouseDown(Qt::LeftButton, 101, 205);
             }},
            {"a drag step", [this] { form->MainImageMouseMove(Qt::LeftButton, 111, 215); }},
            {"flood fill",
             [this] {
                 form->Radio_Flood->click();
                 form->MainImageMouseDown(Qt::RightButton, 105, 205);
             }},
            {"undo", [this] { form->Menu_Undo->trigger(); }},
            {"borders off", [this] { form->Check_Borders->click(); }},
            {"redo", [this] { form->Menu_Redo->trigger(); }},
            {"reset", [this] { form->Menu_Reset->trigger(); }},
        };
        const auto outlineAcross = [this] {
            const int size = form->Track_BrushSize->value();
            form->Track_BrushSize->setValue(15);
            for (int x = 5; x < 650; x += 60)
                for (int y = 5; y < 650; y += 60)
                    form->MainImageMouseMove(Qt::NoButton, x, y);
            form->MainImagePointerLeave();
            form->Track_BrushSize->setValue(size);
        };
        for (const auto& [name, step] : steps) {
            step();
            QVERIFY2(ArenaOnScreen() == form->MainImage->Bitmap(), name);
            form->MainImage->update();
            QVERIFY2(ArenaOnScreen() == form->MainImage->Bitmap(), name);
            outlineAcross();
            QVERIFY2(ArenaOnScreen() == form->MainImage->Bitmap(), name);
        }
    }

    // The outline under the pointer, on both sides of the mirror axes and
    // across them, moved cell by cell and by leaps over cells of every type: the
    // screen shows the arena, the axes and the outline as drawn afresh, each
    // time and again after the pointer leaves; and so does a shape dragged out.
    void TheScreenShowsTheOverlayAndTheAxesAsDrawnAfresh() {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        FillWith("Label_LavaPillar");
        form->Track_BrushSize->setValue(3);
        std::mt19937 random(3);
        for (int i = 0; i < 60; ++i) {
            form->SwatchClick(CellType(random() % TerrainTypeCount));
            form->MainImageMouseDown(Qt::LeftButton, int(random() % 650), int(random() % 650));
        }
        form->Menu_MirrorLeftRight->trigger();
        form->Menu_MirrorTopBottom->trigger();
        form->Track_BrushSize->setValue(7);
        const auto drawnAfresh = [this] {
            QImage image = form->MainImage->Bitmap().copy();
            QPainter painter(&image);
            painter.fillRect(QRect(324, 0, 2, 650), Qt::white);
            painter.fillRect(QRect(0, 324, 650, 2), Qt::white);
            DrawOverlay(painter, form->MainImage->Overlay(), [](CellPos cell) {
                return QRect(cell.Column * 10, (64 - cell.Row) * 10, 10, 10);
            });
            return image;
        };
        QCOMPARE(ArenaOnScreen(), drawnAfresh());
        const std::vector<QPoint> moves{{75, 105},  {85, 105},  {95, 115},  {95, 125},
                                        {305, 315}, {315, 325}, {325, 335}, {600, 40},
                                        {5, 645},   {200, 210}, {210, 210}};
        for (const QPoint move : moves) {
            form->MainImageMouseMove(Qt::NoButton, move.x(), move.y());
            QVERIFY(!form->MainImage->Overlay().Empty());
            QVERIFY2(ArenaOnScreen() == drawnAfresh(),
                     qPrintable(QString("%1,%2").arg(move.x()).arg(move.y())));
        }
        form->MainImagePointerLeave();
        QVERIFY(ArenaOnScreen() == drawnAfresh());
        // A shape dragged out is shown see-through, which is painted.
        form->Menu_ToolFilledEllipse->trigger();
        form->MainImageMouseDown(Qt::LeftButton, 105, 105);
        for (const int x : {165, 175, 165, 175, 305}) {
            form->MainImageMouseMove(Qt::LeftButton, x, 175);
            QVERIFY(form->MainImage->Overlay().SeeThroughCount() > 0);
            QVERIFY2(ArenaOnScreen() == drawnAfresh(), qPrintable(QString::number(x)));
        }
    }

    // An arena of rows of few and of many runs of a type, down to single cells
    // side by side, loaded from a file, shows each cell as its own picture; so
    // does a repaint of part of its rows (a mirrored press changes the two
    // ends of one row).
    void EveryCellOfADetailedArenaShowsItsPicture() {
        const ScratchFolder folder;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Each type's picture, taken from the middle of an arena of that type.
        std::array<QImage, TerrainTypeCount> pictures;
        for (CellType type = 0; type < TerrainTypeCount; ++type) {
            form->SwatchClick(type);
            form->Menu_Fill->trigger();
            pictures[type] =
                form->MainImage->Bitmap().copy(QRect(CellOrigin(32, 32), QSize(10, 10)));
        }
        form->SaveArena(folder.filePath("detailed.vrl"));
        QByteArray file = ReadFile(folder.filePath("detailed.vrl"));
        // Rows of 1 to 20 runs of one type, then rows of single cells: rows
        // drawn run by run, rows put together cell by cell, and the rows where
        // one way gives way to the other.
        std::mt19937 random(7);
        std::vector<int> cells;
        for (int row = 0; row < GridSize; ++row) {
            const int runs = row < 40 ? 1 + row % 20 : GridSize;
            int type = int(random() % 7);
            for (int column = 0; column < GridSize; ++column) {
                if (column > 0 && column * runs / GridSize != (column - 1) * runs / GridSize)
                    type = (type + 1 + int(random() % 6)) % 7;
                cells.push_back(type);
            }
        }
        cells.push_back(0); // the digit that belongs to no cell
        for (int i = 0; i < CodeLength; ++i)
            file[static_cast<qsizetype>(record_layout::CodeAreaOffset) + i] =
                char(32 + 10 * cells[2 * i] + cells[2 * i + 1]);
        WriteFile(folder.filePath("detailed.vrl"), file);
        form->LoadArena(folder.filePath("detailed.vrl"));
        const auto everyCellShowsItsPicture = [&] {
            // What the repaints put in the window, and the arena painted anew
            // on its own.
            const QImage onScreen = ArenaOnScreen();
            const QImage shown =
                form->MainImage->grab().toImage().convertToFormat(QImage::Format_RGB32);
            for (int row = 0; row < GridSize; ++row)
                for (int column = 0; column < GridSize; ++column) {
                    const CellType type = form->ArenaState().Cell(column, row);
                    const QRect cell(CellOrigin(column, row), QSize(10, 10));
                    if (onScreen.copy(cell) != pictures[type] ||
                        shown.copy(cell) != pictures[type] ||
                        form->MainImage->Bitmap().copy(cell) != pictures[type])
                        return false;
                }
            return true;
        };
        QVERIFY(everyCellShowsItsPicture());
        form->Menu_MirrorLeftRight->trigger();
        form->SwatchClick(Special);
        form->MainImageMouseDown(Qt::LeftButton, 55, 325);
        QCOMPARE(form->ArenaState().Cell(59, 32), Special);
        form->Menu_MirrorLeftRight->trigger(); // the axis off the screen again
        QVERIFY(everyCellShowsItsPicture());
    }
};

} // namespace vorlath::test

VORLATH_UI_TEST_MAIN(vorlath::test::DrawingTest)
#include "drawing_test.moc"
