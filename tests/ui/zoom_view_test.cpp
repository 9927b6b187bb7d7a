// The arena's view at every zoom step, at the device pixel ratio the test runs
// with (QT_SCALE_FACTOR): what it shows, and which cell each device pixel of
// the pointer picks.
#include "ui_test_support.h"

#include "arena/view/palette.h"

#include <QAction>
#include <QCheckBox>
#include <QMenuBar>
#include <QPixmap>

#include <cmath>

namespace vorlath::test {

namespace {

// Five types without pillar marks: with borders off each cell is one colour,
// and no two neighbours share one, so that a cell off by one shows.
constexpr std::array<CellType, 5> PatternTypes{Lava, Platform, Revive, Ice, Special};

CellType PatternType(int column, int row) {
    return PatternTypes[(column + 2 * row) % PatternTypes.size()];
}

QRgb Colour(CellType type) {
    return Palette()[type].rgb() & 0xFFFFFF;
}

} // namespace

class ZoomViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> form;
    double ratio = 1;

    // The view's top-left square of side logical pixels, in device pixels.
    QImage Grab(int side) const {
        return form->MainImage->grab(QRect(0, 0, side, side))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // The cell that Label_Pos shows for a pointer at logical position (x, y).
    CellPos CellPicked(qreal x, qreal y) {
        Move(*form, Qt::NoButton, 0, 0);
        QMouseEvent event(QEvent::MouseMove, QPointF(x, y),
                          form->MainImage->mapToGlobal(QPointF(0, 0)) + QPointF(x, y), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(form->MainImage, &event);
        const QString text = form->Label_Pos->text();
        const QStringList parts = text.mid(7, text.size() - 8).split(',');
        return parts.size() == 2 ? CellPos{parts[0].toInt(), parts[1].toInt()} : CellPos{-1, -1};
    }

  private slots:
    void initTestCase() {
        form = std::make_unique<TMainForm>(FakeGameKeyboard());
        form->resize(1400, 1000);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        ratio = form->MainImage->devicePixelRatioF();
        for (int row = 0; row < GridSize; ++row)
            for (int column = 0; column < GridSize; ++column) {
                form->SwatchClick(PatternType(column, row));
                const QPoint at = CellOrigin(column, row) + QPoint(5, 5);
                Press(*form, Qt::LeftButton, at.x(), at.y());
                Release(*form, Qt::LeftButton, at.x(), at.y());
            }
        QCOMPARE(form->ArenaState().Cell(64, 0), PatternType(64, 0));
    }
    void cleanupTestCase() { form.reset(); }

    void ViewShowsTheBitmapScaledByWholeDevicePixels_data() {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("borders");
        for (const int zoom : ZoomSteps)
            for (const bool borders : {true, false})
                QTest::addRow("%d%% borders %s", zoom, borders ? "on" : "off") << zoom << borders;
    }
    void ViewShowsTheBitmapScaledByWholeDevicePixels() {
        QFETCH(int, zoom);
        QFETCH(bool, borders);
        if (form->Check_Borders->isChecked() != borders)
            form->Check_Borders->click();
        form->MainImage->SetZoom(zoom, QPoint(0, 0));
        QCOMPARE(form->MainImage->Scroll(), QPoint(0, 0));
        QCOMPARE(form->Label_Zoom->text(), QString("%1%").arg(zoom));
        const int cell = static_cast<int>(std::lround(zoom * ratio / 10));
        if (zoom == 100 && cell != 10 * ratio)
            QSKIP("at 100% the cells are 10 logical pixels, whatever the device pixels");
        const QImage grabbed = Grab(200);
        const QImage& bitmap = form->MainImage->Bitmap();
        for (int y = 0; y < grabbed.height(); ++y)
            for (int x = 0; x < grabbed.width(); ++x) {
                const int column = x / cell;
                const int line = y / cell;
                const QImage picture =
                    bitmap.copy(column * 10, line * 10, 10, 10)
                        .scaled(cell, cell, Qt::IgnoreAspectRatio, Qt::FastTransformation);
                if ((grabbed.pixel(x, y) & 0xFFFFFF) !=
                    (picture.pixel(x % cell, y % cell) & 0xFFFFFF))
                    QFAIL(qPrintable(QString("device pixel %1,%2 of cell %3,%4 (%5 device "
                                             "pixels)")
                                         .arg(x)
                                         .arg(y)
                                         .arg(column)
                                         .arg(64 - line)
                                         .arg(cell)));
                // One picture a cell, not a pixel: skip to the cell's last column.
                if (x % cell == 0 && column < (grabbed.width() - 1) / cell) {
                    for (int i = 1; i < cell && x + i < grabbed.width(); ++i)
                        if ((grabbed.pixel(x + i, y) & 0xFFFFFF) !=
                            (picture.pixel(i, y % cell) & 0xFFFFFF))
                            QFAIL(qPrintable(QString("device pixel %1,%2").arg(x + i).arg(y)));
                    x += cell - 1;
                }
            }
    }

    void EveryDevicePixelPicksTheCellDrawnUnderItsLogicalPixel_data() {
        QTest::addColumn<int>("zoom");
        for (const int zoom : ZoomSteps)
            QTest::addRow("%d%%", zoom) << zoom;
    }
    void EveryDevicePixelPicksTheCellDrawnUnderItsLogicalPixel() {
        QFETCH(int, zoom);
        if (form->Check_Borders->isChecked())
            form->Check_Borders->click();
        form->MainImage->SetZoom(zoom, QPoint(0, 0));
        QCOMPARE(form->MainImage->Scroll(), QPoint(0, 0));
        const int side = 200;
        const QImage grabbed = Grab(side);
        // Along one row of device pixels and down one column.
        for (const bool across : {true, false}) {
            for (int d = 0; d < std::lround(side * ratio); ++d) {
                const qreal position = d / ratio; // as the window system gives it
                const int logical = static_cast<int>(std::floor(position + 1e-9));
                const qreal other = 100.5;
                const CellPos cell =
                    across ? CellPicked(position, other) : CellPicked(other, position);
                if (zoom == 100) {
                    // Today's mapping of logical pixels, the top row of a cell included.
                    const CellPos expected = across ? CellPos{logical / 10, (650 - 100) / 10}
                                                    : CellPos{100 / 10, (650 - logical) / 10};
                    QCOMPARE(cell, expected);
                    continue;
                }
                // The cell's colour lies under the logical pixel.
                bool drawnThere = false;
                const int otherDevice = static_cast<int>(std::ceil(100 * ratio));
                for (int k = static_cast<int>(std::ceil(logical * ratio - 1e-9));
                     k < (logical + 1) * ratio - 1e-9 && k < grabbed.width(); ++k) {
                    const QRgb shown =
                        across ? grabbed.pixel(k, otherDevice) : grabbed.pixel(otherDevice, k);
                    drawnThere |= (shown & 0xFFFFFF) == Colour(PatternType(cell.Column, cell.Row));
                }
                if (!drawnThere)
                    QFAIL(qPrintable(QString("device pixel %1 %2 picks cell %3,%4")
                                         .arg(d)
                                         .arg(across ? "across" : "down")
                                         .arg(cell.Column)
                                         .arg(cell.Row)));
            }
        }
    }

    void ZoomKeepsTheCellUnderThePointerInPlace() {
        // A view smaller than the arena, so that it scrolls at every step in.
        form->resize(900, 600);
        QTRY_COMPARE(form->centralWidget()->height(), 600 - form->MainMenu1->height());
        form->MainImage->SetZoom(100, QPoint(0, 0));
        const QPoint at(123, 77);
        const CellPos before = CellPicked(at.x(), at.y());
        for (int step = 0; step < 4; ++step) {
            form->MainImage->ZoomIn(at);
            QCOMPARE(CellPicked(at.x(), at.y()), before);
        }
        for (int step = 0; step < 8; ++step)
            form->MainImage->ZoomOut(at);
        QCOMPARE(form->MainImage->Zoom(), 40);
        form->Menu_ActualSize->trigger();
        QCOMPARE(form->MainImage->Zoom(), 100);
        form->resize(1400, 1000);
    }

    void FitToWindowTakesTheLargestStepThatFits() {
        form->resize(900, 600);
        QTRY_COMPARE(form->centralWidget()->height(), 600 - form->MainMenu1->height());
        form->Menu_FitToWindow->trigger();
        const int zoom = form->MainImage->Zoom();
        QVERIFY(form->MainImage->ShownSide(zoom) <= form->MainImage->height());
        QVERIFY(zoom == 400 || form->MainImage->ShownSide(*std::upper_bound(
                                   std::begin(ZoomSteps), std::end(ZoomSteps), zoom)) >
                                   std::min(form->MainImage->width(), form->MainImage->height()));
        form->resize(1400, 1000);
    }

    void ExportStaysAtItsSizeWhateverTheZoom() {
        form->MainImage->SetZoom(300);
        QCOMPARE(form->MainImage->Bitmap().size(), QSize(650, 650));
        form->MainImage->SetZoom(100);
    }
};

} // namespace vorlath::test

VORLATH_UI_TEST_MAIN(vorlath::test::ZoomViewTest)
#include "zoom_view_test.moc"
