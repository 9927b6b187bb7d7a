#include "arena/view/canvas.h"

#include <QPainter>

namespace vorlath::canvas {

void FillRect(QPainter& painter, int left, int top, int right, int bottom) {
    painter.fillRect(QRect(left, top, right - left, bottom - top), painter.brush());
}

// Qt's aliased 1-pixel outline of QRect(x, y, w, h) covers columns x to x + w, one
// more than the rectangle's width; hence the - 1.
void Rectangle(QPainter& painter, int x1, int y1, int x2, int y2) {
    painter.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void Ellipse(QPainter& painter, int x1, int y1, int x2, int y2) {
    painter.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

} // namespace vorlath::canvas
