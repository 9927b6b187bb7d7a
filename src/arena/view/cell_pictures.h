#pragma once

#include "arena/cell_type.h"

#include <QImage>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace vorlath {

// The picture of one cell depends only on its type and on whether borders are
// drawn, so all fourteen are drawn once, each as a strip of 65 cells side by
// side, from which a run of up to 65 neighbours (or a line of them) is copied
// in one go.
class CellPictures {
  public:
    explicit CellPictures(int cellPixels);

    // These pictures scaled to cells of cellPixels, each picture pixel
    // repeated (or left out) as a whole: the zoomed arena is the arena image
    // scaled cell by cell.
    CellPictures Scaled(int cellPixels) const;
    int CellPixels() const { return Strips_[0][0].height(); }

    // 65 cells of type in a row: 65 cells wide and one cell high.
    const QImage& Strip(CellType type, bool bordersOn) const {
        return Strips_[bordersOn ? 1 : 0][type];
    }

    // The one colour of every pixel of the picture of type, if it has one
    // (no border and no pillar mark).
    std::optional<QRgb> SolidColour(CellType type, bool bordersOn) const {
        return Solid_[bordersOn ? 1 : 0][type];
    }
    // For each line of a cell, bit t set when line differs from the line
    // above it in the picture of type t (line 0 differs in all).
    using TypeBits = std::uint8_t;
    const std::vector<TypeBits>& LineChanges(bool bordersOn) const {
        return LineChanges_[bordersOn ? 1 : 0];
    }
    // For each line of a cell, 1 when it is the same in the pictures of all
    // types (the border's top and bottom lines).
    const std::vector<std::uint8_t>& SharedLines(bool bordersOn) const {
        return SharedLines_[bordersOn ? 1 : 0];
    }

    static constexpr QImage::Format Format = QImage::Format_RGB32;

  private:
    CellPictures() = default;
    // Works out the solid colours and line changes from the strips.
    void Describe();

    std::array<std::array<QImage, TerrainTypeCount>, 2> Strips_;
    std::array<std::array<std::optional<QRgb>, TerrainTypeCount>, 2> Solid_;
    std::array<std::vector<TypeBits>, 2> LineChanges_;
    std::array<std::vector<std::uint8_t>, 2> SharedLines_;
};

} // namespace vorlath
