#include "arena/view/image_cells.h"

#include "arena/view/cell_pictures.h"
#include "arena/view/palette.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vorlath {

namespace {

constexpr int P = PictureCellPixels;
constexpr int ArenaPictureSide = GridSize * P;

const CellPictures& Pictures() {
    static const CellPictures pictures(P);
    return pictures;
}

// Finds the nearest of the fourteen cell pictures (seven types, borders on and
// off) by the sum of squared colour differences over the cell's square. The
// pictures are made of a few areas of one colour each (the outline, the pillar
// mark and its rim, the rest), so the pixel positions fall into classes on
// which every picture has one colour. The sum then needs only each class's
// colour total of the cell: |p - q|^2 summed is the same for every picture
// in its |p|^2 part, and the rest is n |q|^2 - 2 q . (sum of p) per class.
class NearestPicture {
  public:
    static constexpr int PictureCount = 2 * TerrainTypeCount;
    // At worst every pixel position is a class of its own.
    static constexpr int MaxClasses = P * P;

    // A class's colour total in a cell. Red and blue are added together as
    // the pixel holds them (0x00RR00BB): 100 pixels of at most 255 stay
    // within 16 bits each.
    struct Total {
        std::uint32_t RedBlue = 0;
        std::uint32_t Green = 0; // green still shifted left by 8
    };
    using CellTotals = std::array<Total, MaxClasses>;

    // A pixel position of a cell: x + y * P.
    using Position = std::uint8_t;

    NearestPicture() {
        std::array<std::array<QRgb, PictureCount>, MaxClasses> colours{};
        std::array<int, MaxClasses> sizes{};
        std::array<int, P * P> classOf{};
        for (int y = 0; y < P; ++y)
            for (int x = 0; x < P; ++x) {
                std::array<QRgb, PictureCount> signature;
                for (int picture = 0; picture < PictureCount; ++picture)
                    signature[picture] =
                        Pictures().Strip(TypeOf(picture), picture >= TerrainTypeCount).pixel(x, y) &
                        RGB_MASK;
                const auto known = std::find(colours.begin(), colours.begin() + Classes, signature);
                const int found = static_cast<int>(known - colours.begin());
                if (found == Classes)
                    colours[Classes++] = signature;
                ++sizes[found];
                classOf[y * P + x] = found;
            }
        // The positions of each class one after another, so that a class is
        // summed in one loop.
        int next = 0;
        for (int k = 0; k < Classes; ++k) {
            ClassStart[k] = next;
            for (int position = 0; position < P * P; ++position)
                if (classOf[position] == k)
                    Positions[next++] = static_cast<Position>(position);
        }
        ClassStart[Classes] = next;
        for (int picture = 0; picture < PictureCount; ++picture) {
            std::int64_t constant = 0;
            for (int k = 0; k < Classes; ++k) {
                const QRgb c = colours[k][picture];
                constant += static_cast<std::int64_t>(sizes[k]) *
                            (qRed(c) * qRed(c) + qGreen(c) * qGreen(c) + qBlue(c) * qBlue(c));
                // Black adds nothing to the products.
                if (c != 0)
                    Terms_[picture][TermCount_[picture]++] = {k, qRed(c), qGreen(c), qBlue(c)};
            }
            Constant_[picture] = constant;
        }
    }

    // The type of the picture nearest to a cell whose class totals are these.
    CellType Nearest(const CellTotals& totals) const {
        std::array<std::array<std::int32_t, 3>, MaxClasses> sums;
        for (int k = 0; k < Classes; ++k)
            sums[k] = {static_cast<std::int32_t>(totals[k].RedBlue >> 16),
                       static_cast<std::int32_t>(totals[k].Green >> 8),
                       static_cast<std::int32_t>(totals[k].RedBlue & 0xFFFF)};
        std::int64_t best = 0;
        int bestPicture = -1;
        for (int picture = 0; picture < PictureCount; ++picture) {
            // At most 100 pixels of 255 times 255 per channel: within 32 bits.
            std::int32_t dot = 0;
            for (int term = 0; term < TermCount_[picture]; ++term) {
                const Term& t = Terms_[picture][term];
                dot += sums[t.Class][0] * t.Red + sums[t.Class][1] * t.Green +
                       sums[t.Class][2] * t.Blue;
            }
            const std::int64_t distance = Constant_[picture] - 2 * dot;
            if (bestPicture < 0 || distance < best) {
                best = distance;
                bestPicture = picture;
            }
        }
        return TypeOf(bestPicture);
    }

    int Classes = 0;
    // The positions of class k are Positions[ClassStart[k]] up to
    // Positions[ClassStart[k + 1]].
    std::array<Position, P * P> Positions{};
    std::array<int, MaxClasses + 1> ClassStart{};

  private:
    static CellType TypeOf(int picture) { return picture % TerrainTypeCount; }

