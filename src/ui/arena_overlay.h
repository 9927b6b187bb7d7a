#pragma once

#include "arena/cell_box.h"
#include "arena/cell_type.h"
#include "arena/pointer_mapping.h"

#include <QRect>
#include <QRegion>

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

// The widget pixels the overlay touches (empty for an empty overlay), for the
// repaint when it changes.
QRect OverlayBounds(const ArenaOverlay& overlay, const CellPlacement& place);

// The widget pixels whose look changes when before is replaced by after: the
// cells whose see-through colour or outline differ, and the dashed boxes'
// edges when the box moves.
QRegion OverlayChange(const ArenaOverlay& before, const ArenaOverlay& after,
                      const CellPlacement& place);

// Draws overlay; the painter is clipped to the area being repainted.
void DrawOverlay(QPainter& painter, const ArenaOverlay& overlay, const CellPlacement& place);

} // namespace vorlath
