// Arenas and stamps read back from pictures: the editor's own images exactly,
// other sizes by the nearest picture, and bytes that are no image refused.
#include "arena/stamp.h"
#include "arena/view/arena_drawing.h"
#include "arena/view/image_cells.h"
#include "arena/view/image_file.h"
#include "support/random_grid.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <array>
#include <random>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace vorlath::test {
namespace {

const ImageGeometry Geometry{};

const CellPictures& Pictures() {
    static const CellPictures pictures(Geometry.CellPixels);
    return pictures;
}

QImage ArenaPicture(const ArenaGrid& grid, bool bordersOn) {
    return DrawArena(Pictures(), Geometry, grid, bordersOn);
}

ArenaGrid GridOfOneType(CellType type) {
    ArenaGrid grid;
    for (auto& column : grid)
        column.fill(type);
    return grid;
}

// Pillars beside plain cells of their own colour, on every other cell.
ArenaGrid PillarCheckerboard() {
    ArenaGrid grid;
    for (int column = 0; column < GridSize; ++column)
        for (int row = 0; row < GridSize; ++row)
            grid[column][row] =
                (column + row) % 2 ? LavaPillar + 2 * (column % 2) : Lava + 2 * (row % 2);
    return grid;
}

int CellsDiffering(const ArenaGrid& a, const ArenaGrid& b) {
    int differing = 0;
    for (int column = 0; column < GridSize; ++column)
        for (int row = 0; row < GridSize; ++row)
            differing += a[column][row] != b[column][row];
    return differing;
}

std::optional<ArenaGrid> ThroughPng(const QImage& image) {
    const auto decoded = ReadImageBytes(EncodePng(image));
    if (!decoded)
        return std::nullopt;
    return ArenaFromImage(*decoded);
}

TEST(ImageCellsTest, AnExportedImageImportsAsTheSameCells) {
    struct Case {
        const char* name;
        ArenaGrid grid;
    };
    const Case cases[] = {
        {"random 1", RandomGrid(1)},
        {"random 2", RandomGrid(2)},
        {"random 3", RandomGrid(3)},
        {"all lava pillars", GridOfOneType(LavaPillar)},
        {"all platform pillars", GridOfOneType(PlatformPillar)},
        {"all special", GridOfOneType(Special)},
        {"pillars beside their plain types", PillarCheckerboard()},
    };
    for (const Case& c : cases)
        for (const bool bordersOn : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << c.name << (bordersOn ? ", borders on" : ", borders off"));
            const auto read = ThroughPng(ArenaPicture(c.grid, bordersOn));
            ASSERT_TRUE(read);
            EXPECT_EQ(CellsDiffering(*read, c.grid), 0);
        }
}

TEST(ImageCellsTest, FilesOfEachFormatImportAsWritten) {
    QTemporaryDir folder;
    const ArenaGrid grid = RandomGrid(4);
    for (const char* format : {"PNG", "BMP"}) {
        const QString path = folder.filePath(QStringLiteral("arena.") + format);
        ASSERT_TRUE(ArenaPicture(grid, true).save(path, format));
        const auto image = ReadImageFile(path);
        ASSERT_TRUE(image) << format;
        EXPECT_EQ(ArenaFromImage(*image), grid) << format;
    }
}

// One pixel per cell: the nearest colour of the types without a pillar.
TEST(ImageCellsTest, ASmallImageIsReadAPixelPerCell) {
    struct Case {
        QRgb pixel;
        CellType type;
    };
    const Case cases[] = {
        {qRgb(128, 0, 0), Lava},   {qRgb(86, 100, 107), Platform}, {qRgb(0, 128, 0), Revive},
        {qRgb(28, 130, 255), Ice}, {qRgb(231, 231, 0), Special},   {qRgb(140, 10, 5), Lava},
        {qRgb(0, 0, 0), Lava},     {qRgb(255, 255, 255), Special}, {qRgb(80, 110, 100), Platform},
        {qRgb(20, 120, 240), Ice},
    };
    QImage image(GridSize, GridSize, QImage::Format_RGB32);
    for (int i = 0; i < CellTotal; ++i)
        image.setPixel(i % GridSize, i / GridSize, cases[i % std::size(cases)].pixel);
    const auto grid = ArenaFromImage(image);
    ASSERT_TRUE(grid);
    for (int i = 0; i < CellTotal; ++i) {
        // Image line 0 is the top row.
        const int column = i % GridSize;
        const int row = GridSize - 1 - i / GridSize;
        ASSERT_EQ((*grid)[column][row], cases[i % std::size(cases)].type) << column << "," << row;
    }
}

TEST(ImageCellsTest, OtherSizesAreScaledFirst) {
    struct Case {
        const char* name;
        int width, height;
        Qt::TransformationMode mode;
        bool bordersOn;
        int mostDiffering;
    };
    // Twice the size, each pixel doubled, comes back exactly; a smooth
    // enlargement blurs the edges of cells but keeps their middles.
    const Case cases[] = {
        {"doubled", 1300, 1300, Qt::FastTransformation, true, 0},
        {"doubled, borders off", 1300, 1300, Qt::FastTransformation, false, 0},
        {"enlarged smoothly", 800, 800, Qt::SmoothTransformation, false, 0},
        {"a little wider", 660, 650, Qt::SmoothTransformation, false, 0},
        {"a little lower", 650, 640, Qt::SmoothTransformation, true, 0},
    };
    const ArenaGrid grid = RandomGrid(5);
    for (const Case& c : cases) {
        const QImage image = ArenaPicture(grid, c.bordersOn)
                                 .scaled(c.width, c.height, Qt::IgnoreAspectRatio, c.mode);
        const auto read = ArenaFromImage(image);
        ASSERT_TRUE(read) << c.name;
        EXPECT_LE(CellsDiffering(*read, grid), c.mostDiffering) << c.name;
    }
}

