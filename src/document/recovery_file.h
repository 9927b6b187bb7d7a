#pragma once

#include "document/kept_work.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <variant>

namespace vorlath {

// The file that keeps unsaved work between runs. Layout, integers little-endian:
//   magic "VRLKEEP\0", format version (u32),
//   the 2964-byte record,
//   path length in bytes (u32), the path in UTF-8,
//   status (u8: bit 0 has a path, bit 1 modified), description edited (u8),
//   time kept, milliseconds since 1970 UTC (i64),
//   CRC-32 of every byte before it (u32).

namespace kept_layout {
inline constexpr char Magic[8] = {'V', 'R', 'L', 'K', 'E', 'E', 'P', '\0'};
inline constexpr std::uint32_t Version = 1;
// Longer paths are refused: no file system gives one, and a hostile length
// must not make the reader allocate.
inline constexpr std::uint32_t MaxPathBytes = 32768;
} // namespace kept_layout

QByteArray EncodeKeptWork(const KeptWork& work);

// The work in bytes, or why they hold none: every field is checked, and
// anything but exactly one whole, unchanged file of this version is refused.
std::variant<KeptWork, QString> DecodeKeptWork(const QByteArray& bytes);

// CRC-32 as zip and PNG compute it.
std::uint32_t Crc32(const char* data, std::size_t size);

// Writes bytes as the whole file at path through a temporary file beside it,
// creating the folder when it is missing. Nothing on success, else the reason.
std::optional<QString> WriteKeptFile(const QString& path, const QByteArray& bytes);

} // namespace vorlath
