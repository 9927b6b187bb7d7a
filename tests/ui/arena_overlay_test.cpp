// The overlay drawn over the arena on screen: one outline round the outlined
// cells, and the pixels that a change of the overlay repaints.
#include "ui_test_support.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <random>
#include <vector>

Q_DECLARE_METATYPE(std::vector<vorlath::CellPos>)

namespace vorlath::test {

namespace {

// 10-pixel cells, row 0 at the bottom, as at 100 %.
QRect Place(CellPos cell) {
    return {cell.Column * 10, (64 - cell.Row) * 10, 10, 10};
}

std::vector<CellPos> Square(int left, int bottom, int side) {
    std::vector<CellPos> cells;
    for (int row = bottom; row < bottom + side; ++row)
        for (int column = left; column < left + side; ++column)
            cells.push_back({column, row});
    return cells;
}

CellSet SetOf(const std::vector<CellPos>& cells) {
    CellSet set;
    for (const CellPos cell : cells)
        set.Add(cell.Column, cell.Row);
    return set;
}

QPoint Middle(CellPos cell) {
    return Place(cell).center();
}

// The outline as it should be, pixel by pixel: a pixel is white when it lies on
// a side of an outlined cell that has no outlined cell beside it.
QImage ModelOutline(const std::vector<CellPos>& outlined) {
    QImage image(650, 650, QImage::Format_RGB32);
    image.fill(Qt::black);
    const auto has = [&](int column, int row) {
        return std::find(outlined.begin(), outlined.end(), CellPos{column, row}) != outlined.end();
    };
    for (const CellPos& cell : outlined) {
        const QRect r = Place(cell);
        for (int i = 0; i < 10; ++i) {
            if (!has(cell.Column - 1, cell.Row))
                image.setPixel(r.left(), r.top() + i, 0xFFFFFFFF);
            if (!has(cell.Column + 1, cell.Row))
                image.setPixel(r.right(), r.top() + i, 0xFFFFFFFF);
            if (!has(cell.Column, cell.Row + 1))
                image.setPixel(r.left() + i, r.top(), 0xFFFFFFFF);
            if (!has(cell.Column, cell.Row - 1))
                image.setPixel(r.left() + i, r.bottom(), 0xFFFFFFFF);
        }
    }
    return image;
}

} // namespace

class ArenaOverlayTest : public QObject {
    Q_OBJECT

  private slots:
    void OutlinedCellsShareOneOutline() {
        QImage image(650, 650, QImage::Format_RGB32);
        image.fill(Qt::black);
        ArenaOverlay overlay;
        overlay.Outlined = SetOf(Square(10, 10, 3));
        overlay.Outlined.Add(10, 10); // added twice, drawn once
        overlay.Outlined.Add(20, 20); // alone: all four sides
        QPainter painter(&image);
        DrawOverlay(painter, overlay, Place);
        painter.end();
        const auto white = [&](int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF; };
        const QRect corner = Place({10, 12}); // top-left cell of the square
        QVERIFY(white(corner.left(), corner.top() + 5));
        QVERIFY(white(corner.left() + 5, corner.top()));
        // No line between the cells of the square, nor inside its middle cell.
        QVERIFY(!white(corner.right(), corner.top() + 5));
        QVERIFY(!white(corner.left() + 5, corner.bottom()));
        const QRect middle = Place({11, 11});
        for (int x = middle.left(); x <= middle.right(); ++x)
            for (int y = middle.top(); y <= middle.bottom(); ++y)
                QVERIFY2(!white(x, y), qPrintable(QString("%1,%2").arg(x).arg(y)));
        const QRect alone = Place({20, 20});
        QVERIFY(white(alone.left(), alone.top() + 5));
        QVERIFY(white(alone.right(), alone.top() + 5));
        QVERIFY(white(alone.left() + 5, alone.top()));
        QVERIFY(white(alone.left() + 5, alone.bottom()));
    }

