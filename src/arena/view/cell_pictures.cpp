#include "arena/view/cell_pictures.h"

#include "arena/grid.h"
#include "arena/view/canvas.h"
#include "arena/view/palette.h"

#include <QPainter>

#include <algorithm>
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
    Describe();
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
    scaled.Describe();
    return scaled;
}

void CellPictures::Describe() {
    static_assert(TerrainTypeCount <= 8 * sizeof(TypeBits));
    const int p = CellPixels();
    const std::size_t lineBytes = static_cast<std::size_t>(p) * sizeof(QRgb);
    for (int borders = 0; borders < 2; ++borders) {
        std::vector<TypeBits>& changes = LineChanges_[borders];
        changes.assign(static_cast<std::size_t>(p), 0);
        for (CellType type = 0; type < TerrainTypeCount; ++type) {
            const QImage& strip = Strips_[borders][type];
            const auto* first = reinterpret_cast<const QRgb*>(strip.constScanLine(0));
            bool solid = true;
            for (int line = 0; line < p; ++line) {
                const auto* pixels = reinterpret_cast<const QRgb*>(strip.constScanLine(line));
                solid = solid && std::all_of(pixels, pixels + p,
                                             [&](QRgb pixel) { return pixel == first[0]; });
                if (line == 0 || std::memcmp(pixels, strip.constScanLine(line - 1), lineBytes) != 0)
                    changes[static_cast<std::size_t>(line)] |= static_cast<TypeBits>(1u << type);
            }
            Solid_[borders][type] = solid ? std::optional<QRgb>(first[0]) : std::nullopt;
        }
        std::vector<std::uint8_t>& shared = SharedLines_[borders];
        shared.assign(static_cast<std::size_t>(p), 1);
        for (int line = 0; line < p; ++line)
            for (CellType type = 1; type < TerrainTypeCount; ++type)
                if (std::memcmp(Strips_[borders][type].constScanLine(line),
                                Strips_[borders][0].constScanLine(line), lineBytes) != 0)
                    shared[static_cast<std::size_t>(line)] = 0;
    }
}

} // namespace vorlath
