#include "ui/arena_overlay.h"

#include "arena/view/palette.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <climits>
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

// How a cell shown see-through in type is filled: half its colour over what
// lies beneath.
QColor SeeThroughColour(CellType type) {
    QColor colour = IsTerrainType(type) ? Palette()[type] : QColor(Qt::white);
    colour.setAlpha(128);
    return colour;
}

// The cells set in the rows firstRow to lastRow of changed, as the widget
// pixels of runs along each row; rows whose runs span the same columns, give
// or take a cell or two, join into one band as wide as all of them, so that a
// moving outline or the edge of a growing shape repaints a few tall strips
// rather than a strip per row and column (each strip costs a repaint of its
// own).
QRegion MarkedRuns(const std::array<RowBits, GridSize>& changed, int firstRow, int lastRow,
                   const CellPlacement& place) {
    struct Run {
        int First;
        int Last;
        bool operator==(const Run&) const = default;
    };
    // The most cells a band's run may hold beyond the narrowest of its rows' runs.
    constexpr int Slack = 2;
    std::vector<QRect> rects;
    std::vector<Run> band;
    // The narrowest run of each of the band's runs' rows, in cells.
    std::vector<int> narrowest;
    std::vector<Run> runs;
    int bandTop = lastRow;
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
    for (int row = lastRow; row >= firstRow; --row) {
        runs.clear();
        ForEachRun(changed[static_cast<std::size_t>(row)], [&runs](int first, int last) {
            runs.push_back({first, last});
        });
        if (runs != band && !joinBand()) {
            closeBand(row + 1);
            band.swap(runs);
            narrowest.clear();
            for (const Run& run : band)
                narrowest.push_back(run.Last - run.First + 1);
            bandTop = row;
        }
    }
    closeBand(firstRow);
    // Bands from the top down, runs apart from left to right: the order the
    // region keeps, so that it is taken whole rather than joined rect by rect.
    QRegion region;
    region.setRects(rects.data(), static_cast<int>(rects.size()));
    return region;
}

} // namespace

CellSet& ArenaOverlay::SeeThroughIn(CellType type) {
    const auto same =
        std::find_if(SeeThrough.begin(), SeeThrough.end(),
                     [type](const SeeThroughCells& cells) { return cells.Type == type; });
    return same != SeeThrough.end() ? same->Cells : SeeThrough.emplace_back(type).Cells;
}

const CellSet* ArenaOverlay::SeeThroughOf(CellType type) const {
    for (const SeeThroughCells& shown : SeeThrough)
        if (shown.Type == type)
            return &shown.Cells;
    return nullptr;
}

bool ArenaOverlay::Empty() const {
    return Outlined.Empty() && !Dashed &&
           std::all_of(SeeThrough.begin(), SeeThrough.end(),
                       [](const SeeThroughCells& cells) { return cells.Cells.Empty(); });
}

int ArenaOverlay::SeeThroughCount() const {
    int count = 0;
    for (const SeeThroughCells& cells : SeeThrough)
        count += cells.Cells.Count();
    return count;
}

OverlayCells::OverlayCells(const ArenaOverlay& overlay) {
    const CellSet& outlined = overlay.Outlined;
    FirstRow_ = outlined.FirstRow();
    LastRow_ = outlined.LastRow();
    // A side is outlined where no outlined cell lies beside it.
    for (int row = FirstRow_; row <= LastRow_; ++row) {
        const auto at = static_cast<std::size_t>(row);
        const RowBits cells = outlined.Row(row);
        const RowBits above = row + 1 < GridSize ? outlined.Row(row + 1) : 0;
        const RowBits below = row > 0 ? outlined.Row(row - 1) : 0;
        Sides_[LeftSide][at] = cells & ~(cells << 1);
        Sides_[RightSide][at] = cells & ~(cells >> 1);
        Sides_[TopSide][at] = cells & ~above;
        Sides_[BottomSide][at] = cells & ~below;
    }
    for (const ArenaOverlay::SeeThroughCells& shown : overlay.SeeThrough) {
        FirstRow_ = std::min(FirstRow_, shown.Cells.FirstRow());
        LastRow_ = std::max(LastRow_, shown.Cells.LastRow());
    }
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
    const int firstRow = std::min(beforeCells.FirstRow(), afterCells.FirstRow());
    const int lastRow = std::max(beforeCells.LastRow(), afterCells.LastRow());
    if (lastRow < firstRow)
        return change;
    // Only cells that look different are repainted: the inside of an outline
    // carries no line, so a moving outline repaints along its edges.
    std::array<RowBits, GridSize> changed{};
    for (const auto side : {OverlayCells::LeftSide, OverlayCells::RightSide, OverlayCells::TopSide,
                            OverlayCells::BottomSide})
        for (int row = firstRow; row <= lastRow; ++row) {
            const auto at = static_cast<std::size_t>(row);
            changed[at] |= beforeCells.Sides(side)[at] ^ afterCells.Sides(side)[at];
        }
    // A see-through cell changes with its type; a type in one overlay alone
    // changes all its cells.
    const auto differ = [&](const CellSet& a, const CellSet* b) {
        for (int row = firstRow; row <= lastRow; ++row)
            changed[static_cast<std::size_t>(row)] |= a.Row(row) ^ (b ? b->Row(row) : 0);
    };
    for (const ArenaOverlay::SeeThroughCells& shown : before.SeeThrough)
        differ(shown.Cells, after.SeeThroughOf(shown.Type));
    for (const ArenaOverlay::SeeThroughCells& shown : after.SeeThrough)
        if (!before.SeeThroughOf(shown.Type))
            differ(shown.Cells, nullptr);
    return change + MarkedRuns(changed, firstRow, lastRow, place);
}

