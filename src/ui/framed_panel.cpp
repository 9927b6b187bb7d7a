#include "ui/framed_panel.h"

#include <QPaintDevice>
#include <QPainter>

namespace vorlath {

void FramedPanel::DrawBeneath(QPainter& painter, const QRect& area) {
    const qreal pixelRatio = painter.device()->devicePixelRatioF();
    const Look look{area, size(), palette().cacheKey(), style(), frameStyle(), pixelRatio};
    painter.drawImage(QPoint(0, 0),
                      Picture_.For(look, area.size(), pixelRatio, [&](QPainter& picture) {
                          picture.translate(-area.topLeft());
                          // As the panel paints itself: its background, then its frame.
                          picture.fillRect(rect(), palette().brush(backgroundRole()));
                          drawFrame(&picture);
                      }));
}

} // namespace vorlath
