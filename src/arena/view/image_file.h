#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace vorlath {

// The name Export image writes to: path when its name ends in ".png" in any
// letter case, otherwise path with ".png" added, so that another file (an
// arena, another kind of picture) is never the target. A name ending in a
// dot gets "png" after it.
QString WithPngExtension(const QString& path);

// image as the bytes of a PNG file; empty when it cannot be encoded.
QByteArray EncodePng(const QImage& image);

} // namespace vorlath
