#include "ui/dialog_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace vorlath {

namespace {
const QString Key = QStringLiteral("LastFolder");
} // namespace

QString DialogStartFolder(const QString& preferred) {
    if (QFileInfo(preferred).isDir())
        return preferred;
    const QString last = QSettings().value(Key).toString();
    if (!last.isEmpty() && QFileInfo(last).isAbsolute() && QFileInfo(last).isDir())
        return last;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void RememberDialogFolder(const QString& chosenFile) {
    QSettings().setValue(Key, QFileInfo(chosenFile).absolutePath());
}

} // namespace vorlath
