#pragma once

#include <QLatin1String>
#include <QString>

#include <optional>

namespace vorlath {

// How a file dialog is set up before it is shown.
struct FileDialogSettings {
    // One filter description without a pattern part.
    QString Filter;
    // 1-based index of the filter shown first; 0 leaves the dialog's default.
    int FilterIndex = 0;
    // Relative folder the dialog starts in; the editor neither creates nor checks it.
    QString InitialDir;
    // Only the name of an existing file is accepted.
    bool FileMustExist = false;
    // Ask before an existing file is replaced.
    bool PromptOverwrite = false;
};

inline constexpr QLatin1String ArenaFileFilter("Custom Arena (*.vrl)");
inline constexpr QLatin1String ArenaFolder("arenas");

// The controls of the main window that the document commands use. The window
// implements it; tests fake it.
class DocumentView {
  public:
    virtual ~DocumentView() = default;

    // Shows the load dialog; the chosen file's full path, or nothing when cancelled.
    virtual std::optional<QString> ExecuteOpenDialog(const FileDialogSettings& settings) = 0;
    // Shows the save dialog; the chosen file's full path, or nothing when cancelled.
    virtual std::optional<QString> ExecuteSaveDialog(const FileDialogSettings& settings) = 0;
    // A modal message box with an OK button.
    virtual void ShowMessage(const QString& text) = 0;

    // Replace the whole text of the file name label.
    virtual void SetFileNameText(const QString& text) = 0;
    // Replace the whole text of the file status label.
    virtual void SetFileStatusText(const QString& text) = 0;

    // The description memo's text, "\n" between lines.
    virtual QString DescriptionText() const = 0;
    // Sets the memo's text; a different text runs the memo's change handler.
    virtual void SetDescriptionText(const QString& text) = 0;
    // Empties the memo; a change runs its change handler.
    virtual void ClearDescription() = 0;

    // Select an item of a style list without running its change handler; an
    // index the list does not have leaves no item selected.
    virtual void SelectTerrainStyle(int index) = 0;
    virtual void SelectPillarStyle(int index) = 0;
};

} // namespace vorlath
