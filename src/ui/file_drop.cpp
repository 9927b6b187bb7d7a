#include "ui/file_drop.h"

#include "document/arena_file.h"

#include <QMimeData>
#include <QUrl>

namespace vorlath {

std::optional<QString> DroppedArenaFile(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return std::nullopt;
    const QString path = urls.front().toLocalFile();
    if (!HasArenaExtension(path))
        return std::nullopt;
    return path;
}

} // namespace vorlath
