#include "arena/view/image_file.h"

#include <QFileInfo>
#include <QSaveFile>

namespace vorlath {

QString WithPngExtension(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > 0 && dot < name.size() - 1)
        return path;
    // A name ending in a dot asks for an extension; the system would drop the dot.
    return path +
           (dot > 0 && dot == name.size() - 1 ? QStringLiteral("png") : QStringLiteral(".png"));
}

bool WritePngFile(const QImage& image, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!image.save(&file, "PNG")) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace vorlath
