#pragma once

#include "arena/grid.h"
#include "arena/pointer_mapping.h"
#include "arena/view/cell_pictures.h"
#include "ui/arena_overlay.h"

#include <QImage>
#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>

namespace vorlath {

// The arena image: the cells of a grid, drawn from their pictures straight onto
// the screen whenever a part of it is repainted, with the mirror axes drawn
// over them (on screen only, never into Bitmap). Mouse presses and moves are
// passed on with positions relative to the image's top-left pixel; while a
// button pressed here is held, moves outside the image keep coming, with
// negative or too large positions.
class ArenaImage : public QWidget {
  public:
    explicit ArenaImage(QWidget* parent = nullptr);

    // Shows grid (which must outlive the image) with pictures at the geometry's
    // size, and makes the widget ImageSide square.
    void ShowArena(const ArenaGrid& grid, const CellPictures& pictures,
                   const ImageGeometry& geometry);
    // Repaints the pixels of cells that changed in the grid.
    void CellsChanged(const QRect& pixels);
    void SetBordersOn(bool bordersOn);

    // The image as a bitmap, without the axes: white before an arena is shown.
    const QImage& Bitmap() const;

    // Shows or hides the two mirror axes: the line down the middle column and
    // the line across the middle row.
    void SetMirrorAxes(bool leftRight, bool topBottom);
    bool LeftRightAxisShown() const { return LeftRightAxis_; }
    // Shows overlay over the cells, in place of the one shown before.
    void SetOverlay(ArenaOverlay overlay);
    const ArenaOverlay& Overlay() const { return Overlay_; }
    // Where a cell is drawn on the widget.
    QRect CellPlace(CellPos cell) const;
    bool TopBottomAxisShown() const { return TopBottomAxis_; }

    std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y)>
        OnMouseDown;
    std::function<void(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y)>
        OnMouseMove;
    // The pointer has left the image.
    std::function<void()> OnPointerLeave;
    // A stroke begins with a press while no other button is held (told before
    // the press itself). It ends when the last held button is released, or
    // when the image stops receiving the mouse: it is hidden, its window is
    // deactivated or blocked by a modal window, or a move comes with no button
    // held (the release went elsewhere).
    std::function<void()> OnStrokeBegin;
    std::function<void()> OnStrokeEnd;

    // Repaints since start, for measurements.
    int PaintCount() const { return PaintCount_; }

  protected:
    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    // The axis lines in widget pixels.
    QRect LeftRightAxisRect() const;
    QRect TopBottomAxisRect() const;
    void EndStroke();

    const ArenaGrid* Grid_ = nullptr;
    const CellPictures* Pictures_ = nullptr;
    ImageGeometry Geometry_;
    bool BordersOn_ = true;
    // Drawn when asked for, until the next change.
    mutable std::optional<QImage> Bitmap_;
    int PaintCount_ = 0;
    bool LeftRightAxis_ = false;
    bool TopBottomAxis_ = false;
    bool StrokeOpen_ = false;
    ArenaOverlay Overlay_;
};

} // namespace vorlath
