#pragma once

#include "arena/grid.h"
#include "arena/stamp.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace vorlath {

// Arenas read back from pictures: each cell gets the terrain type whose
// picture is nearest to what stands in its place, so that the editor's own
// images (borders on or off) come back exactly.

// Decoding never takes more memory than this for one image, whatever its
// bytes claim.
inline constexpr int ImageAllocationLimitMegabytes = 64;

// The image in the file at path; nothing when path names no regular file or
// the file does not decode as an image.
std::optional<QImage> ReadImageFile(const QString& path);
// The image encoded in bytes (a file's or the clipboard's); nothing when they
// do not decode.
std::optional<QImage> ReadImageBytes(const QByteArray& bytes);

// The pixels each cell is read from in a picture of cells.
inline constexpr int PictureCellPixels = 10;

// The cells of a picture at 10 pixels per cell, each from its 10 x 10 square
// (pillars told by their mark): a stamp of width / 10 by height / 10 cells.
// Nothing unless both sides are multiples of 10, from 10 to 650.
std::optional<Stamp> StampFromImage(const QImage& image);

// The arena a picture shows: a 650 x 650 picture cell by cell as
// StampFromImage reads it; a 65 x 65 one a pixel per cell, by the nearest
// colour of the types without a pillar; any other size scaled smoothly to
// 650 x 650 first. Nothing for an empty picture or one whose width and
// height differ by more than 2 %.
std::optional<ArenaGrid> ArenaFromImage(const QImage& image);

// Whether width and height are near enough to read the picture as a square.
bool IsNearlySquare(int width, int height);

// The picture of a stamp at 10 pixels per cell, as the arena shows its cells.
QImage StampImage(const Stamp& stamp, bool bordersOn);

} // namespace vorlath
