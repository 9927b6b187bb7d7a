#include "ui/arena_overlay.h"

#include "arena/view/palette.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

namespace vorlath {

namespace {

QRect BoxRect(const CellBox& box, const CellPlacement& place) {
    return place({box.Left, box.Top}).united(place({box.Right, box.Bottom}));
}

// The four edges of a box as strips of whole cells, where its dashed line runs.
QRegion BoxEdges(const CellBox& box, const CellPlacement& place) {
    QRegion edges;
    edges += place({box.Left, box.Top}).united(place({box.Right, box.Top}));
    edges += place({box.Left, box.Bottom}).united(place({box.Right, box.Bottom}));
    edges += place({box.Left, box.Top}).united(place({box.Left, box.Bottom}));
    edges += place({box.Right, box.Top}).united(place({box.Right, box.Bottom}));
    return edges;
}

// A value for each cell of a box of cells, 0 for every cell off it.
class CellMap {
  public:
    explicit CellMap(const CellBox& box)
        : Box_(box), Width_(box.Right - box.Left + 1),
          Values_(static_cast<std::size_t>(Width_) * (box.Top - box.Bottom + 1)) {}

    std::uint8_t Get(CellPos cell) const {
        return Holds(cell) ? Values_[Index(cell)] : std::uint8_t{0};
    }
    void Set(CellPos cell, std::uint8_t value) {
        if (Holds(cell))
            Values_[Index(cell)] = value;
    }
    const CellBox& Box() const { return Box_; }
    int Width() const { return Width_; }
    // By index, row by row from the bottom; a cell beside a cell of the
    // overlay is one or Width() away, as the box leaves a free cell round them.
    std::size_t Size() const { return Values_.size(); }
    std::uint8_t operator[](std::size_t index) const { return Values_[index]; }
    void Put(std::size_t index, std::uint8_t value) { Values_[index] = value; }

  private:
    bool Holds(CellPos cell) const {
        return cell.Column >= Box_.Left && cell.Column <= Box_.Right && cell.Row >= Box_.Bottom &&
               cell.Row <= Box_.Top;
    }
    std::size_t Index(CellPos cell) const {
        return static_cast<std::size_t>(cell.Row - Box_.Bottom) * Width_ +
               static_cast<std::size_t>(cell.Column - Box_.Left);
    }

