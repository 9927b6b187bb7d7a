#include "arena/stamp_bytes.h"

#include <algorithm>
#include <array>

namespace vorlath {

namespace {
constexpr std::array<std::uint8_t, 4> Magic{'V', 'R', 'L', 'S'};
constexpr std::size_t HeaderSize = Magic.size() + 3;
} // namespace

std::vector<std::uint8_t> EncodeStamp(const Stamp& stamp) {
    std::vector<std::uint8_t> bytes(Magic.begin(), Magic.end());
    bytes.push_back(StampBytesVersion);
    bytes.push_back(static_cast<std::uint8_t>(stamp.Width));
    bytes.push_back(static_cast<std::uint8_t>(stamp.Height));
    for (const CellType type : stamp.Cells)
        bytes.push_back(static_cast<std::uint8_t>(type));
    return bytes;
}

std::optional<Stamp> DecodeStamp(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < HeaderSize || !std::equal(Magic.begin(), Magic.end(), bytes.begin()) ||
        bytes[4] != StampBytesVersion)
        return std::nullopt;
    const int width = bytes[5];
    const int height = bytes[6];
    if (width < 1 || width > GridSize || height < 1 || height > GridSize ||
        bytes.size() != HeaderSize + static_cast<std::size_t>(width * height))
        return std::nullopt;
    Stamp stamp{width, height, {}};
    stamp.Cells.reserve(static_cast<std::size_t>(width * height));
    for (const std::uint8_t cell : bytes.subspan(HeaderSize)) {
        if (!IsTerrainType(cell))
            return std::nullopt;
        stamp.Cells.push_back(cell);
    }
    return stamp;
}

} // namespace vorlath
