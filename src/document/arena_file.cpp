#include "document/arena_file.h"

#include "document/safe_file_write.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

#include <cerrno>

namespace vorlath {

namespace {

constexpr QLatin1String ArenaExtension(".vrl");

// The few system calls a load makes, by the names each system gives them.
#ifdef Q_OS_WIN
using FileStatus = struct _stat64;
// Windows has no FIFO or device that blocks an open: a named pipe's or a
// device's open returns at once; only a read could wait.
constexpr int OpenFlags = _O_RDONLY | _O_BINARY | _O_NOINHERIT;
std::wstring SystemName(const QString& path) {
    return path.toStdWString();
}
int StatusOfName(const std::wstring& name, FileStatus& status) {
    return ::_wstat64(name.c_str(), &status);
}
int OpenName(const std::wstring& name) {
    return ::_wopen(name.c_str(), OpenFlags);
}
int StatusOfFile(int file, FileStatus& status) {
    return ::_fstat64(file, &status);
}
int ReadBytes(int file, std::uint8_t* into, std::size_t most) {
    return ::_read(file, into, static_cast<unsigned>(most));
}
int CloseFile(int file) {
    return ::_close(file);
}
#else
using FileStatus = struct stat;
// Should the name have changed to a FIFO since it was looked at, the open does
// not wait for a writer.
constexpr int OpenFlags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
QByteArray SystemName(const QString& path) {
    return QFile::encodeName(path);
}
int StatusOfName(const QByteArray& name, FileStatus& status) {
    return ::stat(name.constData(), &status);
}
int OpenName(const QByteArray& name) {
    return ::open(name.constData(), OpenFlags);
}
int StatusOfFile(int file, FileStatus& status) {
    return ::fstat(file, &status);
}
ssize_t ReadBytes(int file, std::uint8_t* into, std::size_t most) {
    return ::read(file, into, most);
}
int CloseFile(int file) {
    return ::close(file);
}
#endif

bool IsRegular(const FileStatus& status) {
    return (status.st_mode & S_IFMT) == S_IFREG;
}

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

// Straight through the system: a load is a handful of calls, with none of a
// file engine's own checks beside them.
std::optional<std::vector<std::uint8_t>> ReadArenaFileStart(const QString& path) {
    const auto name = SystemName(path);
    FileStatus status{};
    // Opening a FIFO for reading would block until a writer comes, and opening
    // a device can act on it: only a regular file is opened.
    if (StatusOfName(name, status) != 0 || !IsRegular(status))
        return std::nullopt;
    const int file = OpenName(name);
    if (file < 0)
        return std::nullopt;
    // What was opened may not be what was looked at; it is read only if it
    // is a regular file too.
    std::optional<std::vector<std::uint8_t>> bytes;
    if (StatusOfFile(file, status) == 0 && IsRegular(status)) {
        bytes = ReadRecordStart([file](std::uint8_t* into, std::size_t most) {
            auto got = ReadBytes(file, into, most);
            while (got < 0 && errno == EINTR)
                got = ReadBytes(file, into, most);
            return got;
        });
    }
    CloseFile(file);
    return bytes;
}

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