    // Sides that follow on are drawn as one line: shapes with holes, notches,
    // diagonal touches and cells at the arena's edges.
    void TheOutlineMatchesItsCellsPixelForPixel_data() {
        QTest::addColumn<std::vector<CellPos>>("outlined");
        std::vector<CellPos> ring = Square(20, 20, 5);
        ring.erase(std::find(ring.begin(), ring.end(), CellPos{22, 22}));
        std::vector<CellPos> notched = Square(0, 0, 4);
        notched.erase(std::find(notched.begin(), notched.end(), CellPos{1, 3}));
        notched.push_back({4, 1});
        QTest::newRow("ring") << ring;
        QTest::newRow("notched, at the corner") << notched;
        QTest::newRow("diagonal") << std::vector<CellPos>{{30, 30}, {31, 31}, {32, 30}};
        QTest::newRow("top right") << Square(61, 61, 4);
        std::vector<CellPos> scattered;
        for (int i = 0; i < 200; ++i)
            scattered.push_back({(i * 37) % 65, (i * 11 + i / 7) % 65});
        QTest::newRow("scattered") << scattered;
    }
    void TheOutlineMatchesItsCellsPixelForPixel() {
        QFETCH(std::vector<CellPos>, outlined);
        QImage image(650, 650, QImage::Format_RGB32);
        image.fill(Qt::black);
        ArenaOverlay overlay;
        overlay.Outlined = SetOf(outlined);
        QPainter painter(&image);
        DrawOverlay(painter, overlay, Place);
        painter.end();
        QCOMPARE(image, ModelOutline(outlined));
    }

    // A repaint draws the overlay strip by strip: see-through cells of
    // several types in rows of runs, under an outline and a dashed
    // box, drawn in horizontal and in vertical strips, come out as drawn whole;
    // so do they where strips of outline alone are written straight onto the
    // image.
    void StripsDrawTheOverlayAsAWhole() {
        ArenaOverlay overlay;
        for (int row = 5; row < 40; ++row)
            for (int column = 30 - row / 2; column < 30 + row / 2; ++column)
                overlay.ShowSeeThrough({column, row}, CellType((column / 4 + row) % 7));
        overlay.Outlined = SetOf(Square(20, 20, 9));
        // Outlines away from the see-through cells and the dashed box, which
        // strips may write straight onto the image.
        overlay.Outlined.AddAll(SetOf(Square(50, 44, 6)));
        overlay.Outlined.Add(60, 2);
        overlay.Dashed = CellBox{12, 8, 40, 33};
        const OverlayPicture picture(overlay, OverlayCells(overlay), Place);
        QImage whole(650, 650, QImage::Format_RGB32);
        whole.fill(Qt::darkGray);
        {
            QPainter painter(&whole);
            picture.Draw(painter, whole.rect());
        }
        for (const bool across : {true, false}) {
            QImage strips(650, 650, QImage::Format_RGB32);
            strips.fill(Qt::darkGray);
            QPainter painter(&strips);
            const ImagePlace place{&strips, QPoint(0, 0)};
            int written = 0;
            for (int at = 0; at < 650; at += 7) {
                const QRect strip = across ? QRect(0, at, 650, 7) : QRect(at, 0, 7, 650);
                if (picture.OpaqueIn(strip)) {
                    picture.DrawInPlace(place, strip);
                    ++written;
                    continue;
                }
                painter.setClipRect(strip);
                picture.Draw(painter, strip);
            }
            painter.end();
            QVERIFY2(strips == whole, across ? "across" : "down");
            QVERIFY(written > 10);
        }
    }

