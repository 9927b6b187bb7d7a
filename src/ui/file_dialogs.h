#pragma once

#include "document/document_view.h"

#include <QString>

#include <optional>

class QWidget;

namespace vorlath {

enum class FileDialogKind { Open, Save };

// Shows Qt's own file dialog (the same on every platform, so tests can answer
// it) set up as settings say; the chosen file's full path, or nothing when the
// user cancels. name becomes the dialog's object name.
std::optional<QString> RunFileDialog(QWidget* parent, const char* name,
                                     const FileDialogSettings& settings, FileDialogKind kind);

} // namespace vorlath
