#pragma once

class QPainter;

namespace vorlath::canvas {

// The three drawing operations of the editor. The arena's pictures depend on
// their exact pixels: the right column and the bottom row of the box are
// outside, and a 1-pixel outline covers columns x1 and x2 - 1 and rows y1 and
// y2 - 1. All three draw without antialiasing.

// Fills the box with the painter's brush; no outline.
void FillRect(QPainter& painter, int left, int top, int right, int bottom);
// Outlines the box with the painter's pen and fills its inside with the brush.
void Rectangle(QPainter& painter, int x1, int y1, int x2, int y2);
// The ellipse that fits the box, outlined with the pen and filled with the brush.
void Ellipse(QPainter& painter, int x1, int y1, int x2, int y2);

} // namespace vorlath::canvas