    void AChangeRepaintsTheCellsThatLookDifferent() {
        ArenaOverlay before;
        before.Outlined = SetOf(Square(10, 10, 5));
        before.ShowSeeThrough({40, 40}, Revive);
        before.ShowSeeThrough({41, 40}, Revive);
        ArenaOverlay after = before;
        QVERIFY(OverlayChange(before, after, Place).isEmpty());

        // One cell to the right: the middles of both squares look the same.
        after.Outlined = SetOf(Square(11, 10, 5));
        QRegion change = OverlayChange(before, after, Place);
        QVERIFY(change.contains(Middle({10, 12})));
        QVERIFY(change.contains(Middle({11, 12}))); // its left edge came
        QVERIFY(change.contains(Middle({14, 12}))); // its right edge went
        QVERIFY(change.contains(Middle({15, 12})));
        QVERIFY(!change.contains(Middle({12, 12})));
        QVERIFY(!change.contains(Middle({13, 12})));
        QVERIFY(!change.contains(Middle({41, 40})));
        // Rows alike join into bands: two strips of two columns each.
        QCOMPARE(change.rectCount(), 2);
        QCOMPARE(change, QRegion(Place({10, 14}).united(Place({11, 10}))) +
                             QRegion(Place({14, 14}).united(Place({15, 10}))));

        // A see-through cell of another type, one taken away, and one added
        // in a type of its own.
        after = before;
        after.SeeThrough.clear();
        after.ShowSeeThrough({40, 40}, Ice);
        after.ShowSeeThrough({44, 40}, Platform);
        change = OverlayChange(before, after, Place);
        QCOMPARE(change, QRegion(Place({40, 40}).united(Place({41, 40}))) + Place({44, 40}));

        // A dashed box that moves repaints the edges of both boxes only.
        before = {};
        after = {};
        before.Dashed = CellBox{5, 5, 14, 14};
        after.Dashed = CellBox{6, 5, 15, 14};
        change = OverlayChange(before, after, Place);
        QVERIFY(change.contains(Middle({5, 9})));
        QVERIFY(change.contains(Middle({15, 9})));
        QVERIFY(change.contains(Middle({10, 14})));
        QVERIFY(!change.contains(Middle({10, 9})));
    }

    // A shape whose edge runs along a slope: as it grows, each row's edge
    // moves by a cell, and the rows join into a few strips that hold every
    // cell that changed, a cell or two wider here and there, never reaching
    // far inside.
    void AGrowingShapeRepaintsItsEdgesInFewStrips() {
        constexpr int Rows = 30;
        const auto shape = [](int width) {
            ArenaOverlay overlay;
            for (int row = 0; row < Rows; ++row)
                for (int column = 0; column <= width + row / 2; ++column)
                    overlay.ShowSeeThrough({10 + column, 10 + row}, Revive);
            return overlay;
        };
        for (const int width : {3, 10}) {
            const QRegion change = OverlayChange(shape(width), shape(width + 1), Place);
            for (int row = 0; row < Rows; ++row) {
                const int edge = 10 + width + 1 + row / 2;
                QVERIFY(change.contains(Middle({edge, 10 + row})));
                QVERIFY(!change.contains(Middle({edge - 3, 10 + row})));
                QVERIFY(!change.contains(Middle({edge + 3, 10 + row})));
            }
            QVERIFY2(change.rectCount() <= Rows / 4,
                     qPrintable(QString::number(change.rectCount())));
        }

        // Random overlays: whatever joins, every cell that looks different is
        // in.
        std::mt19937 random(3);
        for (int round = 0; round < 50; ++round) {
            ArenaOverlay overlays[2];
            for (ArenaOverlay& overlay : overlays)
                for (int column = 20; column < 32; ++column)
                    for (int row = 20; row < 32; ++row)
                        if (random() % 3 == 0)
                            overlay.ShowSeeThrough({column, row},
                                                   static_cast<CellType>(random() % 2));
            const QRegion change = OverlayChange(overlays[0], overlays[1], Place);
            // Its strips lie apart, as a region's must.
            const std::vector<QRect> strips(change.begin(), change.end());
            for (std::size_t i = 0; i < strips.size(); ++i)
                for (std::size_t j = i + 1; j < strips.size(); ++j)
                    QVERIFY2(!strips[i].intersects(strips[j]), qPrintable(QString::number(round)));
            const auto lookOf = [](const ArenaOverlay& overlay, CellPos cell) {
                for (const ArenaOverlay::SeeThroughCells& shown : overlay.SeeThrough)
                    if (shown.Cells.Has(cell.Column, cell.Row))
                        return shown.Type;
                return CellType{-1};
            };
            for (int column = 20; column < 32; ++column)
                for (int row = 20; row < 32; ++row)
                    if (lookOf(overlays[0], {column, row}) != lookOf(overlays[1], {column, row}))
                        QVERIFY2(change.contains(Middle({column, row})),
                                 qPrintable(
                                     QString("round %1: %2, %3").arg(round).arg(column).arg(row)));
        }
    }
};

} // namespace vorlath::test

VORLATH_UI_TEST_MAIN(vorlath::test::ArenaOverlayTest)
#include "arena_overlay_test.moc"
