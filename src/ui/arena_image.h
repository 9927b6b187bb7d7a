#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include <functional>

namespace vorlath {

// The arena image: a bitmap that cells are drawn into, shown on screen by
// repaints (update) of the part that changed, with the mirror axes drawn over
// it on screen only (never into the bitmap). Mouse presses and moves are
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

    // Shows or hides the two mirror axes: the line down the middle column and
    // the line across the middle row.
    void SetMirrorAxes(bool leftRight, bool topBottom);
    bool LeftRightAxisShown() const { return LeftRightAxis_; }
    bool TopBottomAxisShown() const { return TopBottomAxis_; }

    std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y)>
        OnMouseDown;
    std::function<void(Qt::MouseButtons buttons, int x, int y)> OnMouseMove;
    // A stroke begins with a press while no other button is held (told before
    // the press itself) and ends when the last held button is released.
    std::function<void()> OnStrokeBegin;
    std::function<void()> OnStrokeEnd;

    // Repaints since start, for measurements.
    int PaintCount() const { return PaintCount_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // The axis lines in widget pixels.
    QRect LeftRightAxisRect() const;
    QRect TopBottomAxisRect() const;

    QImage Bitmap_;
    int PaintCount_ = 0;
    bool LeftRightAxis_ = false;
    bool TopBottomAxis_ = false;
};

} // namespace vorlath
