#include "ui/recent_files.h"

#include <QFileInfo>
#include <QSettings>

namespace vorlath::recent_files {

namespace {

const QString Key = QStringLiteral("RecentFiles");

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseSensitive;
#endif

QString Absolute(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

// The list as stored, with anything that is no path of its own left out: the
// settings are the user's to edit.
QStringList Read(QSettings& settings) {
    settings.sync();
    QStringList paths;
    for (const QString& path : settings.value(Key).toStringList()) {
        if (path.isEmpty() || path.contains(QChar(0)) || QFileInfo(path).isRelative() ||
            paths.contains(path, FileNameCase))
            continue;
        paths.append(path);
        if (paths.size() == MaxCount)
            break;
    }
    return paths;
}

void Write(QSettings& settings, const QStringList& paths) {
    if (paths.isEmpty())
        settings.remove(Key);
    else
        settings.setValue(Key, paths);
    settings.sync();
}

} // namespace

QStringList Paths() {
    QSettings settings;
    return Read(settings);
}

void Add(const QString& path) {
    QSettings settings;
    QStringList paths = Read(settings);
    const QString absolute = Absolute(path);
    paths.removeIf([&](const QString& kept) { return kept.compare(absolute, FileNameCase) == 0; });
    paths.prepend(absolute);
    while (paths.size() > MaxCount)
        paths.removeLast();
    Write(settings, paths);
}

void Remove(const QString& path) {
    QSettings settings;
    QStringList paths = Read(settings);
    const QString absolute = Absolute(path);
    paths.removeIf([&](const QString& kept) { return kept.compare(absolute, FileNameCase) == 0; });
    Write(settings, paths);
}

void Clear() {
    QSettings settings;
    Write(settings, {});
}

} // namespace vorlath::recent_files
