#include "ui/file_dialogs.h"

#include "ui/dialog_folder.h"

#include <QDir>
#include <QFileDialog>
#include <QImageReader>

namespace vorlath {

namespace {
const QString ArenaFileFilter = QStringLiteral("Custom Arena (*.vrl)");
const QString ImageFileFilter = QStringLiteral("PNG image (*.png)");
} // namespace

FileDialogSettings LoadDialogSettings() {
    FileDialogSettings settings;
    settings.Filter = ArenaFileFilter;
    // The list holds the arena filter alone, and the dialog opens with it.
    settings.FilterIndex = 1;
    settings.InitialDir = ArenaFolder;
    settings.FileMustExist = true;
    return settings;
}

FileDialogSettings SaveDialogSettings() {
    FileDialogSettings settings;
    settings.Filter = ArenaFileFilter;
    settings.InitialDir = ArenaFolder;
    return settings;
}

FileDialogSettings ImageExportDialogSettings() {
    FileDialogSettings settings;
    settings.Filter = ImageFileFilter;
    settings.InitialDir = ArenaFolder;
    return settings;
}

FileDialogSettings ImageImportDialogSettings() {
    FileDialogSettings settings;
    // The Windows build's Qt reads no JPEG.
    const bool jpeg = QImageReader::supportedImageFormats().contains("jpeg");
    settings.Filter = jpeg ? QStringLiteral("Image (*.png *.bmp *.jpg *.jpeg)")
                           : QStringLiteral("Image (*.png *.bmp)");
    settings.InitialDir = ArenaFolder;
    settings.FileMustExist = true;
    return settings;
}

std::optional<QString> RunFileDialog(QWidget* parent, const char* name,
                                     const FileDialogSettings& settings, FileDialogKind kind) {
    QFileDialog dialog(parent);
    dialog.setObjectName(QString::fromLatin1(name));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(kind == FileDialogKind::Save ? QFileDialog::AcceptSave
                                                      : QFileDialog::AcceptOpen);
    dialog.setFileMode(settings.FileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !settings.PromptOverwrite);
    dialog.setNameFilter(settings.Filter);
    // A filter index the list does not have leaves the first filter chosen.
    const QStringList filters = dialog.nameFilters();
    if (settings.FilterIndex >= 1 && settings.FilterIndex <= filters.size())
        dialog.selectNameFilter(filters[settings.FilterIndex - 1]);
    // A relative folder is taken from the current folder, as the system's dialogs
    // do.
    dialog.setDirectory(DialogStartFolder(settings.InitialDir));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    RememberDialogFolder(dialog.selectedFiles().constFirst());
    return dialog.selectedFiles().constFirst();
}

} // namespace vorlath
