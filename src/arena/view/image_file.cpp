#include "arena/view/image_file.h"

#include <QBuffer>
#include <QFileInfo>

namespace vorlath {

QString WithPngExtension(const QString& path) {
    if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return path;
    // The system would drop a trailing dot from the name.
    const QString name = QFileInfo(path).fileName();
    if (name.size() > 1 && name.endsWith(u'.'))
        return path + QStringLiteral("png");
    return path + QStringLiteral(".png");
}

QByteArray EncodePng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

} // namespace vorlath
