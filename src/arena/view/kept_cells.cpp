#include "arena/view/kept_cells.h"

#include "arena/view/arena_drawing.h"

#include <QPainter>

#include <algorithm>

namespace vorlath {

CellBox KeptCells::CellsCovering(const QRect& pixels, int cellPixels) {
    // Image lines grow downward, rows upward.
    return {pixels.left() / cellPixels, GridSize - 1 - pixels.bottom() / cellPixels,
            pixels.right() / cellPixels, GridSize - 1 - pixels.top() / cellPixels};
}

void KeptCells::Forget() {
    States_.fill(CellState::Stale);
    AllStale_ = true;
}

void KeptCells::Changed(int leftColumn, int topRow, int rightColumn, int bottomRow) {
    const int left = std::max(leftColumn, 0);
    const int right = std::min(rightColumn, GridSize - 1);
    const int bottom = std::max(bottomRow, 0);
    const int top = std::min(topRow, GridSize - 1);
    if (left == 0 && right == GridSize - 1 && bottom == 0 && top == GridSize - 1) {
        Forget();
        return;
    }
    Mark(left, top, right, bottom, CellState::Stale);
}

void KeptCells::Mark(int left, int top, int right, int bottom, CellState state) {
    if (left > right)
        return;
    for (int row = bottom; row <= top; ++row)
        std::fill(&At(left, row), &At(right, row) + 1, state);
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
    if (geometry != Geometry_ || bordersOn != BordersOn_) {
        Geometry_ = geometry;
        BordersOn_ = bordersOn;
        Image_ = QImage();
        Forget();
    }
    const auto [left, bottom, right, top] = CellsCovering(pixels, p);
    // The box of the cells the copy does not show as they are. After a change
    // of the whole arena (a load, a fill) no cell has been shown since.
    int staleLeft = GridSize, staleRight = -1, staleTop = -1, staleBottom = GridSize;
    bool anyShownBefore = false;
    for (int row = bottom; row <= top && !AllStale_; ++row)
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
        Mark(left, top, right, bottom, CellState::ShownStale);
        AllStale_ = false;
        return;
    }
    if (staleRight >= 0) {
        if (Image_.isNull())
            Image_ = QImage(geometry.ImageSide, geometry.ImageSide, CellPictures::Format);
        QPainter copy(&Image_);
        DrawCells(copy, pictures, geometry, grid, bordersOn,
                  CellRect(geometry, staleLeft, staleTop) |
                      CellRect(geometry, staleRight, staleBottom));
        Mark(staleLeft, staleTop, staleRight, staleBottom, CellState::Kept);
    }
    painter.drawImage(pixels.topLeft(), Image_, pixels);
}

bool KeptCells::Shows(const ImageGeometry& geometry, bool bordersOn, const QRect& area) const {
    const int p = geometry.CellPixels;
    const QRect pixels = area & QRect(0, 0, GridSize * p, GridSize * p);
    if (pixels.isEmpty())
        return true;
    if (Image_.isNull() || AllStale_ || geometry != Geometry_ || bordersOn != BordersOn_)
        return false;
    const CellBox cells = CellsCovering(pixels, p);
    for (int row = cells.Bottom; row <= cells.Top; ++row)
        for (int column = cells.Left; column <= cells.Right; ++column)
            if (At(column, row) != CellState::Kept)
                return false;
    return true;
}

void KeptCells::CopyInPlace(const ImagePlace& place, const QRect& area) const {
    const QRect pixels = area & Image_.rect();
    vorlath::CopyInPlace(place, pixels.topLeft(), Image_, pixels);
}

} // namespace vorlath
