#include "ui/framed_panel.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace vorlath {

void FramedPanel::DrawBeneath(QPainter& painter, const QRect& area) {
    const qreal pixelRatio = painter.device()->devicePixelRatioF();
    const Look look{size(), palette().cacheKey(), style(), frameStyle(), pixelRatio};
    if (Picture_.isNull() || area != PictureArea_ || look != PictureLook_) {
        Picture_ = QImage(static_cast<int>(std::ceil(area.width() * pixelRatio)),
                          static_cast<int>(std::ceil(area.height() * pixelRatio)),
                          QImage::Format_RGB32);
        Picture_.setDevicePixelRatio(pixelRatio);
        QPainter picture(&Picture_);
        picture.translate(-area.topLeft());
        // As the panel paints itself: its background, then its frame.
        picture.fillRect(rect(), palette().brush(backgroundRole()));
        drawFrame(&picture);
        PictureArea_ = area;
        PictureLook_ = look;
    }
    painter.drawImage(QPoint(0, 0), Picture_);
}

} // namespace vorlath
