#include "arena/shapes.h"

#include "arena/cell_line.h"
#include "arena/grid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace vorlath {

namespace {

constexpr int LowestKept = -ShapeReach;
constexpr int HighestKept = GridSize - 1 + ShapeReach;

bool IsKept(CellPos cell) {
    return cell.Column >= LowestKept && cell.Column <= HighestKept && cell.Row >= LowestKept &&
           cell.Row <= HighestKept;
}

// Pointer positions come from the window system and may be anything; ends
// this far off are taken as this far, which keeps the arithmetic of an
// ellipse within 64 bits and changes no cell near the grid noticeably.
constexpr int FarthestEnd = 8192;

CellPos Bounded(CellPos cell) {
    return {std::clamp(cell.Column, -FarthestEnd, FarthestEnd),
            std::clamp(cell.Row, -FarthestEnd, FarthestEnd)};
}

int Direction(int distance) {
    return distance < 0 ? -1 : 1;
}

// The box of a shape, corners included.
struct Box {
    int Left, Right, Bottom, Top;
    int Width() const { return Right - Left + 1; }
    int Height() const { return Top - Bottom + 1; }
};

Box BoxOf(CellPos from, CellPos to) {
    return {std::min(from.Column, to.Column), std::max(from.Column, to.Column),
            std::min(from.Row, to.Row), std::max(from.Row, to.Row)};
}

// Columns first to last, both included; empty when Last < First.
struct Span {
    int First = 0;
    int Last = -1;
};

std::int64_t SquareRootDown(std::int64_t value) {
    auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(value)));
    while (root * root > value)
        --root;
    while ((root + 1) * (root + 1) <= value)
        ++root;
    return root;
}

// The columns of row of the filled ellipse of box. In half cells from the
// middle of the box, a cell's centre lies at x = 2c + 1 - w across and
// y = 2r + 1 - h up, and lies inside when (x / w)^2 + (y / h)^2 < 1, that is
// x^2 h^2 < w^2 (h^2 - y^2). Worked out in whole numbers, each row's span is
// the same on both sides of the middle.
Span EllipseSpan(const Box& box, int row) {
    if (row < box.Bottom || row > box.Top)
        return {};
    const std::int64_t w = box.Width();
    const std::int64_t h = box.Height();
    const std::int64_t y = 2 * static_cast<std::int64_t>(row - box.Bottom) + 1 - h;
    const std::int64_t bound = w * w * (h * h - y * y);
    std::int64_t x = SquareRootDown((bound - 1) / (h * h));
    // x takes every other value: odd for even widths, even for odd ones.
    if ((x + w + 1) % 2 != 0)
        --x;
    if (x < 0)
        return {};
    return {box.Left + static_cast<int>((w - 1 - x) / 2),
            box.Left + static_cast<int>((w - 1 + x) / 2)};
}

void AddRun(std::vector<CellPos>& cells, int row, int first, int last) {
    for (int column = std::max(first, LowestKept); column <= std::min(last, HighestKept); ++column)
        cells.push_back({column, row});
}

std::vector<CellPos> LineCells(CellPos from, CellPos to) {
    std::vector<CellPos> cells;
    for (const CellPos cell : CellLine(from, to))
        if (IsKept(cell))
            cells.push_back(cell);
    std::sort(cells.begin(), cells.end(), [](CellPos a, CellPos b) {
        return a.Row != b.Row ? a.Row < b.Row : a.Column < b.Column;
    });
    return cells;
}

std::vector<CellPos> RectangleCells(const Box& box, bool filled) {
    std::vector<CellPos> cells;
    for (int row = std::max(box.Bottom, LowestKept); row <= std::min(box.Top, HighestKept); ++row) {
        if (filled || row == box.Bottom || row == box.Top) {
            AddRun(cells, row, box.Left, box.Right);
        } else {
            AddRun(cells, row, box.Left, box.Left);
            if (box.Right != box.Left)
                AddRun(cells, row, box.Right, box.Right);
        }
    }
    return cells;
}

std::vector<CellPos> EllipseCells(const Box& box, bool filled) {
    std::vector<CellPos> cells;
    for (int row = std::max(box.Bottom, LowestKept); row <= std::min(box.Top, HighestKept); ++row) {
        const Span span = EllipseSpan(box, row);
        if (filled) {
            AddRun(cells, row, span.First, span.Last);
            continue;
        }
        // A cell is inside the outline when its row's ends and both rows
        // beside it reach past it.
        const Span below = EllipseSpan(box, row - 1);
        const Span above = EllipseSpan(box, row + 1);
        const int innerFirst = std::max({span.First + 1, below.First, above.First});
        const int innerLast = std::min({span.Last - 1, below.Last, above.Last});
        if (innerFirst > innerLast) {
            AddRun(cells, row, span.First, span.Last);
        } else {
            AddRun(cells, row, span.First, innerFirst - 1);
            AddRun(cells, row, innerLast + 1, span.Last);
        }
    }
    return cells;
}

} // namespace

std::optional<ShapeKind> ShapeOfTool(EditTool tool) {
    switch (tool) {
    case EditTool::Line:
        return ShapeKind::Line;
    case EditTool::Rectangle:
        return ShapeKind::Rectangle;
    case EditTool::FilledRectangle:
        return ShapeKind::FilledRectangle;
    case EditTool::Ellipse:
        return ShapeKind::Ellipse;
    case EditTool::FilledEllipse:
        return ShapeKind::FilledEllipse;
    case EditTool::Brush:
    case EditTool::FloodFill:
    case EditTool::Select:
        break;
    }
    return std::nullopt;
}

CellPos KeptEnd(ShapeKind kind, CellPos from, CellPos to) {
    from = Bounded(from);
    to = Bounded(to);
    const int columns = to.Column - from.Column;
    const int rows = to.Row - from.Row;
    const long long across = std::abs(columns);
    const long long up = std::abs(rows);
    const int longer = static_cast<int>(std::max(across, up));
    if (kind == ShapeKind::Line) {
        // Within 22.5 degrees of an axis: the shorter distance is below
        // (sqrt 2 - 1) times the longer, that is (a + b)^2 < 2 a^2.
        if ((across + up) * (across + up) < 2 * across * across)
            return {to.Column, from.Row};
        if ((across + up) * (across + up) < 2 * up * up)
            return {from.Column, to.Row};
    }
    return {from.Column + Direction(columns) * longer, from.Row + Direction(rows) * longer};
}

std::vector<CellPos> ShapeCells(ShapeKind kind, CellPos from, CellPos to) {
    from = Bounded(from);
    to = Bounded(to);
    switch (kind) {
    case ShapeKind::Line:
        return LineCells(from, to);
    case ShapeKind::Rectangle:
        return RectangleCells(BoxOf(from, to), false);
    case ShapeKind::FilledRectangle:
        return RectangleCells(BoxOf(from, to), true);
    case ShapeKind::Ellipse:
        return EllipseCells(BoxOf(from, to), false);
    case ShapeKind::FilledEllipse:
        return EllipseCells(BoxOf(from, to), true);
    }
    return {};
}

} // namespace vorlath
