#include "arena/select_tool.h"

#include <algorithm>
#include <utility>

namespace vorlath {

namespace {

// The box with corners a and b, cut to the grid; nothing when it misses it.
std::optional<CellBox> BoxBetween(CellPos a, CellPos b) {
    const CellBox box = ClippedToGrid({std::min(a.Column, b.Column), std::min(a.Row, b.Row),
                                       std::max(a.Column, b.Column), std::max(a.Row, b.Row)});
    if (box.Width() <= 0 || box.Height() <= 0)
        return std::nullopt;
    return box;
}

} // namespace

std::optional<CellPos> SelectTool::SelectPress(CellPos cell) {
    if (Held_)
        return cell;
    Anchor_ = cell;
    Stretching_ = !Selection_ || !Selection_->Contains(cell.Column, cell.Row);
    if (Stretching_)
        Selection_ = BoxBetween(cell, cell);
    return std::nullopt;
}

void SelectTool::SelectDrag(CellPos cell) {
    if (!Anchor_ || Held_)
        return;
    // A press inside the selection keeps it while the pointer stays on the cell.
    if (!Stretching_ && cell == *Anchor_)
        return;
    Stretching_ = true;
    Selection_ = BoxBetween(*Anchor_, cell);
}

void SelectTool::SelectRelease() {
    Anchor_.reset();
}

void SelectTool::PressWithOtherTool(CellPos cell) {
    if (Selection_ && !Selection_->Contains(cell.Column, cell.Row))
        ClearSelection();
}

void SelectTool::ClearSelection() {
    Selection_.reset();
    Anchor_.reset();
}

void SelectTool::SelectAll() {
    Selection_ = WholeArenaBox();
}

void SelectTool::Hold(Stamp stamp) {
    if (stamp.Empty())
        return;
    Held_ = std::move(stamp);
    Anchor_.reset();
}

void SelectTool::Drop() {
    Held_.reset();
}

void SelectTool::FlipLeftRight() {
    if (Held_)
        *Held_ = FlippedLeftRight(*Held_);
}

void SelectTool::FlipTopBottom() {
    if (Held_)
        *Held_ = FlippedTopBottom(*Held_);
}

void SelectTool::TurnClockwise() {
    if (Held_)
        *Held_ = TurnedClockwise(*Held_);
}

void SelectTool::TurnCounterClockwise() {
    if (Held_)
        *Held_ = TurnedCounterClockwise(*Held_);
}

} // namespace vorlath
