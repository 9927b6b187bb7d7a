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
    // "[*]" in a title is the window's own modified mark; "[*][*]" shows one.
    title +=
        QFileInfo(status.Path).fileName().replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    if (status.Modified)
        title += QStringLiteral(" *");
    return title;
}

} // namespace vorlath
