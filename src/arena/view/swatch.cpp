#include "arena/view/swatch.h"

#include "arena/view/canvas.h"
#include "arena/view/palette.h"

#include <QPainter>

namespace vorlath {

QImage DrawSwatch(CellType type, int side) {
    const int s = side;
    const int c = s / 2;
    QImage image(s, s, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setBrush(Palette()[type]);
    canvas::FillRect(painter, 0, 0, s, s);

    // The 2-pixel frame along the edge, as two nested 1-pixel outlines.
    painter.setPen(QPen(OutlineColour, 1));
    canvas::Rectangle(painter, 0, 0, s, s);
    canvas::Rectangle(painter, 1, 1, s - 1, s - 1);

    painter.setBrush(PillarMarkColour);
    if (type == LavaPillar)
        canvas::Ellipse(painter, c - 5, c - 5, c + 5, c + 5);
    else if (type == PlatformPillar)
        canvas::Ellipse(painter, c - 7, c - 5, c + 5, c + 5);
    return image;
}

} // namespace vorlath
