// Painting on the arena image with the mouse: brush and flood fill, both
// buttons, drags, the position read-out and moves outside the image.
#include "ui_test_support.h"

#include <QRadioButton>
#include <QSlider>

#include <optional>

namespace vorlath::test {

namespace {

// Cells that do not hold Lava, as (column,row) texts in SetCell order.
QStringList PaintedCells(const TMainForm& form) {
    QStringList cells;
    for (int row = 0; row < GridSize; ++row)
        for (int column = 0; column < GridSize; ++column)
            if (form.ArenaState().Cell(column, row) != Lava)
                cells << QString("%1,%2").arg(column).arg(row);
    return cells;
}

QStringList Square(int firstColumn, int lastColumn, int firstRow, int lastRow) {
    QStringList cells;
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column)
            cells << QString("%1,%2").arg(column).arg(row);
    return cells;
}

} // namespace

class MouseEditingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> form;

  private slots:
    void init() { form = std::make_unique<TMainForm>(FakeGameKeyboard()); }
    void cleanup() { form.reset(); }

    void APressPaintsTheBrushSquare_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("size 1") << 1 << QPoint(325, 325) << Square(32, 32, 32, 32);
        QTest::newRow("size 3") << 3 << QPoint(325, 325) << Square(31, 33, 31, 33);
        QTest::newRow("size 2") << 2 << QPoint(324, 326) << Square(31, 32, 31, 32);
        QTest::newRow("size 15 corner") << 15 << QPoint(0, 649) << Square(0, 7, 0, 7);
        QTest::newRow("size 3 top right") << 3 << QPoint(649, 0) << Square(63, 64, 64, 64);
        QTest::newRow("top pixel row") << 1 << QPoint(30, 0) << QStringList();
    }
    void APressPaintsTheBrushSquare() {
        QFETCH(int, size);
        QFETCH(QPoint, pixel);
        QFETCH(QStringList, cells);
        form->Track_BrushSize->setValue(size);
        QCOMPARE(form->Label_BrushSize->text(), QString("Brush size: %1").arg(size));
        Press(*form, Qt::LeftButton, pixel.x(), pixel.y());
        QCOMPARE(PaintedCells(*form), cells);
        for (const QString& cell : cells) {
            const QStringList parts = cell.split(',');
            QCOMPARE(form->ArenaState().Cell(parts[0].toInt(), parts[1].toInt()), Platform);
        }
    }

    void TheRightButtonPaintsLavaAndTheMiddleOneNothing() {
        form->Track_BrushSize->setValue(3);
        Press(*form, Qt::LeftButton, 325, 325);
        form->Track_BrushSize->setValue(1);
        Press(*form, Qt::RightButton, 325, 325);
        Press(*form, Qt::MiddleButton, 315, 315);
        QStringList expected = Square(31, 33, 31, 33);
        expected.removeOne("32,32");
        QCOMPARE(PaintedCells(*form), expected);
        QCOMPARE(Pixel(*form, 325, 325), Maroon);
    }

    void ADragPaintsASquareAtEachMove() {
        Press(*form, Qt::LeftButton, 5, 645);
        Move(*form, Qt::LeftButton, 105, 645);
        Move(*form, Qt::LeftButton | Qt::RightButton, 205, 645);
        // Each move is joined to the one before, so the squares between are painted too.
        QStringList joined;
        for (int column = 0; column <= 20; ++column)
            joined << QString("%1,0").arg(column);
        QCOMPARE(PaintedCells(*form), joined);
        Move(*form, Qt::RightButton, 105, 645);
        Move(*form, Qt::MiddleButton, 305, 645);
        Move(*form, Qt::NoButton, 405, 645);
        QCOMPARE(PaintedCells(*form), joined.mid(0, 10) << "20,0");
        QCOMPARE(form->Label_Pos->text(), QString("Pos = (40,0)"));
    }

    void ThePositionReadOutCountsTheEdgeAsInside_data() {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QString>("text");
        QTest::newRow("middle") << QPoint(325, 325) << "Pos = (32,32)";
        QTest::newRow("right edge") << QPoint(650, 325) << "Pos = (65,32)";
        QTest::newRow("top row") << QPoint(30, 0) << "Pos = (3,65)";
        QTest::newRow("beyond right") << QPoint(651, 325) << "Pos";
        QTest::newRow("left of image") << QPoint(-1, 325) << "Pos";
        QTest::newRow("below image") << QPoint(10, 651) << "Pos";
    }
    void ThePositionReadOutCountsTheEdgeAsInside() {
        QFETCH(QPoint, pixel);
        QFETCH(QString, text);
        Move(*form, Qt::LeftButton, pixel.x(), pixel.y());
        QCOMPARE(form->Label_Pos->text(), text);
        // Size 1 off the grid paints nothing, also at X = 650.
        if (pixel != QPoint(325, 325))
            QVERIFY(PaintedCells(*form).isEmpty());
    }

    void MovesOutsideKeepComingWhileTheButtonIsHeld() {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->Track_BrushSize->setValue(3);
        QTest::mousePress(form->MainImage, Qt::LeftButton, {}, QPoint(325, 325));
        QTest::mouseMove(form->MainImage, QPoint(650, 325));
        QCOMPARE(form->Label_Pos->text(), QString("Pos = (65,32)"));
        QCOMPARE(form->ArenaState().Cell(64, 33), Platform);
        // Over the swatches, right of the image, and above it: still reported here.
        QTest::mouseMove(form->MainImage, QPoint(700, 100));
        QCOMPARE(form->Label_Pos->text(), QString("Pos"));
        QTest::mouseMove(form->MainImage, QPoint(325, 650));
        QCOMPARE(form->Label_Pos->text(), QString("Pos = (32,0)"));
        QTest::mouseMove(form->MainImage, QPoint(-3, -3));
        QCOMPARE(form->Label_Pos->text(), QString("Pos"));
        QTest::mouseRelease(form->MainImage, Qt::LeftButton, {}, QPoint(-3, -3));
    }

    void TheFloodToolFillsOnPressAndBrushesOnDrag() {
        QTest::mouseClick(form->Radio_Flood, Qt::LeftButton);
        QVERIFY(form->Radio_Flood->isChecked());
        QVERIFY(!form->Radio_Brush->isChecked());

        Press(*form, Qt::LeftButton, 325, 325);
        QCOMPARE(form->ArenaState().Counts()[Platform], CellTotal);
        QCOMPARE(Pixel(*form, 5, 5), Slate);

        form->SwatchClick(Revive);
        form->Track_BrushSize->setValue(2);
        // Size-2 squares along the line from the cell pressed, (32,32), to (10,10).
        Move(*form, Qt::LeftButton, 100, 550);
        QCOMPARE(form->ArenaState().Counts()[Revive], 67);
        Press(*form, Qt::RightButton, 5, 5);
        QCOMPARE(form->ArenaState().Counts()[Lava], CellTotal - 67);

        QTest::mouseClick(form->Radio_Brush, Qt::LeftButton);
        QVERIFY(form->Radio_Brush->isChecked());
        QVERIFY(!form->Radio_Flood->isChecked());
    }

    void PaintingChangesTheWarningsAndTheDrawing() {
        form->SwatchClick(Revive);
        Press(*form, Qt::LeftButton, 5, 645);
        QCOMPARE(form->Label_WarningR->text(), QString());
        QCOMPARE(Pixel(*form, 5, 645), Rgb(0, 128, 0));
        form->SwatchClick(LavaPillar);
        form->Track_BrushSize->setValue(4);
        Press(*form, Qt::LeftButton, 325, 325);
        QCOMPARE(form->Label_WarningP->text(), QString("Too many pillars (16) can cause lag."));
        QCOMPARE(form->Label_FileStatus->text(), QString("Status: NEW"));
    }

    void TheWarningLabelsFollowTheCounts() {
        // Each step presses a size-1 brush on a cell of row 0 with a type (Lava
        // by the right button); the labels after it.
        struct Step {
            int column;
            std::optional<CellType> select; // none: Lava by the right button
            const char* pillarText;
            const char* reviveText;
        };
        const char* const noRevive = "No revive areas defined.";
        const Step steps[] = {
            {14, LavaPillar, "    ", noRevive}, // 15: the layout text stays
            {15, PlatformPillar, "Too many pillars (16) can cause lag.", noRevive},
            {16, LavaPillar, "Too many pillars (17) can cause lag.", noRevive},
            {30, Revive, "Too many pillars (17) can cause lag.", ""},
            {16, std::nullopt, "Too many pillars (16) can cause lag.", ""},
            {15, std::nullopt, "", ""},
            {30, std::nullopt, "", noRevive},
            {31, Ice, "", noRevive},
        };
        form->SwatchClick(LavaPillar);
        for (int column = 0; column < 14; ++column)
            Press(*form, Qt::LeftButton, 10 * column + 5, 645);
        for (const Step& step : steps) {
            if (step.select) {
                form->SwatchClick(*step.select);
                Press(*form, Qt::LeftButton, 10 * step.column + 5, 645);
            } else {
                Press(*form, Qt::RightButton, 10 * step.column + 5, 645);
            }
            QCOMPARE(form->Label_WarningP->text(), QString(step.pillarText));
            QCOMPARE(form->Label_WarningR->text(), QString(step.reviveText));
        }
    }
};

} // namespace vorlath::test

VORLATH_UI_TEST_MAIN(vorlath::test::MouseEditingTest)
#include "mouse_editing_test.moc"
