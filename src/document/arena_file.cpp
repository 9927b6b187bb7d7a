#include "document/arena_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vorlath {

namespace {
constexpr QLatin1String ArenaExtension(".vrl");
}

std::optional<std::vector<std::uint8_t>> ReadArenaFileStart(const QString& path) {
    // Opening a FIFO for reading would block until a writer comes.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    // Unbuffered: the record is read straight into its place, in one read as a rule.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;

    std::vector<std::uint8_t> bytes(record_layout::RecordSize);
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const qint64 got = file.read(reinterpret_cast<char*>(bytes.data() + filled),
                                     static_cast<qint64>(bytes.size() - filled));
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

bool WriteArenaFile(const QString& path, std::span<const std::uint8_t> bytes) {
    QSaveFile file(path);
    // Never fall back to writing over the target in place.
    file.setDirectWriteFallback(false);
    // Unbuffered, so that a short write shows in the count written: a buffered
    // QSaveFile commits a file cut short by a failed flush as a success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool HasArenaExtension(const QString& name) {
    return name.endsWith(ArenaExtension, Qt::CaseInsensitive);
}

QString WithArenaExtension(const QString& name) {
    if (HasArenaExtension(name))
        return name;
    return name + ArenaExtension;
}

} // namespace vorlath
