#include "document/arena_file.h"

#include "document/safe_file_write.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace vorlath {

namespace {

constexpr QLatin1String ArenaExtension(".vrl");

// The first record's worth of bytes, taken with read(into, most) until the
// file ends: fewer for a shorter file; nothing when a read fails (read then
// gives a negative count).
template <class Read> std::optional<std::vector<std::uint8_t>> ReadRecordStart(Read&& read) {
    std::vector<std::uint8_t> bytes(record_layout::RecordSize);
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const auto got = read(bytes.data() + filled, bytes.size() - filled);
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

} // namespace

#ifdef Q_OS_UNIX

// Straight through the system: a load is four calls (stat, open, read, close),
// with none of the file engine's own checks beside them.
std::optional<std::vector<std::uint8_t>> ReadArenaFileStart(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    // Opening a FIFO for reading would block until a writer comes, and opening
    // a device can act on it.
    if (::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    // Should the name change to a FIFO in between, the open does not wait.
    const int file = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (file < 0)
        return std::nullopt;
    auto bytes = ReadRecordStart([file](std::uint8_t* into, std::size_t most) {
        ssize_t got;
        do
            got = ::read(file, into, most);
        while (got < 0 && errno == EINTR);
        return got;
    });
    ::close(file);
    return bytes;
}

#else

std::optional<std::vector<std::uint8_t>> ReadArenaFileStart(const QString& path) {
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    // Unbuffered: the record is read straight into its place, in one read as a rule.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    return ReadRecordStart([&file](std::uint8_t* into, std::size_t most) {
        return file.read(reinterpret_cast<char*>(into), static_cast<qint64>(most));
    });
}

#endif

bool WriteArenaFile(const QString& path, std::span<const std::uint8_t> bytes) {
    return WriteWholeFile(path, bytes);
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
