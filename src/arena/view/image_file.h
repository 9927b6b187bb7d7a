#pragma once

#include <QImage>
#include <QString>

namespace vorlath {

// path with ".png" added when its file name has no extension: no dot after its
// first character. A name ending in a dot gets "png" after it.
QString WithPngExtension(const QString& path);

// Writes image to path as a PNG file. The file is written beside path under
// another name and takes its place only when every step has succeeded; false on
// any failure, with whatever path held before left as it was.
bool WritePngFile(const QImage& image, const QString& path);

} // namespace vorlath
