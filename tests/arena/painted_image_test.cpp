// Rows are put together straight on the image a painter paints on only where
// that writes what painting them would.
#include "arena/view/painted_image.h"

#include <QPaintEngine>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace vorlath::test {
namespace {

struct PainterCase {
    const char* Name;
    QImage::Format Format;
    std::function<void(QPainter&)> Set;
    // Where the area's top-left pixel lies on the image, or none.
    std::optional<QPoint> Place;
};

const QRect Area(10, 20, 30, 40);

const PainterCase Cases[] = {
    {"plain", QImage::Format_RGB32, [](QPainter&) {}, QPoint(10, 20)},
    {"premultiplied", QImage::Format_ARGB32_Premultiplied, [](QPainter&) {}, QPoint(10, 20)},
    {"not premultiplied", QImage::Format_ARGB32, [](QPainter&) {}, std::nullopt},
    {"16-bit", QImage::Format_RGB16, [](QPainter&) {}, std::nullopt},
    {"moved", QImage::Format_RGB32, [](QPainter& p) { p.translate(7, -3); }, QPoint(17, 17)},
    {"moved by part of a pixel", QImage::Format_RGB32, [](QPainter& p) { p.translate(0.5, 0); },
     std::nullopt},
    {"scaled", QImage::Format_RGB32, [](QPainter& p) { p.scale(2, 2); }, std::nullopt},
    {"rotated", QImage::Format_RGB32, [](QPainter& p) { p.rotate(90); }, std::nullopt},
    {"moved off the image", QImage::Format_RGB32, [](QPainter& p) { p.translate(80, 0); },
     std::nullopt},
    {"see-through", QImage::Format_RGB32, [](QPainter& p) { p.setOpacity(0.5); }, std::nullopt},
    {"blended", QImage::Format_RGB32,
     [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Multiply); }, std::nullopt},
    {"copied over", QImage::Format_RGB32,
     [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Source); }, QPoint(10, 20)},
    {"clipped around the area", QImage::Format_RGB32,
     [](QPainter& p) { p.setClipRect(Area.adjusted(-1, -1, 1, 1)); }, QPoint(10, 20)},
    {"clipped to the area, moved", QImage::Format_RGB32,
     [](QPainter& p) {
         p.translate(5, 5);
         p.setClipRect(Area);
     },
     QPoint(15, 25)},
    {"clipped into the area", QImage::Format_RGB32,
     [](QPainter& p) { p.setClipRect(Area.adjusted(0, 0, 0, -1)); }, std::nullopt},
    {"clipped into two parts", QImage::Format_RGB32,
     [](QPainter& p) {
         p.setClipRegion(QRegion(Area.adjusted(0, 0, 0, -30)) +
                         QRegion(Area.adjusted(0, 30, 0, 0)));
     },
     std::nullopt},
    // The system's clip is in the image's pixels, as a window's repaint region.
    {"repainted around the area", QImage::Format_RGB32,
     [](QPainter& p) { p.paintEngine()->setSystemClip(QRegion(Area.adjusted(-2, -2, 2, 2))); },
     QPoint(10, 20)},
    {"moved, repainted where the area lies", QImage::Format_RGB32,
     [](QPainter& p) {
         p.translate(5, 5);
         p.paintEngine()->setSystemClip(QRegion(Area.translated(5, 5)));
     },
     QPoint(15, 25)},
    {"moved, repainted where the area was", QImage::Format_RGB32,
     [](QPainter& p) {
         p.translate(5, 5);
         p.paintEngine()->setSystemClip(QRegion(Area));
     },
     std::nullopt},
    {"repainted in two parts", QImage::Format_RGB32,
     [](QPainter& p) {
         p.paintEngine()->setSystemClip(QRegion(Area.adjusted(0, 0, 0, -30)) +
                                        QRegion(Area.adjusted(0, 30, 0, 0)));
     },
     std::nullopt},
};

TEST(PaintedImageTest, ThePlaceIsGivenOnlyWherePixelsLandAsPainted) {
    for (const PainterCase& test : Cases) {
        SCOPED_TRACE(test.Name);
        QImage image(100, 100, test.Format);
        QPainter painter(&image);
        test.Set(painter);
        const std::optional<ImagePlace> place = PaintedImagePlace(painter, Area);
        ASSERT_EQ(place.has_value(), test.Place.has_value());
        if (place) {
            EXPECT_EQ(place->Image, &image);
            EXPECT_EQ(Area.topLeft() + place->Offset, *test.Place);
        }
    }
}

// A repaint of scattered strips asks once for all of them: every part must
// be inside the clips, the gap between them need not.
TEST(PaintedImageTest, AnAreaInPartsIsGivenAPlaceOnlyWhenEachPartIsInside) {
    const QRegion parts = QRegion(Area) + QRegion(Area.translated(45, 0));
    const struct {
        const char* Name;
        QRegion SystemClip;
        bool Given;
    } cases[] = {
        {"repainted in those parts", parts, true},
        {"repainted around them", QRegion(Area.united(Area.translated(45, 0))), true},
        {"repainted in one of them", QRegion(Area), false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        QImage image(100, 100, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.paintEngine()->setSystemClip(test.SystemClip);
        EXPECT_EQ(PaintedImagePlace(painter, parts).has_value(), test.Given);
    }
}

// Fills and copies written at a place land on the pixels the painter would
// paint: a column of single pixels, a wide fill, a part of another image.
TEST(PaintedImageTest, PixelsWrittenInPlaceLandAsPaintedOnes) {
    QImage source(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, qRgb(x * 6, y * 8, (x + y) % 256));
    const QRect column(12, 22, 1, 35);
    const QRect band(10, 30, 28, 3);
    const QRect from(5, 4, 20, 17);
    const QPoint to(30, 50);
    const QRgb colour = qRgb(255, 200, 10);
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        QImage painted(100, 100, format);
        painted.fill(Qt::black);
        QImage written = painted.copy();
        {
            QPainter painter(&painted);
            painter.translate(7, -3);
            painter.drawImage(to, source, from);
            painter.fillRect(column, QColor(colour));
            painter.fillRect(band, QColor(colour));
        }
        QPainter painter(&written);
        painter.translate(7, -3);
        const std::optional<ImagePlace> place =
            PaintedImagePlace(painter, QRegion(column) + band + QRect(to, from.size()));
        ASSERT_TRUE(place.has_value());
        CopyInPlace(*place, to, source, from);
        FillInPlace(*place, column, colour);
        FillInPlace(*place, band, colour);
        FillInPlace(*place, QRect(), qRgb(0, 0, 255)); // nothing
        painter.end();
        EXPECT_EQ(written, painted) << format;
    }
}

} // namespace
} // namespace vorlath::test
