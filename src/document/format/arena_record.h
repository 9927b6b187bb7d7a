#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace vorlath {

// Layout of the arena record, which is both the document in memory and the
// whole content of a .vrl file. Integers are little-endian.
namespace record_layout {
inline constexpr std::size_t RecordSize = 2964;
inline constexpr std::size_t FormatVersionOffset = 0;
inline constexpr std::size_t TerrainStyleOffset = 4;
inline constexpr std::size_t PillarStyleOffset = 8;
inline constexpr std::size_t CodeAreaOffset = 12;
inline constexpr std::size_t CodeAreaSize = 2200;
inline constexpr std::size_t DescriptionOffset = CodeAreaOffset + CodeAreaSize; // 2212
inline constexpr std::size_t DescriptionSize = 750;
inline constexpr std::size_t PaddingOffset = DescriptionOffset + DescriptionSize; // 2962
inline constexpr std::size_t PaddingSize = 2;
static_assert(PaddingOffset + PaddingSize == RecordSize);
} // namespace record_layout

// The format version a fresh editor writes.
inline constexpr std::int32_t CurrentFormatVersion = 3;

using CodeArea = std::span<std::uint8_t, record_layout::CodeAreaSize>;
using ConstCodeArea = std::span<const std::uint8_t, record_layout::CodeAreaSize>;
using DescriptionArea = std::span<std::uint8_t, record_layout::DescriptionSize>;
using ConstDescriptionArea = std::span<const std::uint8_t, record_layout::DescriptionSize>;

// The record kept as its file bytes, so that a load followed by a save writes
// every byte back as it was read, including the bytes the editor never sets.
class ArenaRecord {
  public:
    using Bytes = std::array<std::uint8_t, record_layout::RecordSize>;

    // All zero but the format version, as in a freshly started editor.
    ArenaRecord();

    std::int32_t FormatVersion() const { return ReadInt(record_layout::FormatVersionOffset); }
    void SetFormatVersion(std::int32_t value) {
        WriteInt(record_layout::FormatVersionOffset, value);
    }
    std::int32_t TerrainStyle() const { return ReadInt(record_layout::TerrainStyleOffset); }
    void SetTerrainStyle(std::int32_t value) { WriteInt(record_layout::TerrainStyleOffset, value); }
    std::int32_t PillarStyle() const { return ReadInt(record_layout::PillarStyleOffset); }
    void SetPillarStyle(std::int32_t value) { WriteInt(record_layout::PillarStyleOffset, value); }

    CodeArea Code() {
        return CodeArea(Bytes_.data() + record_layout::CodeAreaOffset, record_layout::CodeAreaSize);
    }
    ConstCodeArea Code() const {
        return ConstCodeArea(Bytes_.data() + record_layout::CodeAreaOffset,
                             record_layout::CodeAreaSize);
    }
    DescriptionArea Description() {
        return DescriptionArea(Bytes_.data() + record_layout::DescriptionOffset,
                               record_layout::DescriptionSize);
    }
    ConstDescriptionArea Description() const {
        return ConstDescriptionArea(Bytes_.data() + record_layout::DescriptionOffset,
                                    record_layout::DescriptionSize);
    }

    Bytes& Raw() { return Bytes_; }
    const Bytes& Raw() const { return Bytes_; }

  private:
    std::int32_t ReadInt(std::size_t offset) const;
    void WriteInt(std::size_t offset, std::int32_t value);

    Bytes Bytes_{};
};

} // namespace vorlath
