#include "ui/window_title.h"

#include "ui/program_settings.h"

#include <QFileInfo>

namespace vorlath {

QString WindowTitle(const DocumentStatus& status) {
    QString title = QString::fromLatin1(ApplicationTitle);
    if (!status.HasPath)
        return title;
    // An en dash between the program and the file.
    title += QStringLiteral(u" \u2013 ");
    title += QFileInfo(status.Path).fileName();
    if (status.Modified)
        title += QStringLiteral(" *");
    return title;
}

} // namespace vorlath
