#include "arena/view/painted_image.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vorlath {

std::optional<ImagePlace> PaintedImagePlace(QPainter& painter, const QRegion& area) {
    QPaintEngine* const engine = painter.paintEngine();
    if (!painter.isActive() || area.isEmpty() || engine == nullptr ||
        engine->type() != QPaintEngine::Raster)
        return std::nullopt;
    // The device painted on, after any redirection (a widget's repaint goes
    // to its window's backing store).
    QPaintDevice* const device = engine->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image)
        return std::nullopt;
    auto* const image = static_cast<QImage*>(device);
    // Opaque pixels are the same bits in both formats. (An image being
    // painted on shares its pixels with no other: a copy taken meanwhile is
    // a copy of the pixels.)
    if (image->format() != QImage::Format_RGB32 &&
        image->format() != QImage::Format_ARGB32_Premultiplied)
        return std::nullopt;
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate ||
        transform.dx() != std::floor(transform.dx()) ||
        transform.dy() != std::floor(transform.dy()))
        return std::nullopt;
    if (painter.opacity() != 1.0 ||
        (painter.compositionMode() != QPainter::CompositionMode_SourceOver &&
         painter.compositionMode() != QPainter::CompositionMode_Source))
        return std::nullopt;
    const QPoint offset(static_cast<int>(transform.dx()), static_cast<int>(transform.dy()));
    const QRegion onImage = area.translated(offset);
    if (!image->rect().contains(onImage.boundingRect()))
        return std::nullopt;
    if (painter.hasClipping() && !(area - painter.clipRegion()).isEmpty())
        return std::nullopt;
    // In the device's pixels; none set means the whole device. A widget's
    // repaint of its whole region asks for the system's clip itself, which
    // is quicker to compare than to subtract.
    const QRegion system = engine->systemClip();
    if (!system.isEmpty() && system != onImage && !(onImage - system).isEmpty())
        return std::nullopt;
    return ImagePlace{image, offset};
}

void FillInPlace(const ImagePlace& place, const QRect& rect, QRgb colour) {
    if (rect.isEmpty())
        return;
    const qsizetype stride = place.Image->bytesPerLine();
    uchar* line = place.Pixel(rect.topLeft());
    // An outline's side is a column of single pixels.
    if (rect.width() == 1) {
        for (int y = 0; y < rect.height(); ++y, line += stride)
            *reinterpret_cast<QRgb*>(line) = colour;
        return;
    }
    for (int y = 0; y < rect.height(); ++y, line += stride)
        std::fill_n(reinterpret_cast<QRgb*>(line), rect.width(), colour);
}

void CopyInPlace(const ImagePlace& place, QPoint to, const QImage& source, const QRect& from) {
    if (from.isEmpty())
        return;
    const qsizetype targetStride = place.Image->bytesPerLine();
    const qsizetype sourceStride = source.bytesPerLine();
    const auto pixelBytes = static_cast<qsizetype>(sizeof(QRgb));
    uchar* target = place.Pixel(to);
    const uchar* line = source.constScanLine(from.top()) + from.left() * pixelBytes;
    const auto bytes = static_cast<std::size_t>(from.width() * pixelBytes);
    for (int y = 0; y < from.height(); ++y, target += targetStride, line += sourceStride)
        std::memcpy(target, line, bytes);
}

} // namespace vorlath
