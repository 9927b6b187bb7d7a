#pragma once

#include "arena/pointer_mapping.h"
#include "document/document_status.h"

#include <QLatin1String>
#include <QSize>
#include <QString>

namespace vorlath {

// The texts the main window shows for the editor's state, in one place.

// Label_Pos: "Pos = (c,r)" for the cell under the pointer, "Pos" off the image.
QString PosText(CellPos cell);
inline constexpr QLatin1String PosOutsideText("Pos");

// Label_BrushSize: "Brush size: " and the size.
QString BrushSizeText(int size);

// The warnings under the arena.
QString PillarWarningText(int pillarCount);
inline constexpr QLatin1String NoReviveWarningText("No revive areas defined.");

// The two status labels: "File: " and the path, or "File: <new file>"; and
// "Status: NEW" for a document without a file, otherwise "Status: MODIFIED"
// or "Status: SAVED".
QString FileNameText(const DocumentStatus& status);
QString FileStatusText(const DocumentStatus& status);
inline constexpr QLatin1String NewFileNameText("File: <new file>");
inline constexpr QLatin1String StatusNewText("Status: NEW");

// Messages of failed file operations; the path follows.
inline constexpr QLatin1String WriteFailedText("Failed to write file: ");
inline constexpr QLatin1String ReadFailedText("Failed to read file: ");

// Pictures and cells taken from the clipboard or a file.
inline constexpr QLatin1String NoClipboardImageText("The clipboard holds no image.");
inline constexpr QLatin1String NoClipboardCellsText("The clipboard holds no arena cells.");
// "The image is not square: " and the size, as in "800 × 600".
QString NotSquareText(QSize size);

} // namespace vorlath
