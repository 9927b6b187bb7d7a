#include "arena/view/arena_drawing.h"

#include "arena/view/cell_geometry.h"

#include <algorithm>

namespace vorlath {

namespace {

// Collects cells given in row order into runs of neighbours of one type and
// draws each run once it ends.
class RunPainter {
  public:
    RunPainter(QImage& image, const CellPictures& pictures, const ImageGeometry& geometry,
               bool bordersOn)
        : Image_(image), Pictures_(pictures), Geometry_(geometry), BordersOn_(bordersOn) {}

    void Add(int column, int row, CellType type) {
        if (Count_ > 0 && row == Row_ && column == First_ + Count_ && type == Type_) {
            ++Count_;
            return;
        }
        Flush();
        Row_ = row;
        First_ = column;
        Type_ = type;
        Count_ = 1;
    }

    // Draws the run in progress; the pixels drawn since the start.
    QRect Finish() {
        Flush();
        return Drawn_;
    }

  private:
    void Flush() {
        if (Count_ == 0)
            return;
        const QRect first = CellRect(Geometry_, First_, Row_);
        Pictures_.CopyRun(Image_, first.x(), first.y(), Count_, Type_, BordersOn_);
        Drawn_ |= QRect(first.topLeft(), QSize(first.width() * Count_, first.height()));
        Count_ = 0;
    }

    QImage& Image_;
    const CellPictures& Pictures_;
    const ImageGeometry& Geometry_;
    bool BordersOn_;
    int Row_ = 0;
    int First_ = 0;
    int Count_ = 0;
    CellType Type_ = Lava;
    QRect Drawn_;
};

} // namespace

QRect DrawChangedCells(QImage& image, const CellPictures& pictures, const ImageGeometry& geometry,
                       const ChangeSet& changes, bool bordersOn) {
    RunPainter painter(image, pictures, geometry, bordersOn);
    changes.ForEachInRowOrder([&painter](const ChangeSet::CellChange& change) {
        painter.Add(change.Column, change.Row, change.New);
    });
    return painter.Finish();
}

QRect DrawAllCells(QImage& image, const CellPictures& pictures, const ImageGeometry& geometry,
                   const ArenaGrid& grid, bool bordersOn) {
    RunPainter painter(image, pictures, geometry, bordersOn);
    for (int row = 0; row < GridSize; ++row)
        for (int column = 0; column < GridSize; ++column)
            if (IsTerrainType(grid[column][row]))
                painter.Add(column, row, grid[column][row]);
    return painter.Finish();
}

} // namespace vorlath
