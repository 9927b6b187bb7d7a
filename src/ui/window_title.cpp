#include "ui/window_title.h"

#include "ui/editor_texts.h"
#include "ui/program_settings.h"

#include <QFileInfo>

namespace vorlath {

QString WindowTitle(const DocumentStatus& status) {
    if (!status.HasPath)
        return QString::fromLatin1(ApplicationTitle);
    // "[*]" in a title is the window's own modified mark; "[*][*]" shows one.
    QString title = TitleWithFileText(
        QFileInfo(status.Path).fileName().replace(QLatin1String("[*]"), QLatin1String("[*][*]")));
    if (status.Modified)
        title += QStringLiteral(" *");
    return title;
}

} // namespace vorlath
