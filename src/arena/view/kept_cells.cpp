#include "arena/view/kept_cells.h"

#include "arena/view/arena_drawing.h"

#include <QPainter>

#include <algorithm>

namespace vorlath {

void KeptCells::Forget() {
    States_.fill(CellState::Stale);
}

void KeptCells::Changed(int leftColumn, int topRow, int rightColumn, int bottomRow) {
    for (int row = std::max(bottomRow, 0); row <= std::min(topRow, GridSize - 1); ++row)
        for (int column = std::max(leftColumn, 0); column <= std::min(rightColumn, GridSize - 1);
             ++column)
            At(column, row) = CellState::Stale;
}

void KeptCells::Draw(QPainter& painter, const CellPictures& pictures, const ImageGeometry& geometry,
                     const ArenaGrid& grid, bool bordersOn, const QRect& area) {
    const int p = geometry.CellPixels;
    const QRect pixels = area & QRect(0, 0, GridSize * p, GridSize * p);
    if (pixels.isEmpty())
        return;
    if (geometry.ImageSide > MaxSide) {
        Image_ = QImage();
        Geometry_ = {0, 0};
        DrawCells(painter, pictures, geometry, grid, bordersOn, pixels);
        return;
    }
    if (geometry.CellPixels != Geometry_.CellPixels || geometry.ImageSide != Geometry_.ImageSide ||
        bordersOn != BordersOn_) {
        Geometry_ = geometry;
        BordersOn_ = bordersOn;
        Image_ = QImage();
        Forget();
    }
    // Image lines grow downward, rows upward.
    const int left = pixels.left() / p;
    const int right = pixels.right() / p;
    const int top = GridSize - 1 - pixels.top() / p;
    const int bottom = GridSize - 1 - pixels.bottom() / p;
    // The box of the cells the copy does not show as they are.
    int staleLeft = GridSize, staleRight = -1, staleTop = -1, staleBottom = GridSize;
    bool anyShownBefore = false;
    for (int row = bottom; row <= top; ++row)
        for (int column = left; column <= right; ++column) {
            const CellState state = At(column, row);
            if (state != CellState::Stale)
                anyShownBefore = true;
            if (state == CellState::Kept)
                continue;
            staleLeft = std::min(staleLeft, column);
            staleRight = std::max(staleRight, column);
            staleBottom = std::min(staleBottom, row);
            staleTop = std::max(staleTop, row);
        }
    if (!anyShownBefore) {
        // Changed cells, shown for the first time: drawn once, straight.
        DrawCells(painter, pictures, geometry, grid, bordersOn, pixels);
        for (int row = bottom; row <= top; ++row)
            for (int column = left; column <= right; ++column)
                At(column, row) = CellState::ShownStale;
        return;
    }
    if (staleRight >= 0) {
        if (Image_.isNull())
            Image_ = QImage(geometry.ImageSide, geometry.ImageSide, CellPictures::Format);
        QPainter copy(&Image_);
        DrawCells(copy, pictures, geometry, grid, bordersOn,
                  CellRect(geometry, staleLeft, staleTop) |
                      CellRect(geometry, staleRight, staleBottom));
        for (int row = staleBottom; row <= staleTop; ++row)
            for (int column = staleLeft; column <= staleRight; ++column)
                At(column, row) = CellState::Kept;
    }
    painter.drawImage(pixels.topLeft(), Image_, pixels);
}

} // namespace vorlath