    // A class on which a picture is not black, with the picture's colour there.
    struct Term {
        int Class = 0;
        int Red = 0;
        int Green = 0;
        int Blue = 0;
    };
    std::array<std::array<Term, MaxClasses>, PictureCount> Terms_{};
    std::array<int, PictureCount> TermCount_{};
    std::array<std::int64_t, PictureCount> Constant_{};
};

const NearestPicture& Reader() {
    static const NearestPicture reader;
    return reader;
}

// The image with 32-bit pixels to read the colours from; alpha is not looked at.
QImage ThirtyTwoBit(const QImage& image) {
    if (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32)
        return image;
    return image.convertToFormat(QImage::Format_RGB32);
}

// Cells of the 10 x 10 squares of image (sides multiples of 10, at most 650).
Stamp ReadSquares(const QImage& source) {
    const QImage image = ThirtyTwoBit(source);
    const NearestPicture& reader = Reader();
    const int width = image.width() / P;
    const int height = image.height() / P;
    Stamp stamp{width, height, std::vector<CellType>(static_cast<std::size_t>(width * height))};
    // Where each position of a cell lies from its top-left pixel, in pixels.
    const auto pixelsPerLine = static_cast<std::ptrdiff_t>(image.bytesPerLine() / sizeof(QRgb));
    std::array<std::ptrdiff_t, P * P> offsets;
    for (int i = 0; i < P * P; ++i)
        offsets[i] = reader.Positions[i] / P * pixelsPerLine + reader.Positions[i] % P;
    NearestPicture::CellTotals totals;
    for (int line = 0; line < height; ++line) {
        const auto* topLeft = reinterpret_cast<const QRgb*>(image.constScanLine(line * P));
        // Image lines grow downward, rows upward.
        const int row = height - 1 - line;
        for (int cell = 0; cell < width; ++cell, topLeft += P) {
            for (int k = 0; k < reader.Classes; ++k) {
                std::uint32_t redBlue = 0;
                std::uint32_t green = 0;
                for (int i = reader.ClassStart[k]; i < reader.ClassStart[k + 1]; ++i) {
                    const QRgb pixel = topLeft[offsets[i]];
                    redBlue += pixel & 0x00FF00FFu;
                    green += pixel & 0x0000FF00u;
                }
                totals[k] = {redBlue, green};
            }
            stamp.Cells[row * width + cell] = reader.Nearest(totals);
        }
    }
    return stamp;
}

// A pixel per cell: the nearest colour among the types without a pillar,
// which a picture this small cannot show.
ArenaGrid ReadPixels(const QImage& source) {
    const QImage image = ThirtyTwoBit(source);
    ArenaGrid grid;
    for (int y = 0; y < GridSize; ++y) {
        const auto* pixel = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int column = 0; column < GridSize; ++column) {
            CellType nearest = Lava;
            int best = -1;
            for (CellType type = 0; type < TerrainTypeCount; ++type) {
                if (IsPillarType(type))
                    continue;
                const QColor& colour = Palette()[type];
                const int red = qRed(pixel[column]) - colour.red();
                const int green = qGreen(pixel[column]) - colour.green();
                const int blue = qBlue(pixel[column]) - colour.blue();
                const int distance = red * red + green * green + blue * blue;
                if (best < 0 || distance < best) {
                    best = distance;
                    nearest = type;
                }
            }
            grid[column][GridSize - 1 - y] = nearest;
        }
    }
    return grid;
}

ArenaGrid GridOf(const Stamp& stamp) {
    ArenaGrid grid;
    for (int column = 0; column < GridSize; ++column)
        for (int row = 0; row < GridSize; ++row)
            grid[column][row] = stamp.At(column, row);
    return grid;
}

std::optional<QImage> ReadImage(QIODevice& device) {
    QImageReader reader(&device);
    reader.setAllocationLimit(ImageAllocationLimitMegabytes);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}

} // namespace

std::optional<QImage> ReadImageFile(const QString& path) {
    QFile file;
#ifdef Q_OS_UNIX
    // Opening a FIFO would wait for a writer, and opening a device can act on
    // it: the file is opened without waiting and read only when regular.
    const int handle =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (handle < 0)
        return std::nullopt;
    struct stat info {};
    if (::fstat(handle, &info) != 0 || !S_ISREG(info.st_mode) ||
        !file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return std::nullopt;
    }
#else
    file.setFileName(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
#endif
    return ReadImage(file);
}

std::optional<QImage> ReadImageBytes(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ReadImage(buffer);
}

std::optional<Stamp> StampFromImage(const QImage& image) {
    const int width = image.width();
    const int height = image.height();
    if (width < P || height < P || width > ArenaPictureSide || height > ArenaPictureSide ||
        width % P != 0 || height % P != 0)
        return std::nullopt;
    return ReadSquares(image);
}

bool IsNearlySquare(int width, int height) {
    const std::int64_t larger = std::max(width, height);
    return width > 0 && height > 0 && std::abs(width - height) * std::int64_t{100} <= 2 * larger;
}

std::optional<ArenaGrid> ArenaFromImage(const QImage& image) {
    const int width = image.width();
    const int height = image.height();
    if (width == GridSize && height == GridSize)
        return ReadPixels(image);
    if (width == ArenaPictureSide && height == ArenaPictureSide)
        return GridOf(ReadSquares(image));
    if (!IsNearlySquare(width, height))
        return std::nullopt;
    return GridOf(ReadSquares(image.scaled(ArenaPictureSide, ArenaPictureSide,
                                           Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

QImage StampImage(const Stamp& stamp, bool bordersOn) {
    QImage image(stamp.Width * P, stamp.Height * P, CellPictures::Format);
    QPainter painter(&image);
    for (int row = 0; row < stamp.Height; ++row)
        for (int column = 0; column < stamp.Width; ++column)
            painter.drawImage(QPoint(column * P, (stamp.Height - 1 - row) * P),
                              Pictures().Strip(stamp.At(column, row), bordersOn),
                              QRect(0, 0, P, P));
    return image;
}

} // namespace vorlath