    CellBox Box_;
    int Width_;
    std::vector<std::uint8_t> Values_;
};

// The sides of an outlined cell that its outline runs along: those with no
// outlined cell beside them.
enum Side : unsigned { LeftSide = 1, RightSide = 2, TopSide = 4, BottomSide = 8 };

unsigned OutlineSidesAt(const CellMap& outlined, std::size_t index) {
    if (outlined[index] == 0)
        return 0;
    const auto width = static_cast<std::size_t>(outlined.Width());
    return (outlined[index - 1] == 0 ? LeftSide : 0u) |
           (outlined[index + 1] == 0 ? RightSide : 0u) |
           (outlined[index + width] == 0 ? TopSide : 0u) |
           (outlined[index - width] == 0 ? BottomSide : 0u);
}

// The box round the cells of the overlays with one free cell on each side;
// empty (Right < Left) when they hold no cells.
CellBox BoxAround(std::initializer_list<const ArenaOverlay*> overlays) {
    CellBox box{1, 1, 0, 0};
    bool any = false;
    const auto take = [&](CellPos cell) {
        if (!any) {
            box = {cell.Column, cell.Row, cell.Column, cell.Row};
            any = true;
        }
        box.Left = std::min(box.Left, cell.Column);
        box.Right = std::max(box.Right, cell.Column);
        box.Bottom = std::min(box.Bottom, cell.Row);
        box.Top = std::max(box.Top, cell.Row);
    };
    for (const ArenaOverlay* overlay : overlays) {
        for (const CellPos& cell : overlay->Outlined)
            take(cell);
        for (const ArenaOverlay::ShownCell& shown : overlay->SeeThrough)
            take(shown.Cell);
    }
    if (any)
        box = {box.Left - 1, box.Bottom - 1, box.Right + 1, box.Top + 1};
    return box;
}

// A map of many cells in a box far larger than the arena is not worth its
// memory; the overlays then repaint by their bounds.
constexpr long long LargestMap = 1 << 20;

bool Mappable(const CellBox& box) {
    return box.Right >= box.Left &&
           static_cast<long long>(box.Right - box.Left + 1) * (box.Top - box.Bottom + 1) <=
               LargestMap;
}

CellMap OutlinedMap(const ArenaOverlay& overlay, const CellBox& box) {
    CellMap map(box);
    for (const CellPos& cell : overlay.Outlined)
        map.Set(cell, 1);
    return map;
}

// The cells marked in changed, as the widget pixels of runs along each row;
// rows whose runs span the same columns, give or take a cell or two, join into
// one band as wide as all of them, so that a moving outline or the edge of a
// growing shape repaints a few tall strips rather than a strip per row and
// column (each strip costs a repaint of its own).
QRegion MarkedRuns(const CellMap& changed, const CellPlacement& place) {
    struct Run {
        int First;
        int Last;
        bool operator==(const Run&) const = default;
    };
    // The most cells a band's run may hold beyond the narrowest of its rows' runs.
    constexpr int Slack = 2;
    const CellBox& box = changed.Box();
    std::vector<QRect> rects;
    std::vector<Run> band;
    // The narrowest run of each of the band's runs' rows, in cells.
    std::vector<int> narrowest;
    std::vector<Run> runs;
    int bandTop = box.Top;
    const auto closeBand = [&](int bottomRow) {
        for (const Run& run : band)
            rects.push_back(place({run.First, bandTop}).united(place({run.Last, bottomRow})));
    };
    // Widens the band to take runs in, if it stays within the slack and its
    // runs stay apart.
    std::vector<Run> widened;
    const auto joinBand = [&] {
        if (runs.size() != band.size())
            return false;
        widened.clear();
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const Run run{std::min(band[i].First, runs[i].First),
                          std::max(band[i].Last, runs[i].Last)};
            const int least = std::min(narrowest[i], runs[i].Last - runs[i].First + 1);
            if (run.Last - run.First + 1 - least > Slack ||
                (i > 0 && run.First <= widened[i - 1].Last + 1))
                return false;
            widened.push_back(run);
        }
        for (std::size_t i = 0; i < runs.size(); ++i)
            narrowest[i] = std::min(narrowest[i], runs[i].Last - runs[i].First + 1);
        band.swap(widened);
        return true;
    };
    for (int row = box.Top; row >= box.Bottom; --row) {
        runs.clear();
        for (int column = box.Left; column <= box.Right; ++column) {
            if (changed.Get({column, row}) == 0)
                continue;
            const int first = column;
            while (column < box.Right && changed.Get({column + 1, row}) != 0)
                ++column;
            runs.push_back({first, column});
        }
        if (runs != band && !joinBand()) {
            closeBand(row + 1);
            band.swap(runs);
            narrowest.clear();
            for (const Run& run : band)
                narrowest.push_back(run.Last - run.First + 1);
            bandTop = row;
        }
    }
    closeBand(box.Bottom);
    // Bands from the top down, runs apart from left to right: the order the
    // region keeps, so that it is taken whole rather than joined rect by rect.
    QRegion region;
    region.setRects(rects.data(), static_cast<int>(rects.size()));
    return region;
}

} // namespace

OverlayCells::OverlayCells(const ArenaOverlay& overlay) : Box_(BoxAround({&overlay})) {
    Mapped_ = Box_.Right < Box_.Left || Mappable(Box_);
    if (!Mapped_ || Box_.Right < Box_.Left)
        return;
    Width_ = Box_.Right - Box_.Left + 1;
    Looks_.assign(static_cast<std::size_t>(Width_) * (Box_.Top - Box_.Bottom + 1), 0);
    if (!overlay.Outlined.empty()) {
        const CellMap outlined = OutlinedMap(overlay, Box_);
        for (std::size_t index = 0; index < Looks_.size(); ++index)
            Looks_[index] = static_cast<std::uint8_t>(OutlineSidesAt(outlined, index));
    }
    for (const ArenaOverlay::ShownCell& shown : overlay.SeeThrough)
        Looks_[Index(shown.Cell)] |= static_cast<std::uint8_t>((shown.Type + 1) << 4);
}

