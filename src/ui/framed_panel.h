#pragma once

#include "ui/kept_picture.h"

#include <QFrame>

class QPainter;

namespace vorlath {

// A panel that draws what it shows beneath a part of it: a child that paints
// its own background, so that it can be repainted alone, draws the panel under
// its contents and looks as if it let the panel show through.
class FramedPanel : public QFrame {
  public:
    using QFrame::QFrame;

    // The panel's background and frame within area (in the panel's
    // coordinates), drawn at the painter's origin.
    void DrawBeneath(QPainter& painter, const QRect& area);

  private:
    // What the picture of an area depends on.
    struct Look {
        QRect Area;
        QSize Size;
        qint64 Palette = 0;
        const QStyle* Style = nullptr;
        int FrameStyle = 0;
        qreal PixelRatio = 0;
        bool operator==(const Look&) const = default;
    };

    // The area last drawn: a child repainted at every load would otherwise
    // draw the frame's lines through the style every time.
    KeptPicture<Look> Picture_;
};

} // namespace vorlath
