#include "ui/vorlath_application.h"

#include "ui/exception_report.h"
#include "ui/program_settings.h"

#include <QMetaObject>

namespace vorlath {

VorlathApplication::VorlathApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The program's own data folder and settings: Vorlath/Vorlath (on Windows
    // the registry key HKCU\Software\Vorlath\Vorlath).
    setOrganizationName(QString::fromLatin1(OrganizationName));
    setApplicationName(QString::fromLatin1(ApplicationTitle));
    setDesktopFileName(QString::fromLatin1(DesktopFileName));
}

bool VorlathApplication::notify(QObject* receiver, QEvent* event) {
    QString message;
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        message = ExceptionMessage(std::current_exception());
    }
    QMetaObject::invokeMethod(
        this, [message] { ShowException(message); }, Qt::QueuedConnection);
    return false;
}

} // namespace vorlath
