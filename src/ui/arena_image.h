#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include <functional>

namespace vorlath {

// The arena image: a bitmap that cells are drawn into, shown on screen by
// repaints (update) of the part that changed. Mouse presses and moves are
// passed on with positions relative to the bitmap's top-left pixel; while a
// button pressed here is held, moves outside the image keep coming, with
// negative or too large positions.
class ArenaImage : public QWidget {
  public:
    explicit ArenaImage(QWidget* parent = nullptr);

    // Makes the bitmap side x side (and the widget with it).
    void SetSide(int side);
    QImage& Bitmap() { return Bitmap_; }
    const QImage& Bitmap() const { return Bitmap_; }

    std::function<void(Qt::MouseButton button, int x, int y)> OnMouseDown;
    std::function<void(Qt::MouseButtons buttons, int x, int y)> OnMouseMove;

    // Repaints since start, for measurements.
    int PaintCount() const { return PaintCount_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    QImage Bitmap_;
    int PaintCount_ = 0;
};

} // namespace vorlath
