// What the editor puts on the clipboard, and what it takes from it.
#include "arena/stamp_bytes.h"
#include "arena/view/clipboard_cells.h"
#include "arena/view/image_cells.h"
#include "arena/view/image_file.h"
#include "support/counting_stamp.h"

#include <QBuffer>
#include <QMimeData>

#include <gtest/gtest.h>

namespace vorlath::test {
namespace {

QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

TEST(ClipboardCellsTest, CopiedCellsPasteAsThemselvesAndAsAPicture) {
    const Stamp stamp = CountingStamp(5, 3);
    const auto data = StampMimeData(stamp, true);
    EXPECT_EQ(StampInMimeData(data.get()), stamp);
    const auto picture = ImageInMimeData(data.get());
    ASSERT_TRUE(picture);
    EXPECT_EQ(*picture, StampImage(stamp, true).convertToFormat(picture->format()));
    const auto png = ReadImageBytes(data->data("image/png"));
    ASSERT_TRUE(png);
    EXPECT_EQ(StampFromImage(*png), stamp);
}

TEST(ClipboardCellsTest, CellsComeFromPicturesOfWholeCellsOnly) {
    const Stamp stamp = CountingStamp(3, 2);
    const QImage picture = StampImage(stamp, false);
    struct Case {
        const char* name;
        const char* format;
        QByteArray bytes;
        bool cells;
    };
    const Case cases[] = {
        {"a PNG", "image/png", Encoded(picture, "PNG"), true},
        {"a BMP", "image/bmp", Encoded(picture, "BMP"), true},
        {"a picture not of whole cells", "image/png", Encoded(picture.copy(0, 0, 25, 20), "PNG"),
         false},
        {"a picture larger than the arena", "image/png",
         Encoded(QImage(660, 10, QImage::Format_RGB32), "PNG"), false},
        {"bytes that are no picture", "image/png", QByteArray("not a picture"), false},
        {"text", "text/plain", QByteArray("RI#"), false},
        {"damaged cells", StampMimeType, QByteArray("VRLS\x01\x02\x01\x07\x00", 9), false},
    };
    for (const Case& c : cases) {
        QMimeData data;
        data.setData(QString::fromLatin1(c.format), c.bytes);
        const auto read = StampInMimeData(&data);
        EXPECT_EQ(read.has_value(), c.cells) << c.name;
        if (read && c.cells) {
            EXPECT_EQ(*read, stamp) << c.name;
        }
    }
}

TEST(ClipboardCellsTest, DamagedCellsGiveWayToTheirPicture) {
    const Stamp stamp = CountingStamp(2, 2);
    const auto data = StampMimeData(stamp, true);
    data->setData(QLatin1String(StampMimeType), QByteArray("VRLS\x09", 5));
    EXPECT_EQ(StampInMimeData(data.get()), stamp);
}

TEST(ClipboardCellsTest, AnImageIsTakenInAnyFormatThatDecodes) {
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(qRgb(0, 128, 0));
    const auto picture = PictureMimeData(image);
    EXPECT_EQ(ImageInMimeData(picture.get()), image);

    QMimeData decodedOnly;
    decodedOnly.setImageData(image);
    EXPECT_EQ(ImageInMimeData(&decodedOnly), image);

    // Bytes that fail to decode are not made good by a decoded copy beside them.
    QMimeData damaged;
    damaged.setImageData(image);
    damaged.setData("image/png", QByteArray("\x89PNG\r\n\x1a\n", 8));
    EXPECT_FALSE(ImageInMimeData(&damaged));

    QMimeData text;
    text.setText("an arena");
    EXPECT_FALSE(ImageInMimeData(&text));
    EXPECT_FALSE(ImageInMimeData(nullptr));
}

} // namespace
} // namespace vorlath::test
