#pragma once

#include "arena/cell_type.h"

#include <QImage>

#include <array>
#include <vector>

namespace vorlath {

// The picture of one cell depends only on its type and on whether borders are
// drawn, so all fourteen are drawn once, each as pixel lines as wide as the
// arena, and copied into the arena image a run of cells at a time.
class CellPictures {
  public:
    explicit CellPictures(int cellPixels);

    // Copies count cells of type, side by side, into target (of Format) with
    // the top-left pixel of the first at (x, y); the run must lie wholly inside
    // target and be at most 65 cells long.
    void CopyRun(QImage& target, int x, int y, int count, CellType type, bool bordersOn) const;

    static constexpr QImage::Format Format = QImage::Format_RGB32;

  private:
    int CellPixels_;
    // For each picture, its pixel lines one after the other, each line the
    // cell's line repeated 65 times.
    std::array<std::array<std::vector<QRgb>, TerrainTypeCount>, 2> Lines_;
};

} // namespace vorlath
