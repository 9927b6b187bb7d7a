#include "document/recovery_file.h"

#include "document/format/arena_code.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <array>
#include <cstring>

namespace vorlath {

namespace {

constexpr std::size_t HeaderSize = sizeof(kept_layout::Magic) + 4;
constexpr std::size_t StatusHasPath = 1;
constexpr std::size_t StatusModified = 2;
// After the path: status, description edited, time, checksum.
constexpr std::size_t TailSize = 1 + 1 + 8 + 4;
constexpr std::size_t FixedSize = HeaderSize + record_layout::RecordSize + 4 + TailSize;

void PutInt(QByteArray& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>(value >> (8 * i)));
}

std::uint64_t GetInt(const QByteArray& in, std::size_t offset, int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= std::uint64_t{static_cast<std::uint8_t>(in[static_cast<qsizetype>(offset) + i])}
                 << (8 * i);
    return value;
}

std::array<std::uint32_t, 256> CrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

} // namespace

std::uint32_t Crc32(const char* data, std::size_t size) {
    static const std::array<std::uint32_t, 256> table = CrcTable();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ static_cast<std::uint8_t>(data[i])) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

QByteArray EncodeKeptWork(const KeptWork& work) {
    const QByteArray path = work.Status.HasPath ? work.Status.Path.toUtf8() : QByteArray();
    QByteArray out;
    out.reserve(static_cast<qsizetype>(FixedSize) + path.size());
    out.append(kept_layout::Magic, sizeof(kept_layout::Magic));
    PutInt(out, kept_layout::Version, 4);
    out.append(reinterpret_cast<const char*>(work.Record.Raw().data()),
               static_cast<qsizetype>(record_layout::RecordSize));
    PutInt(out, static_cast<std::uint64_t>(path.size()), 4);
    out.append(path);
    out.append(static_cast<char>((work.Status.HasPath ? StatusHasPath : 0) |
                                 (work.Status.Modified ? StatusModified : 0)));
    out.append(static_cast<char>(work.DescriptionEdited ? 1 : 0));
    PutInt(out, static_cast<std::uint64_t>(work.KeptAtMs), 8);
    PutInt(out, Crc32(out.constData(), static_cast<std::size_t>(out.size())), 4);
    return out;
}

std::variant<KeptWork, QString> DecodeKeptWork(const QByteArray& bytes) {
    const auto size = static_cast<std::size_t>(bytes.size());
    if (size < HeaderSize ||
        std::memcmp(bytes.constData(), kept_layout::Magic, sizeof(kept_layout::Magic)) != 0)
        return QStringLiteral("it is not a file of unsaved work");
    if (GetInt(bytes, sizeof(kept_layout::Magic), 4) != kept_layout::Version)
        return QStringLiteral("it was kept by another version of the editor");
    if (size < FixedSize)
        return QStringLiteral("the file is cut short");
    const std::size_t pathOffset = HeaderSize + record_layout::RecordSize + 4;
    const std::uint64_t pathBytes = GetInt(bytes, pathOffset - 4, 4);
    if (pathBytes > kept_layout::MaxPathBytes || size != FixedSize + pathBytes)
        return QStringLiteral("the file is cut short or too long");
    const std::size_t crcOffset = size - 4;
    if (GetInt(bytes, crcOffset, 4) != Crc32(bytes.constData(), crcOffset))
        return QStringLiteral("the file is damaged");

    KeptWork work;
    std::memcpy(work.Record.Raw().data(), bytes.constData() + HeaderSize,
                record_layout::RecordSize);
    // A byte order mark is a character of the path, as any other.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString path = utf8(QByteArrayView(bytes).sliced(static_cast<qsizetype>(pathOffset),
                                                           static_cast<qsizetype>(pathBytes)));
    const std::size_t tail = pathOffset + pathBytes;
    const auto status = static_cast<std::uint8_t>(bytes[static_cast<qsizetype>(tail)]);
    const auto edited = static_cast<std::uint8_t>(bytes[static_cast<qsizetype>(tail) + 1]);
    const bool hasPath = status & StatusHasPath;
    if (utf8.hasError() || path.contains(QChar(0)) || (status & ~3u) != 0 || edited > 1 ||
        hasPath != (pathBytes > 0))
        return QStringLiteral("the file is damaged");
    // A restore must not leave cells of the arena before it.
    if (!DecodeArena(work.Record.Code().first(CodeLength)))
        return QStringLiteral("the arena in it is damaged");
    work.Status = {path, hasPath, (status & StatusModified) != 0};
    work.DescriptionEdited = edited == 1;
    work.KeptAtMs = static_cast<std::int64_t>(GetInt(bytes, tail + 2, 8));
    return work;
}

std::optional<QString> WriteKeptFile(const QString& path, const QByteArray& bytes) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("the folder %1 cannot be made").arg(QDir::toNativeSeparators(folder));
    QSaveFile file(path);
    // Never fall back to writing over the kept file in place.
    file.setDirectWriteFallback(false);
    // Unbuffered, so that a short write shows in the count written.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace vorlath
