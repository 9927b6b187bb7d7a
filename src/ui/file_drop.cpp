#include "ui/file_drop.h"

#include "document/arena_file.h"

#include <QMimeData>
#include <QUrl>

namespace vorlath {

namespace {

// The one local file a drag carries; nothing for none, several or a remote one.
std::optional<QString> DroppedLocalFile(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return std::nullopt;
    return urls.front().toLocalFile();
}

} // namespace

std::optional<QString> DroppedArenaFile(const QMimeData* data) {
    const auto path = DroppedLocalFile(data);
    if (!path || !HasArenaExtension(*path))
        return std::nullopt;
    return path;
}

std::optional<QString> DroppedImageFile(const QMimeData* data) {
    const auto path = DroppedLocalFile(data);
    if (!path || !(path->endsWith(QLatin1String(".png"), Qt::CaseInsensitive) ||
                   path->endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)))
        return std::nullopt;
    return path;
}

} // namespace vorlath
