#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>

#include <optional>

class QPainter;

namespace vorlath {

// Where a painter's pixels land on the image it paints on.
struct ImagePlace {
    QImage* Image = nullptr;
    // The image pixel of the painter's origin.
    QPoint Offset;

    // Where the pixel at point (in the painter's coordinates) lies in memory.
    uchar* Pixel(QPoint point) const {
        const QPoint at = point + Offset;
        return Image->bits() + at.y() * Image->bytesPerLine() +
               static_cast<qsizetype>(at.x()) * static_cast<qsizetype>(sizeof(QRgb));
    }
};

// The image under painter, when writing opaque pixels straight into it gives
// what painting them would: a raster painter on an image of 32-bit pixels, at
// whole pixels, unscaled, fully opaque, and with every pixel of area (in the
// painter's coordinates) on the image and inside the clip, the system's
// included (a widget's repaint region, less the widgets above it). Otherwise
// none, and the pixels are to be painted.
std::optional<ImagePlace> PaintedImagePlace(QPainter& painter, const QRegion& area);

// Writes rect (in the painter's coordinates, within the area the place was
// given for) in one opaque colour.
void FillInPlace(const ImagePlace& place, const QRect& rect, QRgb colour);

// Writes the pixels of from, in source (of 32-bit opaque pixels), with their
// top-left at to (in the painter's coordinates).
void CopyInPlace(const ImagePlace& place, QPoint to, const QImage& source, const QRect& from);

} // namespace vorlath
