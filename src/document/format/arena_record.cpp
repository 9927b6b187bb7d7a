#include "document/format/arena_record.h"

namespace vorlath {

ArenaRecord::ArenaRecord() {
    SetFormatVersion(CurrentFormatVersion);
}

std::int32_t ArenaRecord::ReadInt(std::size_t offset) const {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= std::uint32_t{Bytes_[offset + i]} << (8 * i);
    return static_cast<std::int32_t>(value);
}

void ArenaRecord::WriteInt(std::size_t offset, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i)
        Bytes_[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

} // namespace vorlath
