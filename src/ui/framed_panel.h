#pragma once

#include <QFrame>
#include <QPainter>

namespace vorlath {

// A panel whose frame a child can draw: a child that paints its own background
// over part of the frame draws that part again under its contents, so that it
// looks as if it let the panel show through.
class FramedPanel : public QFrame {
  public:
    using QFrame::QFrame;

    // The frame as the panel paints it, in the panel's coordinates.
    void DrawFrame(QPainter& painter) { drawFrame(&painter); }
};

} // namespace vorlath
