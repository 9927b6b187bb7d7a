#pragma once

#include "arena/pointer_mapping.h"
#include "document/document_status.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>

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

// Captions of the main window's controls that never change.
QString TerrainTypeTitleText();
QString TerrainStyleTitleText();
QString PillarStyleTitleText();
QString ClickHintText();
QString ClearHintText();
QString DescriptionTitleText();
QString LoadButtonText();
QString SaveButtonText();
QString SaveAsButtonText();
QString F2HintText();
QString BordersOnText();
// Four spaces: the status label and the pillar warning before its first showing.
QString BlankStatusText();
QString BlankWarningText();
// The zoom beside "Borders on", as "100%".
QString ZoomText(int percent);
// The View menu.
QString ViewMenuText();
QString ZoomInText();
QString ZoomOutText();
QString ActualSizeText();
QString FitToWindowText();
// The items of the two style lists, in the order of their numbers.
QStringList TerrainStyleItems();
QStringList PillarStyleItems();

} // namespace vorlath
