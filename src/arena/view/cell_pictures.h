#pragma once

#include "arena/cell_type.h"

#include <QImage>

#include <array>
#include <vector>

namespace vorlath {

// The picture of one cell depends only on its type and on whether borders are
// drawn, so all fourteen are drawn once and copied into the arena image.
class CellPictures {
  public:
    explicit CellPictures(int cellPixels);

    int CellPixels() const { return CellPixels_; }
    const QImage& Picture(CellType type, bool bordersOn) const {
        return Pictures_[bordersOn ? 1 : 0][type];
    }

    // Copies the picture of a cell into target (of Format) with its top-left
    // pixel at (x, y); the cell must lie wholly inside target.
    void CopyInto(QImage& target, int x, int y, CellType type, bool bordersOn) const;

    // Draws one cell as the arena shows it: fill, optional black outline, and the
    // grey pillar mark with its black outline for the two pillar types.
    static void DrawCellAt(QImage& target, int x, int y, int cellPixels, CellType type,
                           bool bordersOn);

    static constexpr QImage::Format Format = QImage::Format_RGB32;

  private:
    int CellPixels_;
    std::array<std::array<QImage, TerrainTypeCount>, 2> Pictures_;
    // The same pixels, row after row, for copying without QImage's per-row checks.
    std::array<std::array<std::vector<QRgb>, TerrainTypeCount>, 2> Pixels_;
};

} // namespace vorlath
