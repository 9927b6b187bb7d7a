#include "ui/clean_quit.h"

#include <QApplication>
#include <QDialog>
#include <QMetaObject>
#include <QSocketNotifier>

#ifndef _WIN32
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vorlath {

#ifndef _WIN32
namespace {

constexpr std::array<int, 3> QuitSignals{SIGTERM, SIGINT, SIGHUP};

// The pipe between the handler and the event loop: [0] read, [1] write.
int SignalPipe[2] = {-1, -1};
struct sigaction Previous[QuitSignals.size()];

// Async-signal-safe: write(2) only, errno left as it was. The write end does
// not block; a full pipe already holds a request to quit.
extern "C" void WriteSignalByte(int signalNumber) {
    const int savedErrno = errno;
    const char byte = static_cast<char>(signalNumber);
    [[maybe_unused]] const ssize_t written = write(SignalPipe[1], &byte, 1);
    errno = savedErrno;
}

} // namespace
#endif

void QuitCleanly() {
    // Leaves every loop when the main loop runs.
    QCoreApplication::exit(0);
    // Before the main loop has started (a box shown at start), exit does
    // nothing: the open dialogs are closed, and the main loop ends as soon as
    // it runs.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
            dialog->reject();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

#ifdef _WIN32
// Windows asks a window program to end with messages to its window, which Qt
// turns into a close.
QuitOnSignals::QuitOnSignals() = default;
QuitOnSignals::~QuitOnSignals() = default;
void QuitOnSignals::SignalArrived() {}
#else
QuitOnSignals::QuitOnSignals() {
    if (pipe2(SignalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    Notifier_ = new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, this);
    connect(Notifier_, &QSocketNotifier::activated, this, &QuitOnSignals::SignalArrived);
    struct sigaction action = {};
    action.sa_handler = WriteSignalByte;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND: a second signal finds the default action.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (std::size_t i = 0; i < QuitSignals.size(); ++i)
        sigaction(QuitSignals[i], &action, &Previous[i]);
}

QuitOnSignals::~QuitOnSignals() {
    if (!Notifier_)
        return;
    for (std::size_t i = 0; i < QuitSignals.size(); ++i)
        sigaction(QuitSignals[i], &Previous[i], nullptr);
    delete Notifier_;
    close(SignalPipe[0]);
    close(SignalPipe[1]);
    SignalPipe[0] = SignalPipe[1] = -1;
}

void QuitOnSignals::SignalArrived() {
    char bytes[16];
    while (read(SignalPipe[0], bytes, sizeof bytes) > 0) {
    }
    QuitCleanly();
}
#endif

} // namespace vorlath
