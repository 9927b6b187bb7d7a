#include "arena/view/arena_drawing.h"

#include "arena/view/painted_image.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

namespace vorlath {

namespace {

// A row with more runs than this is put together in a row bitmap first and
// drawn in one go: below it, one copy a run is cheaper than two copies of the
// pixels; above it, the painter's cost for each run takes over (a detailed
// arena has thousands of runs).
constexpr int RunsDrawnOneByOne = 12;

// The cell size the arena is shown at: a copy of a size known here is a few
// moves instead of a call, and a detailed row makes 650 of them.
constexpr int ShownCellPixels = ImageGeometry{}.CellPixels;

// A stretch of cells of one type along a row.
struct Run {
    int Column = 0;
    int Count = 0;
    CellType Type = Unset;
    bool operator==(const Run&) const = default;
};
using RowRuns = std::array<Run, RunsDrawnOneByOne>;

// Finds the runs among the cells firstColumn to lastColumn of row in one pass;
// the number of them, or 0 when there are more than runs holds.
int FindRuns(const ArenaGrid& grid, int row, int firstColumn, int lastColumn, RowRuns& runs) {
    int found = 0;
    for (int column = firstColumn; column <= lastColumn; ++column) {
        const CellType type = grid[column][row];
        if (found > 0 && runs[found - 1].Type == type) {
            ++runs[found - 1].Count;
            continue;
        }
        if (found == static_cast<int>(runs.size()))
            return 0;
        runs[found++] = {column, 1, type};
    }
    return found;
}

// Draws the rows of cells of one area with one painter.
class RowDrawing {
  public:
    // drawn is the area of the whole cells that may be drawn, where rows
    // are put together in place when the painter allows.
    RowDrawing(QPainter& painter, const CellPictures& pictures, bool bordersOn, const QRect& drawn)
        : Painter_(painter), Pictures_(pictures), P_(pictures.CellPixels()), BordersOn_(bordersOn),
          // A solid picture is filled only where that lands on the same
          // device pixels as its copy would.
          FillsSolid_(painter.transform().type() <= QTransform::TxTranslate), Drawn_(drawn) {}

    // Rows with the same runs next to each other make one band, so that a
    // run of a solid picture is one fill over all of them.
    bool JoinsBands() const { return FillsSolid_; }

    // Draws the runs of the rows of a band, topRow the highest of them.
    void DrawRuns(const RowRuns& runs, int count, int topRow, int rows) {
        const int y = (GridSize - 1 - topRow) * P_;
        for (int i = 0; i < count; ++i) {
            const Run& run = runs[i];
            const QRect band(run.Column * P_, y, run.Count * P_, rows * P_);
            if (!IsTerrainType(run.Type)) {
                Painter_.fillRect(band, Qt::white);
                continue;
            }
            if (const std::optional<QRgb> solid = Pictures_.SolidColour(run.Type, BordersOn_);
                solid && FillsSolid_) {
                Painter_.fillRect(band, QColor::fromRgb(*solid));
                continue;
            }
            const QImage& strip = Pictures_.Strip(run.Type, BordersOn_);
            for (int line = 0; line < rows; ++line)
                Painter_.drawImage(QPoint(band.left(), y + line * P_), strip,
                                   QRect(0, 0, band.width(), P_));
        }
    }

