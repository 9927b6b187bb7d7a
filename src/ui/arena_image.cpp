#include "ui/arena_image.h"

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

void ArenaImage::SetSide(int side) {
    Bitmap_ = QImage(side, side, QImage::Format_RGB32);
    Bitmap_.fill(Qt::white);
    setFixedSize(side, side);
}

QRect ArenaImage::LeftRightAxisRect() const {
    return {(Bitmap_.width() - AxisWidth) / 2, 0, AxisWidth, Bitmap_.height()};
}

QRect ArenaImage::TopBottomAxisRect() const {
    return {0, (Bitmap_.height() - AxisWidth) / 2, Bitmap_.width(), AxisWidth};
}

void ArenaImage::SetMirrorAxes(bool leftRight, bool topBottom) {
    if (leftRight != LeftRightAxis_)
        update(LeftRightAxisRect());
    if (topBottom != TopBottomAxis_)
        update(TopBottomAxisRect());
    LeftRightAxis_ = leftRight;
    TopBottomAxis_ = topBottom;
}

void ArenaImage::paintEvent(QPaintEvent* event) {
    ++PaintCount_;
    QPainter painter(this);
    const QRect rect = event->rect();
    painter.drawImage(rect.topLeft(), Bitmap_, rect);
    // Painting is clipped to the repainted region, so the lines are redrawn
    // over whatever cells were.
    if (LeftRightAxis_)
        painter.fillRect(LeftRightAxisRect(), AxisColour);
    if (TopBottomAxis_)
        painter.fillRect(TopBottomAxisRect(), AxisColour);
}

void ArenaImage::mousePressEvent(QMouseEvent* event) {
    if (event->buttons() == event->button() && OnStrokeBegin)
        OnStrokeBegin();
    if (OnMouseDown)
        OnMouseDown(event->button(), event->modifiers(), Pixel(event->position().x()),
                    Pixel(event->position().y()));
}

void ArenaImage::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove)
        OnMouseMove(event->buttons(), Pixel(event->position().x()), Pixel(event->position().y()));
}

void ArenaImage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->buttons() == Qt::NoButton && OnStrokeEnd)
        OnStrokeEnd();
}

} // namespace vorlath
