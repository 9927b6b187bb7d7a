#include "arena/view/cell_pictures.h"

#include "arena/view/canvas.h"
#include "arena/view/palette.h"

#include <QPainter>

#include <cstring>

namespace vorlath {

CellPictures::CellPictures(int cellPixels) : CellPixels_(cellPixels) {
    for (int borders = 0; borders < 2; ++borders)
        for (CellType type = 0; type < TerrainTypeCount; ++type) {
            QImage picture(cellPixels, cellPixels, Format);
            DrawCellAt(picture, 0, 0, cellPixels, type, borders != 0);
            Pictures_[borders][type] = std::move(picture);
        }
}

void CellPictures::DrawCellAt(QImage& target, int x, int y, int cellPixels, CellType type,
                              bool bordersOn) {
    const int p = cellPixels;
    QPainter painter(&target);
    painter.setPen(QPen(OutlineColour, 1));
    painter.setBrush(Palette()[type]);
    canvas::FillRect(painter, x, y, x + p, y + p);
    if (bordersOn)
        canvas::Rectangle(painter, x, y, x + p, y + p);
    if (IsPillarType(type)) {
        painter.setBrush(PillarMarkColour);
        const int cx = x + p / 2;
        const int cy = y + p / 2;
        canvas::Ellipse(painter, cx - 4, cy - 4, cx + 4, cy + 4);
    }
}

void CellPictures::CopyInto(QImage& target, int x, int y, CellType type, bool bordersOn) const {
    const QImage& picture = Picture(type, bordersOn);
    const auto rowBytes = static_cast<std::size_t>(CellPixels_) * sizeof(QRgb);
    for (int line = 0; line < CellPixels_; ++line)
        std::memcpy(reinterpret_cast<QRgb*>(target.scanLine(y + line)) + x,
                    picture.constScanLine(line), rowBytes);
}

} // namespace vorlath
