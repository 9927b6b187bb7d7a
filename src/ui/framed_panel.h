#pragma once

#include <QFrame>
#include <QImage>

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
    // What the picture depends on besides the area.
    struct Look {
        QSize Size;
        qint64 Palette = 0;
        const QStyle* Style = nullptr;
        int FrameStyle = 0;
        qreal PixelRatio = 0;
        bool operator==(const Look&) const = default;
    };

    // The picture of the area last drawn, kept while the area and the look
    // stay: a child repainted at every load would otherwise draw the frame's
    // lines through the style every time.
    QRect PictureArea_;
    Look PictureLook_;
    QImage Picture_;
};

} // namespace vorlath
