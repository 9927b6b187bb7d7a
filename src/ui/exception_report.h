#pragma once

#include <QString>

#include <exception>
#include <utility>

namespace vorlath {

// The message shown for an exception: its own message, "Out of memory" for a
// failed allocation, and an empty text for anything that is no std::exception.
QString ExceptionMessage(std::exception_ptr exception);

// Shows the message box for an exception that ended an event handler, and
// returns once the user has closed it.
void ShowException(const QString& message);

// Runs an event handler (every handler of the windows runs through it); an
// exception that escapes it is shown to the user and the program goes on. Qt itself is built
// without exception support, so no exception may travel back into it.
template <class Handler> void RunHandler(Handler&& handler) noexcept {
    QString message;
    try {
        std::forward<Handler>(handler)();
        return;
    } catch (...) {
        message = ExceptionMessage(std::current_exception());
    }
    ShowException(message);
}

} // namespace vorlath
