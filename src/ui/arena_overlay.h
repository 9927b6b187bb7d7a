#pragma once

#include "arena/cell_box.h"
#include "arena/cell_type.h"
#include "arena/pointer_mapping.h"

#include <QColor>
#include <QRect>
#include <QRegion>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace vorlath {

// What is drawn over the cells on screen only, never into the bitmap or an
// exported image: the cells a press would paint, a shape being dragged, the
// selection and a held stamp.
struct ArenaOverlay {
    struct ShownCell {
        CellPos Cell;
        CellType Type = Lava;
        bool operator==(const ShownCell&) const = default;
    };
    // Outlined together with one pixel: round the edge of the area they
    // cover, each cell alone where it has no outlined cell beside it.
    std::vector<CellPos> Outlined;
    // Drawn see-through over the cells beneath.
    std::vector<ShownCell> SeeThrough;
    // A dashed outline round the box.
    std::optional<CellBox> Dashed;

    bool Empty() const { return Outlined.empty() && SeeThrough.empty() && !Dashed; }
    bool operator==(const ArenaOverlay&) const = default;
};

// Where a cell is drawn on the arena's widget.
using CellPlacement = std::function<QRect(CellPos)>;

// How each cell looks under an overlay, worked out once for it: the sides of
// the cell that the outline runs along and the type it is shown in
// see-through, kept for a box round the overlay's cells.
class OverlayCells {
  public:
    explicit OverlayCells(const ArenaOverlay& overlay);

    // The box round the cells, one free cell on each side; Right < Left when
    // the overlay has no cells.
    const CellBox& Box() const { return Box_; }
    // The looks of the box's cells, row by row from its bottom row: the
    // outline's sides (Left 1, Right 2, Top 4, Bottom 8) in the low four bits,
    // the see-through type + 1 in the high four; 0 for a cell the overlay
    // leaves as it is.
    const std::vector<std::uint8_t>& Looks() const { return Looks_; }
    // False when the cells lie too far apart to keep a look for each cell of
    // the box between them.
    bool Mapped() const { return Mapped_; }

  private:
    std::size_t Index(CellPos cell) const {
        return static_cast<std::size_t>(cell.Row - Box_.Bottom) * static_cast<std::size_t>(Width_) +
               static_cast<std::size_t>(cell.Column - Box_.Left);
    }

    CellBox Box_;
    int Width_ = 0;
    bool Mapped_ = false;
    std::vector<std::uint8_t> Looks_;
};

// The widget pixels the overlay touches (empty for an empty overlay), for the
// repaint when it changes.
QRect OverlayBounds(const ArenaOverlay& overlay, const CellPlacement& place);

// The widget pixels whose look changes when before is replaced by after: the
// cells whose see-through colour or outline differ, and the dashed boxes'
// edges when the box moves.
QRegion OverlayChange(const ArenaOverlay& before, const ArenaOverlay& after,
                      const CellPlacement& place);
// The same, with the looks of their cells worked out already.
QRegion OverlayChange(const ArenaOverlay& before, const OverlayCells& beforeCells,
                      const ArenaOverlay& after, const OverlayCells& afterCells,
                      const CellPlacement& place);

// An overlay as it is drawn at one placement of the cells: its see-through
// cells and its outline as rectangles filled with one colour each, worked out
// once, and its dashed box.
class OverlayPicture {
  public:
    OverlayPicture(const ArenaOverlay& overlay, const OverlayCells& cells,
                   const CellPlacement& place);
    // Draws what of it meets area; the painter is clipped to the area being
    // repainted.
    void Draw(QPainter& painter, const QRect& area) const;

  private:
    struct Fill {
        QRect Rect;
        QColor Colour;
    };
    // The see-through cells' runs first, in row order, then the outline's lines.
    std::vector<Fill> Fills_;
    std::size_t SeeThroughFills_ = 0;
    std::optional<QRect> Dashed_;
};

// Draws overlay whole; the painter is clipped to the area being repainted.
void DrawOverlay(QPainter& painter, const ArenaOverlay& overlay, const CellPlacement& place);

} // namespace vorlath