    // Copies the picture of each cell of row into a bitmap of rows (as wide
    // as the cells, one cell high each), drawn once it holds several rows one
    // above the other, or another row comes; or, in place, straight where the
    // row lies on the painter's image, which saves copying it again.
    // A line that is the same in every picture is copied whole, and so is a
    // line that is the line above it in the pictures of every type in the
    // row. Any other line is copied cell by cell, every cell alike: which
    // cells differ there follows the types, and a branch on it for each cell
    // would be mispredicted all along a detailed row.
    void ComposeRow(const ArenaGrid& grid, int row, int firstColumn, int lastColumn) {
        static_assert(CellPictures::Format == QImage::Format_RGB32);
        const int cells = lastColumn - firstColumn + 1;
        if (RowBytesPerLine_ == 0)
            Prepare(firstColumn, cells);
        uchar* rowBits = nullptr;
        if (InPlace_) {
            rowBits = InPlace_->Pixel(QPoint(firstColumn * P_, (GridSize - 1 - row) * P_));
        } else {
            if (ComposedRows_ > 0 &&
                (ComposedRows_ == RowsComposedTogether || row != TopComposedRow_ - ComposedRows_))
                DrawComposedRows();
            if (ComposedRows_ == 0)
                TopComposedRow_ = row;
            rowBits = RowBits_ + ComposedRows_ * P_ * RowBytesPerLine_;
            ++ComposedRows_;
        }

        // The picture each cell is copied from: white for a cell not yet set.
        std::array<const uchar*, GridSize> sources;
        CellPictures::TypeBits present = 0;
        bool anyUnset = false;
        for (int i = 0; i < cells; ++i) {
            const CellType type = grid[firstColumn + i][row];
            if (IsTerrainType(type)) {
                present |= static_cast<CellPictures::TypeBits>(1u << type);
                sources[i] = PictureBits_[type];
            } else {
                anyUnset = true;
                sources[i] = WhiteBits();
            }
        }
        const std::vector<CellPictures::TypeBits>& lineChanges = Pictures_.LineChanges(BordersOn_);
        const std::vector<std::uint8_t>& sharedLines = Pictures_.SharedLines(BordersOn_);
        const std::size_t rowBytes = static_cast<std::size_t>(cells) * P_ * sizeof(QRgb);
        for (int line = 0; line < P_; ++line) {
            uchar* const lineBits = rowBits + line * RowBytesPerLine_;
            const qsizetype pictureLine = line * PictureBytesPerLine_;
            if (sharedLines[line] && !anyUnset) {
                std::memcpy(lineBits, PictureBits_[0] + pictureLine, rowBytes);
                continue;
            }
            // A white cell is the same on every line.
            if (line > 0 && (lineChanges[line] & present) == 0) {
                std::memcpy(lineBits, lineBits - RowBytesPerLine_, rowBytes);
                continue;
            }
            if (P_ == ShownCellPixels)
                CopyCellLines<ShownCellPixels>(lineBits, sources, cells, pictureLine);
            else
                CopyCellLines<0>(lineBits, sources, cells, pictureLine);
        }
    }

    // Draws the rows put together so far.
    void DrawComposedRows() {
        if (ComposedRows_ == 0)
            return;
        Painter_.drawImage(QPoint(FirstColumn_ * P_, (GridSize - 1 - TopComposedRow_) * P_),
                           RowBitmap_, QRect(0, 0, RowBitmap_.width(), ComposedRows_ * P_));
        ComposedRows_ = 0;
    }

  private:
    // Copies one line of each cell's picture side by side into target; Pixels
    // is the cell size when it is known here (a copy of a known size is a few
    // moves instead of a call), or 0.
    template <int Pixels>
    void CopyCellLines(uchar* target, const std::array<const uchar*, GridSize>& sources, int cells,
                       qsizetype pictureLine) const {
        const std::size_t cellBytes =
            static_cast<std::size_t>(Pixels > 0 ? Pixels : P_) * sizeof(QRgb);
        for (int i = 0; i < cells; ++i, target += cellBytes)
            std::memcpy(target, sources[i] + pictureLine, cellBytes);
    }

    // A strip of white cells, as wide as the pictures' strips, made when a row
    // first holds a cell not yet set.
    const uchar* WhiteBits() {
        if (White_.isNull()) {
            White_ = QImage(Pictures_.Strip(0, BordersOn_).size(), CellPictures::Format);
            White_.fill(Qt::white);
        }
        return White_.constBits();
    }

    // Rows put together before they are drawn: fewer, taller copies, while
    // the bitmap stays small enough to be at hand in the cache.
    static constexpr int RowsComposedTogether = 8;

