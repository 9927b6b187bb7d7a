#pragma once

#include <QString>

namespace vorlath {

// Which file the document belongs to.
struct DocumentFile {
    // The document's file as the file dialog gave it; empty for a new document.
    QString Path;
    // Save writes to Path without asking.
    bool HasPath = false;
    bool operator==(const DocumentFile&) const = default;
};

// Which file the document belongs to and whether it holds anything that file
// does not, as shown and kept; worked out by the editor, never stored with
// the document.
struct DocumentStatus {
    // The document's file as the file dialog gave it; empty for a new document.
    QString Path;
    // Save writes to Path without asking.
    bool HasPath = false;
    // Changed since the last save or load, or a new document never saved.
    bool Modified = false;
    bool operator==(const DocumentStatus&) const = default;
};

} // namespace vorlath
