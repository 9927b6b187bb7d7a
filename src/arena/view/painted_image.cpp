#include "arena/view/painted_image.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include <cmath>

namespace vorlath {

std::optional<ImagePlace> PaintedImagePlace(QPainter& painter, const QRect& area) {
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
    const QRect onImage = area.translated(offset);
    if (!image->rect().contains(onImage))
        return std::nullopt;
    if (painter.hasClipping() && !(QRegion(area) - painter.clipRegion()).isEmpty())
        return std::nullopt;
    // In the device's pixels; none set means the whole device.
    const QRegion system = engine->systemClip();
    if (!system.isEmpty() && !(QRegion(onImage) - system).isEmpty())
        return std::nullopt;
    return ImagePlace{image, offset};
}

} // namespace vorlath
