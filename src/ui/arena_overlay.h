#pragma once

#include "arena/cell_box.h"
#include "arena/cell_set.h"
#include "arena/cell_type.h"
#include "arena/pointer_mapping.h"
#include "arena/row_bits.h"
#include "arena/view/painted_image.h"

#include <QColor>
#include <QRect>
#include <QRegion>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace vorlath {

// What is drawn over the cells on screen only, never into the bitmap or an
// exported image: the cells a press would paint, a shape being dragged, the
// selection and a held stamp.
struct ArenaOverlay {
    // Cells drawn see-through in one type over the cells beneath.
    struct SeeThroughCells {
        CellType Type = Lava;
        CellSet Cells;
        bool operator==(const SeeThroughCells&) const = default;
    };
    // Outlined together with one pixel: round the edge of the area they
    // cover, each cell alone where it has no outlined cell beside it.
    CellSet Outlined;
    // A type at most once, as ShowSeeThrough adds them.
    std::vector<SeeThroughCells> SeeThrough;
    // A dashed outline round the box.
    std::optional<CellBox> Dashed;

    // Shows a cell, or cells, see-through in type.
    void ShowSeeThrough(CellPos cell, CellType type) {
        SeeThroughIn(type).Add(cell.Column, cell.Row);
    }
    void ShowSeeThrough(const CellSet& cells, CellType type) { SeeThroughIn(type).AddAll(cells); }
    // The cells shown see-through in type; none when the type is not shown.
    const CellSet* SeeThroughOf(CellType type) const;
    // How many cells are shown see-through.
    int SeeThroughCount() const;
    bool Empty() const;
    bool operator==(const ArenaOverlay&) const = default;

  private:
    // The cells shown in type, an empty set added for a type not shown yet.
    CellSet& SeeThroughIn(CellType type);
};

// Where a cell is drawn on the arena's widget.
using CellPlacement = std::function<QRect(CellPos)>;

// Where the outline of an overlay runs, worked out once for it, as bits a row
// of the grid: the sides of the outlined cells with no outlined cell beside
// them.
class OverlayCells {
  public:
    explicit OverlayCells(const ArenaOverlay& overlay);

    enum Side { LeftSide, RightSide, TopSide, BottomSide };
    const std::array<RowBits, GridSize>& Sides(Side side) const { return Sides_[side]; }
    // The rows that hold any of the overlay's cells; Last < First when none.
    int FirstRow() const { return FirstRow_; }
    int LastRow() const { return LastRow_; }

  private:
    std::array<std::array<RowBits, GridSize>, 4> Sides_{};
    int FirstRow_ = GridSize;
    int LastRow_ = -1;
};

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
    // Whether what of it meets area is opaque lines alone, which may be
    // written straight onto an image; see-through cells and a dashed outline
    // are painted.
    bool OpaqueIn(const QRect& area) const;
    // Writes what of it meets area straight onto the image at place, where
    // it is OpaqueIn area.
    void DrawInPlace(const ImagePlace& place, const QRect& area) const;

  private:
    struct Fill {
        QRect Rect;
        QColor Colour;
    };
    struct FillRange {
        std::vector<Fill>::const_iterator First;
        std::vector<Fill>::const_iterator End;
    };
    // The see-through runs in the lines of pixels that area spans.
    FillRange SeeThroughAcross(const QRect& area) const;
    // The outline's lines.
    FillRange Lines() const;

    // The see-through cells' runs first, in row order, then the outline's lines.
    std::vector<Fill> Fills_;
    std::size_t SeeThroughFills_ = 0;
    std::optional<QRect> Dashed_;
};

// Draws overlay whole; the painter is clipped to the area being repainted.
void DrawOverlay(QPainter& painter, const ArenaOverlay& overlay, const CellPlacement& place);

} // namespace vorlath
