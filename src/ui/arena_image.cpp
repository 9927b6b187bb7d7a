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

void ArenaImage::paintEvent(QPaintEvent* event) {
    ++PaintCount_;
    QPainter painter(this);
    const QRect rect = event->rect();
    painter.drawImage(rect.topLeft(), Bitmap_, rect);
}

void ArenaImage::mousePressEvent(QMouseEvent* event) {
    if (OnMouseDown)
        OnMouseDown(event->button(), Pixel(event->position().x()), Pixel(event->position().y()));
}

void ArenaImage::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove)
        OnMouseMove(event->buttons(), Pixel(event->position().x()), Pixel(event->position().y()));
}

} // namespace vorlath
