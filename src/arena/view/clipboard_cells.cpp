#include "arena/view/clipboard_cells.h"

#include "arena/stamp_bytes.h"
#include "arena/view/image_cells.h"
#include "arena/view/image_file.h"

#include <QImageReader>
#include <QMimeData>

#include <cstdint>
#include <span>

namespace vorlath {

namespace {
constexpr QLatin1String PngMimeType("image/png");
} // namespace

std::unique_ptr<QMimeData> PictureMimeData(const QImage& image) {
    auto data = std::make_unique<QMimeData>();
    // Qt offers the image in the formats the system's programs read; the PNG
    // goes as it is written to files.
    data->setImageData(image);
    data->setData(PngMimeType, EncodePng(image));
    return data;
}

std::unique_ptr<QMimeData> StampMimeData(const Stamp& stamp, bool bordersOn) {
    auto data = PictureMimeData(StampImage(stamp, bordersOn));
    const std::vector<std::uint8_t> bytes = EncodeStamp(stamp);
    data->setData(QLatin1String(StampMimeType),
                  QByteArray(reinterpret_cast<const char*>(bytes.data()),
                             static_cast<qsizetype>(bytes.size())));
    return data;
}

std::optional<QImage> ImageInMimeData(const QMimeData* data) {
    if (!data)
        return std::nullopt;
    const QList<QByteArray> readable = QImageReader::supportedMimeTypes();
    bool offeredBytes = false;
    for (const QString& format : data->formats()) {
        if (!readable.contains(format.toLatin1()))
            continue;
        offeredBytes = true;
        if (auto image = ReadImageBytes(data->data(format)))
            return image;
    }
    // Only a picture the system has already decoded (a bitmap of another
    // program on Windows) comes as an image; it is held to the same limit.
    if (offeredBytes || !data->hasImage())
        return std::nullopt;
    const QImage image = qvariant_cast<QImage>(data->imageData());
    if (image.isNull() ||
        image.sizeInBytes() > qsizetype{ImageAllocationLimitMegabytes} * 1024 * 1024)
        return std::nullopt;
    return image;
}

std::optional<Stamp> StampInMimeData(const QMimeData* data) {
    if (!data)
        return std::nullopt;
    if (data->hasFormat(QLatin1String(StampMimeType))) {
        const QByteArray bytes = data->data(QLatin1String(StampMimeType));
        if (auto stamp =
                DecodeStamp(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                      static_cast<std::size_t>(bytes.size()))))
            return stamp;
    }
    if (const auto image = ImageInMimeData(data))
        return StampFromImage(*image);
    return std::nullopt;
}

} // namespace vorlath
