#pragma once

#include <QImage>
#include <QPainter>

#include <cmath>

namespace vorlath {

// A picture drawn once and then copied, kept while what it is drawn from (its
// key: the area it shows, the look of the widget that draws it) stays the same.
template <class Key> class KeptPicture {
  public:
    // The picture of size (in logical pixels) at pixelRatio for key;
    // draw(QPainter&) draws it first when the key is not the one kept.
    template <class Draw>
    const QImage& For(const Key& key, QSize size, qreal pixelRatio, Draw&& draw) {
        if (Picture_.isNull() || !(key == Key_)) {
            Picture_ = QImage(static_cast<int>(std::ceil(size.width() * pixelRatio)),
                              static_cast<int>(std::ceil(size.height() * pixelRatio)),
                              QImage::Format_RGB32);
            Picture_.setDevicePixelRatio(pixelRatio);
            QPainter painter(&Picture_);
            draw(painter);
            Key_ = key;
        }
        return Picture_;
    }

  private:
    Key Key_{};
    QImage Picture_;
};

} // namespace vorlath
