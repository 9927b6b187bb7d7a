#include "ui/arena_overlay.h"

#include "arena/view/palette.h"

#include <QPainter>
#include <QPen>

namespace vorlath {

namespace {

QRect BoxRect(const CellBox& box, const CellPlacement& place) {
    return place({box.Left, box.Top}).united(place({box.Right, box.Bottom}));
}

} // namespace

QRect OverlayBounds(const ArenaOverlay& overlay, const CellPlacement& place) {
    QRect bounds;
    for (const CellPos& cell : overlay.Outlined)
        bounds |= place(cell);
    for (const ArenaOverlay::ShownCell& shown : overlay.SeeThrough)
        bounds |= place(shown.Cell);
    if (overlay.Dashed)
        bounds |= BoxRect(*overlay.Dashed, place);
    return bounds;
}

void DrawOverlay(QPainter& painter, const ArenaOverlay& overlay, const CellPlacement& place) {
    if (overlay.Empty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const ArenaOverlay::ShownCell& shown : overlay.SeeThrough) {
        QColor colour = IsTerrainType(shown.Type) ? Palette()[shown.Type] : QColor(Qt::white);
        colour.setAlpha(128);
        painter.fillRect(place(shown.Cell), colour);
    }
    // White stands out on every terrain colour but the ice.
    for (const CellPos& cell : overlay.Outlined) {
        const QRect r = place(cell);
        painter.setPen(QPen(Qt::white, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
    if (overlay.Dashed) {
        const QRect r = BoxRect(*overlay.Dashed, place);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 0, Qt::SolidLine));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        painter.setPen(QPen(Qt::white, 0, Qt::DashLine));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
    painter.restore();
}

} // namespace vorlath
