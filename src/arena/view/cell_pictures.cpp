#include "arena/view/cell_pictures.h"

#include "arena/grid.h"
#include "arena/view/canvas.h"
#include "arena/view/palette.h"

#include <QPainter>

namespace vorlath {

namespace {

// One cell as the arena shows it: fill, optional black outline, and the grey
// pillar mark with its black outline for the two pillar types.
QImage DrawCellPicture(int cellPixels, CellType type, bool bordersOn) {
    const int p = cellPixels;
    QImage picture(p, p, CellPictures::Format);
    QPainter painter(&picture);
    painter.setPen(QPen(OutlineColour, 1));
    painter.setBrush(Palette()[type]);
    canvas::FillRect(painter, 0, 0, p, p);
    if (bordersOn)
        canvas::Rectangle(painter, 0, 0, p, p);
    if (IsPillarType(type)) {
        painter.setBrush(PillarMarkColour);
        const int c = p / 2;
        canvas::Ellipse(painter, c - 4, c - 4, c + 4, c + 4);
    }
    return picture;
}

} // namespace

CellPictures::CellPictures(int cellPixels) {
    for (int borders = 0; borders < 2; ++borders)
        for (CellType type = 0; type < TerrainTypeCount; ++type) {
            const QImage picture = DrawCellPicture(cellPixels, type, borders != 0);
            QImage& strip = Strips_[borders][type];
            strip = QImage(GridSize * cellPixels, cellPixels, Format);
            QPainter painter(&strip);
            for (int cell = 0; cell < GridSize; ++cell)
                painter.drawImage(cell * cellPixels, 0, picture);
        }
}

CellPictures CellPictures::Scaled(int cellPixels) const {
    CellPictures scaled;
    const int from = CellPixels();
    for (int borders = 0; borders < 2; ++borders)
        for (CellType type = 0; type < TerrainTypeCount; ++type) {
            const QImage picture =
                Strips_[borders][type]
                    .copy(0, 0, from, from)
                    .scaled(cellPixels, cellPixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            QImage& strip = scaled.Strips_[borders][type];
            strip = QImage(GridSize * cellPixels, cellPixels, Format);
            QPainter painter(&strip);
            for (int cell = 0; cell < GridSize; ++cell)
                painter.drawImage(cell * cellPixels, 0, picture);
        }
    return scaled;
}

} // namespace vorlath
