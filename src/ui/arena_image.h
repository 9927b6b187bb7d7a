#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <functional>

namespace vorlath {

// The arena image: a bitmap that cells are drawn into as they change, shown on
// screen by repaints of the part that changed. Mouse presses and moves are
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

    // Notes that the bitmap changed inside rect; Flush asks for one repaint of
    // everything noted since the last Flush.
    void MarkChanged(const QRect& rect) {
        // Plain bounds: this runs for each of the 4225 cells of a whole-arena command.
        ChangedLeft_ = std::min(ChangedLeft_, rect.left());
        ChangedTop_ = std::min(ChangedTop_, rect.top());
        ChangedRight_ = std::max(ChangedRight_, rect.right());
        ChangedBottom_ = std::max(ChangedBottom_, rect.bottom());
    }
    void Flush();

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
    static constexpr int Nothing = 1 << 30;
    int ChangedLeft_ = Nothing;
    int ChangedTop_ = Nothing;
    int ChangedRight_ = -Nothing;
    int ChangedBottom_ = -Nothing;
    int PaintCount_ = 0;
};

} // namespace vorlath
