#pragma once

#include <QLatin1String>
#include <QString>

namespace vorlath {

// Which file the document belongs to and whether it holds anything that file does not.
struct DocumentStatus {
    // The document's file as the file dialog gave it; empty for a new document.
    QString Path;
    // Save writes to Path without asking.
    bool HasPath = false;
    // Changed since the last save or load, or a new document never saved.
    bool Modified = false;
};

// Texts of the two status labels.
inline constexpr QLatin1String FileNamePrefix("File: ");
inline constexpr QLatin1String NewFileNameText("File: <new file>");
inline constexpr QLatin1String StatusNewText("Status: NEW");
inline constexpr QLatin1String StatusModifiedText("Status: MODIFIED");
inline constexpr QLatin1String StatusSavedText("Status: SAVED");

// Messages of failed file operations; the path follows.
inline constexpr QLatin1String WriteFailedText("Failed to write file: ");
inline constexpr QLatin1String ReadFailedText("Failed to read file: ");

} // namespace vorlath