QRect OverlayBounds(const ArenaOverlay& overlay, const CellPlacement& place) {
    QRect bounds;
    for (const CellPos& cell : overlay.Outlined)
        bounds |= place(cell);
    for (const ArenaOverlay::ShownCell& shown : overlay.SeeThrough)
        bounds |= place(shown.Cell);
    if (overlay.Dashed)
        bounds |= BoxRect(*overlay.Dashed, place);
    return bounds;
}

QRegion OverlayChange(const ArenaOverlay& before, const ArenaOverlay& after,
                      const CellPlacement& place) {
    return OverlayChange(before, OverlayCells(before), after, OverlayCells(after), place);
}

QRegion OverlayChange(const ArenaOverlay& before, const OverlayCells& beforeCells,
                      const ArenaOverlay& after, const OverlayCells& afterCells,
                      const CellPlacement& place) {
    QRegion change;
    if (before.Dashed != after.Dashed) {
        if (before.Dashed)
            change += BoxEdges(*before.Dashed, place);
        if (after.Dashed)
            change += BoxEdges(*after.Dashed, place);
    }
    const CellBox& a = beforeCells.Box();
    const CellBox& b = afterCells.Box();
    const bool aEmpty = a.Right < a.Left;
    const bool bEmpty = b.Right < b.Left;
    if (aEmpty && bEmpty)
        return change;
    const CellBox box = aEmpty   ? b
                        : bEmpty ? a
                                 : CellBox{std::min(a.Left, b.Left), std::min(a.Bottom, b.Bottom),
                                           std::max(a.Right, b.Right), std::max(a.Top, b.Top)};
    if (!Mappable(box) || !beforeCells.Mapped() || !afterCells.Mapped()) {
        change += OverlayBounds(before, place);
        change += OverlayBounds(after, place);
        return change;
    }
    // Only cells that look different are repainted: the inside of an outline
    // carries no line, so a moving outline repaints along its edges.
    CellMap changed(box);
    const auto width = static_cast<std::size_t>(box.Width());
    std::vector<std::uint8_t> looksBefore(width);
    std::vector<std::uint8_t> looksAfter(width);
    // One row of a box's looks, as the columns of the box of the change see it.
    const auto readRow = [&box](const OverlayCells& cells, int row,
                                std::vector<std::uint8_t>& looks) {
        std::fill(looks.begin(), looks.end(), std::uint8_t{0});
        const CellBox& own = cells.Box();
        if (row < own.Bottom || row > own.Top || own.Right < own.Left)
            return;
        const std::uint8_t* first =
            cells.Looks().data() + static_cast<std::size_t>(row - own.Bottom) * own.Width();
        std::copy(first, first + own.Width(), looks.begin() + (own.Left - box.Left));
    };
    std::size_t index = 0;
    for (int row = box.Bottom; row <= box.Top; ++row) {
        readRow(beforeCells, row, looksBefore);
        readRow(afterCells, row, looksAfter);
        for (std::size_t column = 0; column < width; ++column, ++index)
            if (looksBefore[column] != looksAfter[column])
                changed.Put(index, 1);
    }
    return change + MarkedRuns(changed, place);
}

