#include "arena/view/cell_pictures.h"

#include "arena/view/canvas.h"
#include "arena/view/palette.h"

#include <QPainter>

#include <cstring>

namespace vorlath {

namespace {

template <int Side> void CopyRows(QRgb* to, qsizetype stride, const QRgb* from) {
    for (int line = 0; line < Side; ++line, from += Side, to += stride)
        std::memcpy(to, from, Side * sizeof(QRgb));
}

void CopyRows(QRgb* to, qsizetype stride, const QRgb* from, int side) {
    for (int line = 0; line < side; ++line, from += side, to += stride)
        std::memcpy(to, from, static_cast<std::size_t>(side) * sizeof(QRgb));
}

} // namespace

CellPictures::CellPictures(int cellPixels) : CellPixels_(cellPixels) {
    for (int borders = 0; borders < 2; ++borders)
        for (CellType type = 0; type < TerrainTypeCount; ++type) {
            QImage picture(cellPixels, cellPixels, Format);
            DrawCellAt(picture, 0, 0, cellPixels, type, borders != 0);
            std::vector<QRgb>& pixels = Pixels_[borders][type];
            for (int line = 0; line < cellPixels; ++line) {
                const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(line));
                pixels.insert(pixels.end(), row, row + cellPixels);
            }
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
    const QRgb* from = Pixels_[bordersOn ? 1 : 0][type].data();
    const qsizetype stride = target.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    QRgb* to = reinterpret_cast<QRgb*>(target.bits()) + y * stride + x;
    // The usual 10-pixel cell with a fixed row size, which the compiler copies
    // inline; a library call per 40-byte row would cost more than the copy.
    if (CellPixels_ == 10)
        CopyRows<10>(to, stride, from);
    else
        CopyRows(to, stride, from, CellPixels_);
}

} // namespace vorlath