TEST(ImageCellsTest, OnlyNearlySquareImagesAreTaken) {
    struct Case {
        int width, height;
        bool square;
    };
    const Case cases[] = {
        {650, 650, true},  {650, 637, true}, {637, 650, true},     {650, 636, false},
        {800, 600, false}, {1, 1, true},     {100, 98, true},      {100, 97, false},
        {0, 0, false},     {10, 0, false},   {32767, 32200, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNearlySquare(c.width, c.height), c.square) << c.width << " x " << c.height;
    EXPECT_FALSE(ArenaFromImage(QImage(800, 600, QImage::Format_RGB32)));
    EXPECT_FALSE(ArenaFromImage(QImage()));
}

// A PNG chunk: length, type, data and the CRC of type and data.
QByteArray PngChunk(const char* type, const QByteArray& data) {
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    const QByteArray body = QByteArray(type) + data;
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : body)
        crc = table[(crc ^ static_cast<quint8>(byte)) & 0xFF] ^ (crc >> 8);
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(data.size()), chunk.data());
    QByteArray crcBytes(4, '\0');
    qToBigEndian<quint32>(crc ^ 0xFFFFFFFFu, crcBytes.data());
    return chunk + body + crcBytes;
}

// A well-formed PNG of side x side black RGB pixels.
QByteArray BlackPng(int side) {
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(side), header.data());
    qToBigEndian<quint32>(static_cast<quint32>(side), header.data() + 4);
    header[8] = 8; // bits per sample
    header[9] = 2; // RGB
    const QByteArray rows(static_cast<qsizetype>(side) * (1 + 3 * side), '\0');
    // qCompress puts the length in front of the zlib stream.
    const QByteArray compressed = qCompress(rows).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) +
           PngChunk("IDAT", compressed) + PngChunk("IEND", {});
}

TEST(ImageCellsTest, BytesThatAreNoImageOrTooLargeAreRefused) {
    ASSERT_TRUE(ReadImageBytes(BlackPng(100)));
    std::mt19937 random(9);
    QByteArray noise(4096, '\0');
    for (char& byte : noise)
        byte = static_cast<char>(random());
    const QByteArray png = EncodePng(ArenaPicture(RandomGrid(6), true));
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"nothing", {}},
        {"noise", noise},
        {"a PNG cut short", png.left(png.size() / 2)},
        {"a PNG signature only", png.left(8)},
        // Decoded it would take 4200 x 4200 x 4 bytes, over the limit.
        {"a PNG too large to decode", BlackPng(4200)},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(ReadImageBytes(c.bytes)) << c.name;
}

TEST(ImageCellsTest, FilesThatAreNoImageAreRefusedWithoutWaiting) {
    QTemporaryDir folder;
    QFile noise(folder.filePath("noise.png"));
    ASSERT_TRUE(noise.open(QIODevice::WriteOnly));
    noise.write(QByteArray(1000, 'x'));
    noise.close();
    EXPECT_FALSE(ReadImageFile(folder.filePath("missing.png")));
    EXPECT_FALSE(ReadImageFile(folder.path()));
    EXPECT_FALSE(ReadImageFile(noise.fileName()));
#ifdef Q_OS_UNIX
    // Opened as a file for reading, a FIFO would wait for a writer for ever.
    const QString fifo = folder.filePath("fifo.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(ReadImageFile(fifo));
#endif
}

TEST(ImageCellsTest, AStampsPictureReadsBackAsTheStamp) {
    std::mt19937 random(11);
    for (const auto& [width, height] : {std::pair{1, 1}, {1, 65}, {65, 1}, {7, 4}, {65, 65}})
        for (const bool bordersOn : {true, false}) {
            Stamp stamp{width, height, {}};
            for (int i = 0; i < width * height; ++i)
                stamp.Cells.push_back(static_cast<CellType>(random() % TerrainTypeCount));
            const QImage image = StampImage(stamp, bordersOn);
            EXPECT_EQ(image.size(), QSize(10 * width, 10 * height));
            EXPECT_EQ(StampFromImage(image), stamp) << width << "x" << height << bordersOn;
        }
}

TEST(ImageCellsTest, AStampIsReadOnlyFromWholeCellsUpToTheArena) {
    for (const QSize size : {QSize(10, 10), QSize(650, 650), QSize(20, 640)})
        EXPECT_TRUE(StampFromImage(QImage(size, QImage::Format_RGB32))) << size.width();
    for (const QSize size :
         {QSize(0, 0), QSize(5, 10), QSize(15, 10), QSize(660, 10), QSize(10, 651), QSize(65, 65)})
        EXPECT_FALSE(StampFromImage(QImage(size, QImage::Format_RGB32))) << size.width();
}

TEST(ImageCellsTest, TheWholeArenasStampPictureIsTheArenaImage) {
    const ArenaGrid grid = RandomGrid(12);
    const Stamp whole = CopyStamp(grid, WholeArenaBox());
    for (const bool bordersOn : {true, false})
        EXPECT_EQ(StampImage(whole, bordersOn), ArenaPicture(grid, bordersOn));
}

} // namespace
} // namespace vorlath::test
