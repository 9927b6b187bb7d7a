#pragma once

#include "arena/cell_box.h"
#include "arena/grid.h"
#include "arena/pointer_mapping.h"
#include "arena/view/cell_pictures.h"
#include "arena/view/painted_image.h"

#include <QImage>
#include <QRect>

#include <array>
#include <cstdint>

class QPainter;

namespace vorlath {

// The arena's cells as shown, kept between repaints, so that a repaint of
// cells that have not changed since (an outline or a preview moving over
// them, a scroll, an exposed window) copies them instead of drawing each cell
// again. A cell that changed is drawn straight onto the screen the first time
// it is shown, as a repaint of changed cells would be without the copy, and
// drawn into the copy the next time it is shown unchanged.
//
// The copy is at most MaxSide pixels a side (about 26 MB); larger images, the
// highest zooms on scaled screens, are drawn straight every time.
class KeptCells {
  public:
    static constexpr int MaxSide = 2600;

    // Draws the cells of grid that cover area of the image (whole cells, the
    // painter clipped as the caller needs), with painter's origin at the
    // image's top-left pixel and one image pixel to one of its pixels.
    void Draw(QPainter& painter, const CellPictures& pictures, const ImageGeometry& geometry,
              const ArenaGrid& grid, bool bordersOn, const QRect& area);
    // Whether the copy shows every cell that covers area (as Draw) as it is,
    // drawn at geometry with bordersOn.
    bool Shows(const ImageGeometry& geometry, bool bordersOn, const QRect& area) const;
    // Copies those cells straight onto the image at place, where Shows them.
    void CopyInPlace(const ImagePlace& place, const QRect& area) const;
    // The cells in the box have changed (a box of the 65 x 65 grid).
    void Changed(int leftColumn, int topRow, int rightColumn, int bottomRow);
    // Every cell changed, or what they are drawn from did.
    void Forget();

  private:
    enum class CellState : std::uint8_t {
        Stale,      // the copy is out of date, and the cell not shown since
        ShownStale, // the copy is out of date, and the cell was drawn straight once
        Kept,       // the copy shows the cell as it is
    };

    // The cells that cover pixels of the image (within the grid's).
    static CellBox CellsCovering(const QRect& pixels, int cellPixels);
    // Sets the state of the cells of a box.
    void Mark(int left, int top, int right, int bottom, CellState state);
    static std::size_t Index(int column, int row) {
        return static_cast<std::size_t>(row) * GridSize + static_cast<std::size_t>(column);
    }
    CellState& At(int column, int row) { return States_[Index(column, row)]; }
    CellState At(int column, int row) const { return States_[Index(column, row)]; }

    QImage Image_;
    ImageGeometry Geometry_{0, 0};
    bool BordersOn_ = false;
    std::array<CellState, CellTotal> States_{};
    // Every cell Stale, with none shown since: no state need be read.
    bool AllStale_ = true;
};

} // namespace vorlath
