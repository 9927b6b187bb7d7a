#include "arena/view/cell_pictures.h"

#include "arena/grid.h"
#include "arena/view/canvas.h"
#include "arena/view/palette.h"

#include <QPainter>

#include <cstring>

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

CellPictures::CellPictures(int cellPixels) : CellPixels_(cellPixels) {
    const int lineWidth = GridSize * cellPixels;
    for (int borders = 0; borders < 2; ++borders)
        for (CellType type = 0; type < TerrainTypeCount; ++type) {
            const QImage picture = DrawCellPicture(cellPixels, type, borders != 0);
            std::vector<QRgb>& lines = Lines_[borders][type];
            lines.reserve(static_cast<std::size_t>(cellPixels * lineWidth));
            for (int line = 0; line < cellPixels; ++line) {
                const auto* pixels = reinterpret_cast<const QRgb*>(picture.constScanLine(line));
                for (int cell = 0; cell < GridSize; ++cell)
                    lines.insert(lines.end(), pixels, pixels + cellPixels);
            }
        }
}

void CellPictures::CopyRun(QImage& target, int x, int y, int count, CellType type,
                           bool bordersOn) const {
    const int lineWidth = GridSize * CellPixels_;
    const QRgb* from = Lines_[bordersOn ? 1 : 0][type].data();
    const qsizetype stride = target.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    QRgb* to = reinterpret_cast<QRgb*>(target.bits()) + y * stride + x;
    const auto bytes = static_cast<std::size_t>(count * CellPixels_) * sizeof(QRgb);
    for (int line = 0; line < CellPixels_; ++line, from += lineWidth, to += stride)
        std::memcpy(to, from, bytes);
}

} // namespace vorlath
