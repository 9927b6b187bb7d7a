#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <span>

namespace vorlath {

// Writes bytes as the whole file at path, with one checked write through a
// temporary file in the same folder that takes the place of path only once
// every byte is written and flushed. An existing path that is no regular
// file (a folder, a FIFO, a device) is refused before anything is written.
// False on any failure; whatever stood at path then stands there still.
bool WriteWholeFile(const QString& path, std::span<const std::uint8_t> bytes);
bool WriteWholeFile(const QString& path, const QByteArray& bytes);

} // namespace vorlath
