#include "document/file_identity.h"

#include <QDir>
#include <QFileInfo>

#include <cstdint>
#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#elif defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

namespace vorlath {

namespace {

struct FileId {
    std::uint64_t Volume = 0;
    std::uint64_t Index = 0;
    bool operator==(const FileId&) const = default;
};

#ifdef Q_OS_WIN

std::optional<FileId> IdOf(const QString& path) {
    // No access asked: only the file's information is read. Folders open
    // only with backup semantics.
    const HANDLE file =
        CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()), 0,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = GetFileInformationByHandle(file, &info);
    CloseHandle(file);
    if (!known)
        return std::nullopt;
    return FileId{info.dwVolumeSerialNumber,
                  (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

constexpr Qt::CaseSensitivity PathCase = Qt::CaseInsensitive;

#elif defined(Q_OS_UNIX)

std::optional<FileId> IdOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return FileId{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

constexpr Qt::CaseSensitivity PathCase = Qt::CaseSensitive;

#else

std::optional<FileId> IdOf(const QString&) {
    return std::nullopt;
}

constexpr Qt::CaseSensitivity PathCase = Qt::CaseSensitive;

#endif

QString CleanAbsolute(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

bool SameFile(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty())
        return false;
    const auto idA = IdOf(a);
    const auto idB = IdOf(b);
    if (idA && idB)
        return *idA == *idB;
    return CleanAbsolute(a).compare(CleanAbsolute(b), PathCase) == 0;
}

} // namespace vorlath
