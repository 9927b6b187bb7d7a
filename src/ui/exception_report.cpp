#include "ui/exception_report.h"

#include "ui/editor_texts.h"
#include "ui/program_settings.h"

#include <QApplication>
#include <QMessageBox>

#include <new>

namespace vorlath {

QString ExceptionMessage(std::exception_ptr exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::bad_alloc&) {
        return OutOfMemoryText;
    } catch (const std::exception& error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        return {};
    }
}

void ShowException(const QString& message) {
    // Showing a message box can itself fail when memory is short; then there is
    // nothing more that can be reported.
    try {
        QMessageBox box(QMessageBox::Critical, QString::fromLatin1(ApplicationTitle), message,
                        QMessageBox::Ok, QApplication::activeWindow());
        // A message may quote a name or a path, which is never markup.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    } catch (...) {
    }
}

} // namespace vorlath
