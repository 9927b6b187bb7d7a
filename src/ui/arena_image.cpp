#include "ui/arena_image.h"

#include "arena/view/arena_drawing.h"
#include "arena/view/cell_geometry.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace vorlath {

namespace {

// Positions are whole pixels; floor keeps -0.5 at -1 rather than 0.
int Pixel(qreal coordinate) {
    return static_cast<int>(std::floor(coordinate));
}

// Two pixels wide, so that the line sits exactly on the middle of the even-sided
// image, over the middle cell, and mirrors onto itself.
constexpr int AxisWidth = 2;
const QColor AxisColour(255, 255, 255);

} // namespace

ArenaImage::ArenaImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true); // the position read-out follows the pointer without a button
    setCursor(Qt::CrossCursor);
}

void ArenaImage::ShowArena(const ArenaGrid& grid, const CellPictures& pictures,
                           const ImageGeometry& geometry) {
    Grid_ = &grid;
    Pictures_ = &pictures;
    Geometry_ = geometry;
    setFixedSize(geometry.ImageSide, geometry.ImageSide);
    CellsChanged(rect());
}

void ArenaImage::CellsChanged(const QRect& pixels) {
    Bitmap_.reset();
    update(pixels);
}

void ArenaImage::SetBordersOn(bool bordersOn) {
    BordersOn_ = bordersOn;
    CellsChanged(rect());
}

const QImage& ArenaImage::Bitmap() const {
    if (!Bitmap_) {
        if (Grid_) {
            Bitmap_ = DrawArena(*Pictures_, Geometry_, *Grid_, BordersOn_);
        } else {
            Bitmap_.emplace(size(), CellPictures::Format);
            Bitmap_->fill(Qt::white);
        }
    }
    return *Bitmap_;
}

QRect ArenaImage::LeftRightAxisRect() const {
    return {(width() - AxisWidth) / 2, 0, AxisWidth, height()};
}

QRect ArenaImage::TopBottomAxisRect() const {
    return {0, (height() - AxisWidth) / 2, width(), AxisWidth};
}

void ArenaImage::SetMirrorAxes(bool leftRight, bool topBottom) {
    if (leftRight != LeftRightAxis_)
        update(LeftRightAxisRect());
    if (topBottom != TopBottomAxis_)
        update(TopBottomAxisRect());
    LeftRightAxis_ = leftRight;
    TopBottomAxis_ = topBottom;
}

QRect ArenaImage::CellPlace(CellPos cell) const {
    return CellRect(Geometry_, cell.Column, cell.Row);
}

void ArenaImage::SetOverlay(ArenaOverlay overlay) {
    if (overlay == Overlay_)
        return;
    const CellPlacement place = [this](CellPos cell) { return CellPlace(cell); };
    update(OverlayChange(Overlay_, overlay, place));
    Overlay_ = std::move(overlay);
}

void ArenaImage::paintEvent(QPaintEvent* event) {
    ++PaintCount_;
    QPainter painter(this);
    const QRect area = event->rect();
    // An overlay that moves repaints scattered strips; only those are drawn.
    if (Grid_)
        for (const QRect& part : event->region())
            DrawCells(painter, *Pictures_, Geometry_, *Grid_, BordersOn_, part);
    else
        painter.fillRect(area, Qt::white);
    // Painting is clipped to the repainted region, so the lines are redrawn
    // over whatever cells were.
    if (LeftRightAxis_)
        painter.fillRect(LeftRightAxisRect(), AxisColour);
    if (TopBottomAxis_)
        painter.fillRect(TopBottomAxisRect(), AxisColour);
    DrawOverlay(painter, Overlay_, [this](CellPos cell) { return CellPlace(cell); });
}

void ArenaImage::EndStroke() {
    if (!StrokeOpen_)
        return;
    StrokeOpen_ = false;
    if (OnStrokeEnd)
        OnStrokeEnd();
}

bool ArenaImage::event(QEvent* event) {
    // The window hands both on to its children; the release may then never come.
    if (event->type() == QEvent::WindowDeactivate || event->type() == QEvent::WindowBlocked)
        EndStroke();
    return QWidget::event(event);
}

void ArenaImage::hideEvent(QHideEvent* event) {
    EndStroke();
    QWidget::hideEvent(event);
}

void ArenaImage::mousePressEvent(QMouseEvent* event) {
    if (event->buttons() == event->button()) {
        StrokeOpen_ = true;
        if (OnStrokeBegin)
            OnStrokeBegin();
    }
    if (OnMouseDown)
        OnMouseDown(event->button(), event->modifiers(), Pixel(event->position().x()),
                    Pixel(event->position().y()));
}

void ArenaImage::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() == Qt::NoButton)
        EndStroke();
    if (OnMouseMove)
        OnMouseMove(event->buttons(), event->modifiers(), Pixel(event->position().x()),
                    Pixel(event->position().y()));
}

void ArenaImage::leaveEvent(QEvent* event) {
    if (OnPointerLeave)
        OnPointerLeave();
    QWidget::leaveEvent(event);
}

void ArenaImage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->buttons() == Qt::NoButton)
        EndStroke();
}

} // namespace vorlath
