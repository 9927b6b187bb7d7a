#pragma once

#include "arena/stamp.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vorlath {

// The clipboard form of a stamp, so that cells copied in one window of the
// editor paste into another exactly:
//   4 bytes "VRLS", 1 byte version (1), 1 byte width, 1 byte height (each 1 to
//   65), then width * height bytes of cell types (0 to 6), rows from the
//   bottom, each from the left.
inline constexpr char StampMimeType[] = "application/x-vorlath-stamp";
inline constexpr std::uint8_t StampBytesVersion = 1;

// The bytes of a stamp that is not empty.
std::vector<std::uint8_t> EncodeStamp(const Stamp& stamp);

// The stamp the bytes hold; nothing for anything that is not exactly that
// form (another version, a size or a type out of range, bytes missing or left
// over).
std::optional<Stamp> DecodeStamp(std::span<const std::uint8_t> bytes);

} // namespace vorlath
