#pragma once

#include <QLatin1String>
#include <QString>

#include <optional>

class QWidget;

namespace vorlath {

// How a file dialog is set up before it is shown.
struct FileDialogSettings {
    // One filter description without a pattern part.
    QString Filter;
    // 1-based index of the filter shown first; 0 leaves the dialog's default.
    int FilterIndex = 0;
    // Relative folder the dialog starts in when it exists (see DialogStartFolder).
    QString InitialDir;
    // Only the name of an existing file is accepted.
    bool FileMustExist = false;
    // Ask before an existing file is replaced.
    bool PromptOverwrite = false;
};

// The folder the file dialogs start in, relative to the current folder, when
// it exists.
inline constexpr QLatin1String ArenaFolder("arenas");

// The dialogs of Load (existing files only) and of Save As (no question
// before a file is replaced), both on arena files in the "arenas" folder.
FileDialogSettings LoadDialogSettings();
FileDialogSettings SaveDialogSettings();
// The dialog of Export image: PNG files, starting in the "arenas" folder.
FileDialogSettings ImageExportDialogSettings();
// The dialog of Import image: existing PNG and BMP files (and JPEG where Qt
// reads it), starting in the "arenas" folder.
FileDialogSettings ImageImportDialogSettings();

enum class FileDialogKind { Open, Save };

// Shows Qt's own file dialog (the same on every platform, so tests can answer
// it) set up as settings say; the chosen file's full path, or nothing when the
// user cancels. name becomes the dialog's object name.
std::optional<QString> RunFileDialog(QWidget* parent, const char* name,
                                     const FileDialogSettings& settings, FileDialogKind kind);

} // namespace vorlath
