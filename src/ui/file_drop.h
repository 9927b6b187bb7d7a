#pragma once

#include <QString>

#include <optional>

class QMimeData;

namespace vorlath {

// The arena file that a drag carries: exactly one local file whose name ends
// in ".vrl" in any letter case. Nothing for anything else, which the window
// does not take.
std::optional<QString> DroppedArenaFile(const QMimeData* data);

// The picture that a drag carries: exactly one local file whose name ends in
// ".png" or ".bmp" in any letter case, to be imported as the arena.
std::optional<QString> DroppedImageFile(const QMimeData* data);

} // namespace vorlath