    // Made ready for the first row put together: an area of runs alone (one
    // type, a fill) never asks where the painter's image lies.
    void Prepare(int firstColumn, int cells) {
        FirstColumn_ = firstColumn;
        InPlace_ = PaintedImagePlace(Painter_, Drawn_);
        if (InPlace_) {
            RowBytesPerLine_ = InPlace_->Image->bytesPerLine();
        } else {
            RowBitmap_ = QImage(cells * P_, RowsComposedTogether * P_, CellPictures::Format);
            RowBits_ = RowBitmap_.bits();
            RowBytesPerLine_ = RowBitmap_.bytesPerLine();
        }
        for (CellType type = 0; type < TerrainTypeCount; ++type)
            PictureBits_[type] = Pictures_.Strip(type, BordersOn_).constBits();
        PictureBytesPerLine_ = Pictures_.Strip(0, BordersOn_).bytesPerLine();
    }

    QPainter& Painter_;
    const CellPictures& Pictures_;
    const int P_;
    const bool BordersOn_;
    const bool FillsSolid_;
    const QRect Drawn_;
    // Where the rows are put together: straight on the image the painter
    // paints on, or (none) in the row bitmap.
    std::optional<ImagePlace> InPlace_;
    int FirstColumn_ = 0;
    QImage RowBitmap_;
    // The row bitmap's pixels.
    uchar* RowBits_ = nullptr;
    // Rows in the bitmap not yet drawn, the highest of them first.
    int ComposedRows_ = 0;
    int TopComposedRow_ = 0;
    qsizetype RowBytesPerLine_ = 0;
    std::array<const uchar*, TerrainTypeCount> PictureBits_{};
    qsizetype PictureBytesPerLine_ = 0;
    QImage White_;
};

} // namespace

void DrawCells(QPainter& painter, const CellPictures& pictures, const ImageGeometry& geometry,
               const ArenaGrid& grid, bool bordersOn, const QRect& area) {
    const int p = geometry.CellPixels;
    const QRect cells = area & QRect(0, 0, GridSize * p, GridSize * p);
    if (cells.isEmpty())
        return;
    const int firstColumn = cells.left() / p;
    const int lastColumn = cells.right() / p;
    // Image lines grow downward, rows upward.
    const int topRow = GridSize - 1 - cells.top() / p;
    const int bottomRow = GridSize - 1 - cells.bottom() / p;
    // The whole cells drawn, which may reach past area.
    const QRect drawn =
        CellRect(geometry, firstColumn, topRow) | CellRect(geometry, lastColumn, bottomRow);
    RowDrawing drawing(painter, pictures, bordersOn, drawn);
    RowRuns band;
    int bandCount = 0;
    int bandTop = 0;
    int bandRows = 0;
    const auto drawBand = [&] {
        if (bandRows > 0)
            drawing.DrawRuns(band, bandCount, bandTop, bandRows);
        bandRows = 0;
    };
    for (int row = topRow; row >= bottomRow; --row) {
        RowRuns runs;
        const int count = FindRuns(grid, row, firstColumn, lastColumn, runs);
        if (count > 0 && bandRows > 0 && drawing.JoinsBands() && count == bandCount &&
            std::equal(runs.begin(), runs.begin() + count, band.begin())) {
            ++bandRows;
            continue;
        }
        drawBand();
        if (count > 0) {
            band = runs;
            bandCount = count;
            bandTop = row;
            bandRows = 1;
            continue;
        }
        drawing.ComposeRow(grid, row, firstColumn, lastColumn);
    }
    drawBand();
    drawing.DrawComposedRows();
}

QImage DrawArena(const CellPictures& pictures, const ImageGeometry& geometry, const ArenaGrid& grid,
                 bool bordersOn) {
    QImage image(geometry.ImageSide, geometry.ImageSide, CellPictures::Format);
    QPainter painter(&image);
    DrawCells(painter, pictures, geometry, grid, bordersOn, image.rect());
    return image;
}

QRect ChangedPixels(const ImageGeometry& geometry, const ChangeSet& changes) {
    // The box may hold cells noted and then set back; they draw as they are.
    const ChangeSet::Box box = changes.NotedBox();
    if (box.Right < box.Left)
        return {};
    return CellRect(geometry, box.Left, box.Top) | CellRect(geometry, box.Right, box.Bottom);
}

} // namespace vorlath
