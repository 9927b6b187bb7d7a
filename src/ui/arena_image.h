#pragma once

#include "arena/grid.h"
#include "arena/pointer_mapping.h"
#include "arena/view/cell_pictures.h"
#include "arena/view/kept_cells.h"
#include "ui/arena_overlay.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>

class QScrollBar;
class QSinglePointEvent;

namespace vorlath {

// The arena's view: the cells of a grid at a zoom step, drawn from their
// pictures (and kept, so that a repaint of unchanged cells copies them), with
// the mirror axes and the overlay drawn over them (on screen only, never into
// Bitmap). When the arena is larger than the view, scroll bars appear; the
// wheel scrolls, Ctrl+wheel zooms and Space+drag pans.
//
// Mouse presses and moves are passed on as positions on the shown image, in
// the pixels of Shown().Geometry(): at 100 % (not scrolled) those are the
// view's own logical pixels. While a button pressed here is held, moves
// outside the image keep coming, with negative or too large positions.
class ArenaImage : public QWidget {
  public:
    explicit ArenaImage(QWidget* parent = nullptr);
    ~ArenaImage() override;

    // Shows grid (which must outlive the view) with pictures at the geometry's
    // size, the 100 % image.
    void ShowArena(const ArenaGrid& grid, const CellPictures& pictures,
                   const ImageGeometry& geometry);
    // Repaints the cells within pixels of the 100 % image.
    void CellsChanged(const QRect& pixels);
    void SetBordersOn(bool bordersOn);

    // The 100 % image as a bitmap, without the axes: white before an arena is
    // shown. Exports use it, whatever the zoom.
    const QImage& Bitmap() const;

    // Shows or hides the two mirror axes: the line down the middle column and
    // the line across the middle row.
    void SetMirrorAxes(bool leftRight, bool topBottom);
    bool TopBottomAxisShown() const { return TopBottomAxis_; }
    // Shows overlay over the cells, in place of the one shown before.
    void SetOverlay(ArenaOverlay overlay);
    const ArenaOverlay& Overlay() const { return Overlay_; }

    // The zoom, a step of ZoomSteps. Zooming keeps the image pixel under the
    // anchor (a point of the view) in place.
    int Zoom() const { return Zoom_; }
    void SetZoom(int percent, std::optional<QPoint> anchor = std::nullopt);
    void ZoomIn(std::optional<QPoint> anchor = std::nullopt);
    void ZoomOut(std::optional<QPoint> anchor = std::nullopt);
    // The largest step at which the whole arena fits a view of the given size.
    int ZoomToFit(QSize view) const;
    // The shown image and how the view maps onto it.
    ZoomedImage Shown() const;
    QPoint Scroll() const { return Scroll_; }
    // The size in logical pixels of the image at a zoom step.
    int ShownSide(int percent) const;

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
    // Where the pointer is now, in the device pixels of the top-level window;
    // nullopt where that cannot be told.
    std::function<std::optional<QPoint>()> PointerInWindow;
    std::function<void()> OnStrokeBegin;
    std::function<void()> OnStrokeEnd;
    // After each change of the zoom.
    std::function<void(int percent)> OnZoomChanged;

    // Repaints since start, for measurements.
    int PaintCount() const { return PaintCount_; }

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    // The axis lines in shown-image pixels, on an image of imageSide.
    static QRect LeftRightAxisRect(int imageSide);
    static QRect TopBottomAxisRect(int imageSide);
    // A rectangle of shown-image pixels as logical pixels of the view,
    // rounded out.
    QRect ViewRect(const QRect& image) const;
    QRect ViewRect(const QRect& image, double perLogical) const;
    // The pictures at the shown cell size.
    const CellPictures& ShownPictures() const;
    // The view's area that shows the image (without the scroll bars).
    QSize ViewportSize() const;
    void UpdateScrollBars();
    void ScrollTo(QPoint scroll);
    // A pointer event's position on the view, to the device pixel.
    QPointF PointerPosition(const QSinglePointEvent& event) const;
    // The tools' position of a pointer event on the view.
    QPoint ToolPosition(const QSinglePointEvent& event) const;
    void EndStroke();
    // Where the parts of a repaint may be written straight onto the window's
    // pixels, with the painter as the repaint sets it (in shown-image
    // pixels); none when they are to be painted.
    std::optional<ImagePlace> WholePartsPlace(QPainter& painter, const QPaintEvent& event,
                                              double perLogical) const;

    const ArenaGrid* Grid_ = nullptr;
    const CellPictures* Pictures_ = nullptr;
    ImageGeometry Geometry_;
    bool BordersOn_ = true;
    // Drawn when asked for, until the next change.
    mutable std::optional<QImage> Bitmap_;
    mutable std::optional<CellPictures> ZoomedPictures_;
    // The cells as shown, where the shown image is in device pixels.
    KeptCells Kept_;
    int PaintCount_ = 0;
    bool LeftRightAxis_ = false;
    bool TopBottomAxis_ = false;
    bool StrokeOpen_ = false;
    ArenaOverlay Overlay_;
    OverlayCells OverlayCells_{ArenaOverlay{}};
    // The overlay as drawn at the shown geometry, worked out at its first repaint.
    std::optional<OverlayPicture> OverlayPicture_;
    ImageGeometry OverlayGeometry_;
    int Zoom_ = ActualSizeZoom;
    QPoint Scroll_;
    QScrollBar* HorizontalBar_;
    QScrollBar* VerticalBar_;
    // Space held over the view: a left drag pans.
    bool SpaceHeld_ = false;
    std::optional<QPoint> PanFrom_;
    QPoint PanScroll_;
};

} // namespace vorlath
