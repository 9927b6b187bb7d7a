#pragma once

#include "arena/stamp.h"

#include <QImage>

#include <memory>
#include <optional>

class QMimeData;

namespace vorlath {

// What the editor puts on the clipboard and what it takes from it. Whatever
// the clipboard holds came from outside and is read as such.

// A picture for other programs: a PNG, and the image itself for the system's
// own picture formats.
std::unique_ptr<QMimeData> PictureMimeData(const QImage& image);

// Cells for this editor (the stamp in its own form) with their picture at 10
// pixels per cell for other programs.
std::unique_ptr<QMimeData> StampMimeData(const Stamp& stamp, bool bordersOn);

// The first image the data holds in a format that decodes (each decoded with
// the allocation limit); nothing when it holds none.
std::optional<QImage> ImageInMimeData(const QMimeData* data);

// The cells the data holds: the editor's own form, or else an image whose
// sides are multiples of 10 pixels, up to 650, read at 10 pixels per cell.
std::optional<Stamp> StampInMimeData(const QMimeData* data);

} // namespace vorlath