OverlayPicture::OverlayPicture(const ArenaOverlay& overlay, const OverlayCells& cells,
                               const CellPlacement& place) {
    if (overlay.Dashed)
        Dashed_ = BoxRect(*overlay.Dashed, place).adjusted(0, 0, -1, -1);
    std::vector<Fill>& fills = Fills_;
    // Runs of one type along a row are filled at once.
    const auto inRowOrder = [](const auto& a, const auto& b) {
        return a.Cell.Row != b.Cell.Row ? a.Cell.Row < b.Cell.Row : a.Cell.Column < b.Cell.Column;
    };
    std::vector<ArenaOverlay::ShownCell> sorted;
    if (!std::is_sorted(overlay.SeeThrough.begin(), overlay.SeeThrough.end(), inRowOrder)) {
        sorted = overlay.SeeThrough;
        std::sort(sorted.begin(), sorted.end(), inRowOrder);
    }
    const std::vector<ArenaOverlay::ShownCell>& shown =
        sorted.empty() ? overlay.SeeThrough : sorted;
    for (std::size_t first = 0; first < shown.size();) {
        std::size_t last = first;
        while (last + 1 < shown.size() && shown[last + 1].Cell.Row == shown[first].Cell.Row &&
               shown[last + 1].Cell.Column == shown[last].Cell.Column + 1 &&
               shown[last + 1].Type == shown[first].Type)
            ++last;
        const CellType type = shown[first].Type;
        QColor colour = IsTerrainType(type) ? Palette()[type] : QColor(Qt::white);
        colour.setAlpha(128);
        fills.push_back({place(shown[first].Cell).united(place(shown[last].Cell)), colour});
        first = last + 1;
    }
    SeeThroughFills_ = fills.size();
    if (overlay.Outlined.empty())
        return;
    // One outline round the outlined cells, along the sides where no other
    // outlined cell lies; white stands out on every terrain colour but the ice.
    const QColor white(Qt::white);
    if (!cells.Mapped()) {
        for (const CellPos& cell : overlay.Outlined) {
            const QRect r = place(cell);
            fills.push_back({QRect(r.left(), r.top(), 1, r.height()), white});
            fills.push_back({QRect(r.right(), r.top(), 1, r.height()), white});
            fills.push_back({QRect(r.left(), r.top(), r.width(), 1), white});
            fills.push_back({QRect(r.left(), r.bottom(), r.width(), 1), white});
        }
        return;
    }
    // Sides that follow on along a row or a column are one line each.
    const CellBox& box = cells.Box();
    const auto width = static_cast<std::size_t>(box.Width());
    const std::vector<std::uint8_t>& looks = cells.Looks();
    const auto sidesAt = [&](int column, int row) {
        return looks[static_cast<std::size_t>(row - box.Bottom) * width +
                     static_cast<std::size_t>(column - box.Left)] &
               0x0Fu;
    };
    for (int row = box.Top; row >= box.Bottom; --row) {
        for (const Side side : {TopSide, BottomSide}) {
            for (int column = box.Left; column <= box.Right; ++column) {
                if ((sidesAt(column, row) & side) == 0)
                    continue;
                const int first = column;
                while (column < box.Right && (sidesAt(column + 1, row) & side) != 0)
                    ++column;
                const QRect run = place({first, row}).united(place({column, row}));
                fills.push_back(
                    {QRect(run.left(), side == TopSide ? run.top() : run.bottom(), run.width(), 1),
                     white});
            }
        }
    }
    for (int column = box.Left; column <= box.Right; ++column) {
        for (const Side side : {LeftSide, RightSide}) {
            for (int row = box.Top; row >= box.Bottom; --row) {
                if ((sidesAt(column, row) & side) == 0)
                    continue;
                const int first = row;
                while (row > box.Bottom && (sidesAt(column, row - 1) & side) != 0)
                    --row;
                const QRect run = place({column, first}).united(place({column, row}));
                fills.push_back(
                    {QRect(side == LeftSide ? run.left() : run.right(), run.top(), 1, run.height()),
                     white});
            }
        }
    }
}

void OverlayPicture::Draw(QPainter& painter, const QRect& area) const {
    // The see-through runs go up the arena row by row, their tops down the
    // picture: those that meet area lie together.
    const auto seeThroughEnd = Fills_.begin() + static_cast<std::ptrdiff_t>(SeeThroughFills_);
    auto fill = std::partition_point(Fills_.begin(), seeThroughEnd, [&area](const Fill& below) {
        return below.Rect.top() > area.bottom();
    });
    for (; fill != seeThroughEnd && fill->Rect.bottom() >= area.top(); ++fill)
        if (fill->Rect.intersects(area))
            painter.fillRect(fill->Rect & area, fill->Colour);
    for (fill = seeThroughEnd; fill != Fills_.end(); ++fill)
        if (fill->Rect.intersects(area))
            painter.fillRect(fill->Rect & area, fill->Colour);
    if (Dashed_) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 0, Qt::SolidLine));
        painter.drawRect(*Dashed_);
        painter.setPen(QPen(Qt::white, 0, Qt::DashLine));
        painter.drawRect(*Dashed_);
        painter.restore();
    }
}

void DrawOverlay(QPainter& painter, const ArenaOverlay& overlay, const CellPlacement& place) {
    if (!overlay.Empty())
        OverlayPicture(overlay, OverlayCells(overlay), place)
            .Draw(painter,
                  QRect(QPoint(INT_MIN / 2, INT_MIN / 2), QPoint(INT_MAX / 2, INT_MAX / 2)));
}

} // namespace vorlath
