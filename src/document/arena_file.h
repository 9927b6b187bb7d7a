#pragma once

#include "document/format/arena_record.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vorlath {

// Reads at most one record's worth of bytes from the start of the file at
// path; a shorter file gives fewer. Nothing when path names no regular file (a
// folder, FIFO or device is never opened) or the file cannot be read.
std::optional<std::vector<std::uint8_t>> ReadArenaFileStart(const QString& path);

// Writes bytes as the whole file at path, through a temporary file in the same
// folder that replaces the file only once every byte is written and flushed.
// False on any failure; the file at path is then as it was.
bool WriteArenaFile(const QString& path, std::span<const std::uint8_t> bytes);

// True when name ends in ".vrl" in any letter case, as arena files are known
// by the desktop and on Windows.
bool HasArenaExtension(const QString& name);

// The name Save As writes to: name as typed when it has the extension in any
// letter case, otherwise name followed by ".vrl".
QString WithArenaExtension(const QString& name);

} // namespace vorlath
