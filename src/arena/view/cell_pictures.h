#pragma once

#include "arena/cell_type.h"

#include <QImage>

#include <array>

namespace vorlath {

// The picture of one cell depends only on its type and on whether borders are
// drawn, so all fourteen are drawn once, each as a strip of 65 cells side by
// side, from which a run of up to 65 neighbours is copied in one go.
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

    static constexpr QImage::Format Format = QImage::Format_RGB32;

  private:
    CellPictures() = default;

    std::array<std::array<QImage, TerrainTypeCount>, 2> Strips_;
};

} // namespace vorlath