OverlayPicture::OverlayPicture(const ArenaOverlay& overlay, const OverlayCells& cells,
                               const CellPlacement& place) {
    if (overlay.Dashed)
        Dashed_ = BoxRect(*overlay.Dashed, place).adjusted(0, 0, -1, -1);
    // The see-through runs along each row, up the arena row by row.
    for (int row = cells.FirstRow(); row <= cells.LastRow(); ++row)
        for (const ArenaOverlay::SeeThroughCells& shown : overlay.SeeThrough)
            ForEachRun(shown.Cells.Row(row), [&](int first, int last) {
                Fills_.push_back(
                    {place({first, row}).united(place({last, row})), SeeThroughColour(shown.Type)});
            });
    SeeThroughFills_ = Fills_.size();
    const QColor white(Qt::white);
    // One outline round the outlined cells, along the sides where no other
    // outlined cell lies; white stands out on every terrain colour but the
    // ice. Sides that follow on along a row or a column are one line each.
    const auto& tops = cells.Sides(OverlayCells::TopSide);
    const auto& bottoms = cells.Sides(OverlayCells::BottomSide);
    for (int row = cells.FirstRow(); row <= cells.LastRow(); ++row) {
        const auto at = static_cast<std::size_t>(row);
        ForEachRun(tops[at], [&](int first, int last) {
            const QRect run = place({first, row}).united(place({last, row}));
            Fills_.push_back({QRect(run.left(), run.top(), run.width(), 1), white});
        });
        ForEachRun(bottoms[at], [&](int first, int last) {
            const QRect run = place({first, row}).united(place({last, row}));
            Fills_.push_back({QRect(run.left(), run.bottom(), run.width(), 1), white});
        });
    }
    for (const auto side : {OverlayCells::LeftSide, OverlayCells::RightSide}) {
        const auto& sides = cells.Sides(side);
        // Each column's run of sides starts at a row whose row below has none.
        for (int row = cells.FirstRow(); row <= cells.LastRow(); ++row) {
            const auto at = static_cast<std::size_t>(row);
            RowBits starts = sides[at] & ~(row > 0 ? sides[at - 1] : 0);
            for (; starts != 0; starts &= starts - 1) {
                const int column = LowestColumn(starts);
                int top = row;
                while (top + 1 < GridSize &&
                       HasColumn(sides[static_cast<std::size_t>(top + 1)], column))
                    ++top;
                const QRect run = place({column, top}).united(place({column, row}));
                Fills_.push_back({QRect(side == OverlayCells::LeftSide ? run.left() : run.right(),
                                        run.top(), 1, run.height()),
                                  white});
            }
        }
    }
}

OverlayPicture::FillRange OverlayPicture::SeeThroughAcross(const QRect& area) const {
    // The see-through runs go up the arena row by row, their tops down the
    // picture: those that meet area lie together.
    const auto seeThroughEnd = Lines().First;
    const auto first =
        std::partition_point(Fills_.begin(), seeThroughEnd, [&area](const Fill& below) {
            return below.Rect.top() > area.bottom();
        });
    const auto end = std::partition_point(first, seeThroughEnd, [&area](const Fill& across) {
        return across.Rect.bottom() >= area.top();
    });
    return {first, end};
}

OverlayPicture::FillRange OverlayPicture::Lines() const {
    return {Fills_.begin() + static_cast<std::ptrdiff_t>(SeeThroughFills_), Fills_.end()};
}

void OverlayPicture::Draw(QPainter& painter, const QRect& area) const {
    const FillRange seeThrough = SeeThroughAcross(area);
    for (auto fill = seeThrough.First; fill != seeThrough.End; ++fill)
        if (fill->Rect.intersects(area))
            painter.fillRect(fill->Rect & area, fill->Colour);
    const FillRange lines = Lines();
    for (auto fill = lines.First; fill != lines.End; ++fill)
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

bool OverlayPicture::OpaqueIn(const QRect& area) const {
    const FillRange seeThrough = SeeThroughAcross(area);
    return !(Dashed_ && Dashed_->intersects(area)) &&
           std::none_of(seeThrough.First, seeThrough.End,
                        [&area](const Fill& fill) { return fill.Rect.intersects(area); });
}

void OverlayPicture::DrawInPlace(const ImagePlace& place, const QRect& area) const {
    const FillRange lines = Lines();
    for (auto fill = lines.First; fill != lines.End; ++fill)
        FillInPlace(place, fill->Rect & area, fill->Colour.rgb());
}

void DrawOverlay(QPainter& painter, const ArenaOverlay& overlay, const CellPlacement& place) {
    if (!overlay.Empty())
        OverlayPicture(overlay, OverlayCells(overlay), place)
            .Draw(painter,
                  QRect(QPoint(INT_MIN / 2, INT_MIN / 2), QPoint(INT_MAX / 2, INT_MAX / 2)));
}

} // namespace vorlath
